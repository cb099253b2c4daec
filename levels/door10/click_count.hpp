#pragma once

#include "engine/forms/opening.hpp"

namespace door10 {

/// A lock with the buttons `mc1`, `mc2` and so on, each of which wants an exact number of taps, in any order. The
/// counts only rise, and are forgotten when the view is left.
struct ClickCount {
    std::vector<int> taps;
    std::vector<engine::Flag> gate; ///< The clues that must have been seen.
    engine::Flag solved;
    engine::Opening opening;

    void operator()(engine::Clip& clip, engine::Room& room) const;
};

/// One of those buttons: it returns from its pressed look by itself.
void attach_feedback_button(engine::Clip& button, engine::Room& room);

} // namespace door10
