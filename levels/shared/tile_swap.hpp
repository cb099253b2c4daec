#pragma once

#include "engine/forms/opening.hpp"

namespace levels {

/// How the tiles of a tile-swap puzzle answer to presses.
struct SwapManner {
    /// Neighbours go by the marks' numbers, whose two digits are then row and column.
    enum class Pairs { any, neighbours };
    enum class Selected { shrinks, glows };
    /// What a press on the tile that waits for its partner does.
    enum class SecondPress { ignored, withdraws };
    /// What becomes of a solving swap whose view is left before the release.
    enum class CutShort { lost, counts };

    Pairs pairs = Pairs::any;
    Selected selected = Selected::glows;
    SecondPress second_press = SecondPress::withdraws;
    CutShort cut_short = CutShort::counts;
    std::string sound;     ///< Played on every press, if there is one.
    runtime::Ms pause{};   ///< From the second selection to the start of the move.
    runtime::Ms move{};    ///< How long the tiles travel.
    runtime::Ms release{}; ///< From the start of the move until presses count again.
    runtime::Ms refusal{}; ///< The same, for a pair that may not swap.
};

/// A scrambled picture of tiles `b1`, `b2` and so on, each drawn over one of the marks `mN`. Two selected tiles change
/// places. It opens at the release of a pair that leaves every tile on its own mark while the gate holds. The
/// arrangement lives only as long as the clip. This is the behaviour of a `Custom` row.
struct TileSwap {
    std::vector<int> marks; ///< For each tile in turn, the number of the mark on which it belongs.
    SwapManner manner;
    std::vector<engine::Flag> gate; ///< The clues that must have been seen.
    engine::Flag solved;
    std::optional<int> consumes; ///< An object that is used up when it opens.
    engine::Opening opening;

    void operator()(engine::Clip& clip, engine::Room& room) const;
};

/// The marks `m1` to `mN`, one for the tile of the same number.
std::vector<int> numbered_marks(int count);

} // namespace levels
