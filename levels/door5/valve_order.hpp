#pragma once

#include <array>
#include <cstddef>

namespace door5 {

/// How far the player has come in opening the five valves, which are numbered from the left. A valve counts only if it
/// is opened in its turn, and nothing undoes that: one that was opened too early has to be shut and opened again.
class ValveOrder {
public:
    void opened(int valve) {
        if (!complete() && valve == order[counted_]) ++counted_;
    }
    bool complete() const { return counted_ == order.size(); }

private:
    /// Where the duct's pipes lead: cross, triangle, circle, square, star.
    static constexpr std::array order{5, 2, 1, 3, 4};

    std::size_t counted_ = 0;
};

} // namespace door5
