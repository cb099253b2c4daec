#pragma once

// The whole economy, in coins. The drawings state these amounts in words, and must change with them.

namespace shell {

inline constexpr int starting_coins = 10;
inline constexpr int hint_price = 10;
inline constexpr int walkthrough_price = 40;
inline constexpr int spin_prize = 10;
inline constexpr int video_prize = 10;

/// The price of opening a level.
constexpr int checkCoinsOpen(int level) {
    return level <= 6 ? 0 : 50;
}

} // namespace shell
