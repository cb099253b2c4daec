#pragma once

#include "timed_level/game.hpp"

namespace timed_level {

/// Makes a new board show what has been placed on it, and its prize once it is full.
void attach_board(Game& game, Clip& door1, const Board& board);
/// Places a dragged item, if this scene's board wants it and it lies over that board's hit area.
void drop_on_board(Game& game, const Item& item);

} // namespace timed_level
