#pragma once

#include "tools/playtest/player.hpp"

namespace pages {

/// One step of a solution, as a reader needs it.
struct Step {
    std::string sentence;
    runtime::DisplayList picture;
    std::optional<runtime::Point> ring; ///< Where to tap or drop, if the picture shows one such place.
};

/// Plays a solution in a level that has just been entered, and pictures each step.
///
/// Taking or using a thing is pictured just before the deciding touch, with a ring; a code just after its last touch,
/// while the answer shows; and a single tap that only looks or opens by what it brings into view.
std::vector<Step> picture_steps(playtest::Session& session, std::span<const playtest::Command> solution);

} // namespace pages
