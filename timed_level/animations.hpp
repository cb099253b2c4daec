#pragma once

#include "timed_level/game.hpp"

namespace timed_level {

/// The cuckoo clock: one tap brings out the bird with a badge.
void attach_cuckoo(Game& game, Clip& clip);
/// The piggy bank breaks as soon as it is shown, and gives a piece.
void attach_pig(Game& game, Clip& clip);
/// The call for help, which ends on the hearth side.
void attach_phone(Game& game, Clip& clip);
/// The rescue. It waits for the hearth side to start it, and ends in `finish`.
void attach_escape(Game& game, Clip& clip, runtime::Action finish);

} // namespace timed_level
