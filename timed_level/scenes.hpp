#pragma once

#include "timed_level/game.hpp"

namespace timed_level {

/// Gives every scene its entry script: which way out shows, what can be taken, and which clue counts as seen.
void script_scenes(Game& game);

} // namespace timed_level
