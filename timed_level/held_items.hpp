#pragma once

#include "timed_level/game.hpp"

namespace timed_level {

/// Empties the tray for a new play, and makes a press on each item open its close-up or drag it.
void set_up_held_items(Game& game);

} // namespace timed_level
