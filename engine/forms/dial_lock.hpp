#pragma once

#include "engine/forms/opening.hpp"

namespace engine {

enum class Taps {
    sounding,
    silent,
    gated, ///< Until the gate holds, a tap does nothing at all.
};

/// A code lock with dials `b1`, `b2` and so on. A tap turns a dial on by one frame, and never round to the first
/// again. The lock opens on the tap that leaves every dial on its target while the gate holds.
struct DialLock {
    std::string symbol;
    std::vector<int> targets;
    std::vector<Flag> gate; ///< The clues that must have been seen.
    Flag solved;
    std::optional<int> consumes; ///< An object that is used up when it opens.
    Taps taps = Taps::sounding;
    Opening opening;

    void attach(Clip& clip, Room& room) const;
};

} // namespace engine
