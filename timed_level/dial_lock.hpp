#pragma once

#include "timed_level/game.hpp"

namespace timed_level {

/// Gives a new lock its behaviour. Frame 1 has the wheels, which start afresh on every visit and never wrap;
/// frame 2 is the open box with its piece.
void attach_lock(Game& game, Clip& clip, const DialLock& lock);

} // namespace timed_level
