#pragma once

#include "timed_level/game.hpp"

namespace timed_level {

/// The close-up that a press on this item opens now. There is none while a close-up shows: the item is dragged there.
const CloseUp* close_up_for(const Game& game, const Item& item);
void open_close_up(Game& game, const CloseUp& close_up);
/// Gives the close-up's item back and returns to the scene that it was opened from.
void closeFunc(Game& game, const CloseUp& close_up);

} // namespace timed_level
