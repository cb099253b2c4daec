#pragma once

// The attic's own clips: things that move when they are pressed.

#include "engine/forms/opening.hpp"

namespace door1 {

// What the attic's clue flags stand for.
constexpr engine::Flag ladder_raised = engine::seen_c(1);
constexpr engine::Flag glass_open = engine::seen_c(2);
constexpr engine::Flag hands_set = engine::seen_c(3);
constexpr engine::Flag plate_rubbed = engine::seen_c(4);
constexpr engine::Flag code_accepted = engine::seen_c(5);

/// The ladder grows with each press until it reaches the oil pot, and then stays up.
void attach_ladder(engine::Clip& ladder, engine::Room& room);

/// The oil pot, once the ladder reaches it, tips over the hinge of the clock's glass and frees it.
void attach_pot(engine::Clip& pot, engine::Room& room);

/// The completed clock's hands sweep round once and come to rest on their numerals.
void attach_settling_hands(engine::Clip& hands, engine::Room& room);

/// Each press on the door's wheel carries its ball a step round the groove. If both bolts are drawn the ball drops
/// into the hole and the door opens; otherwise it goes on round to where it began.
void attach_wheel(engine::Clip& wheel, engine::Room& room);

} // namespace door1
