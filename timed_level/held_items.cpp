/*
 * Decides what a press on a tray item does: it opens a close-up if close_up_for finds one, and
 * otherwise starts a drag. A drag ends by release, leave or cancel, and each of them sends the
 * item back to its place.
 */
#include "timed_level/held_items.hpp"

#include "timed_level/boards.hpp"
#include "timed_level/close_ups.hpp"

namespace timed_level {
namespace {

using runtime::StageEvent;

void end_drag(Clip& dragMc, runtime::Point place) {
    dragMc.stop_drag();
    dragMc.set_position(place);
    for (const StageEvent event : {StageEvent::release, StageEvent::leave, StageEvent::cancel})
        dragMc.listen(event, {});
}

/// The item listens for the end of its own drag, so there is no drag state that could outlive it.
void start_drag(Game& game, const Item& item) {
    Clip& dragMc = game.gameMc[item.held()];
    // The position is read before the drag moves the clip, so every ending can restore it.
    const auto leaveFunc = [&dragMc, place = dragMc.position()] { end_drag(dragMc, place); };
    const auto upFunc = [&game, &item, leaveFunc] {
        // The drop is tried first, while the item still lies where it was let go; leaveFunc then
        // moves it back.
        drop_on_board(game, item);
        leaveFunc();
    };
    dragMc.listen(StageEvent::release, upFunc);
    dragMc.listen(StageEvent::leave, leaveFunc);
    dragMc.listen(StageEvent::cancel, leaveFunc);
    dragMc.bring_to_front();
    dragMc.start_drag(runtime::Grip::origin);
}

void downFunc(Game& game, const Item& item) {
    if (const CloseUp* close_up = close_up_for(game, item))
        open_close_up(game, *close_up);
    else
        start_drag(game, item);
}

} // namespace

void set_up_held_items(Game& game) {
    for (const Item& item : game.content.invArray) {
        game.hide(item);
        game.gameMc[item.held()].on_press([&game, &item] { downFunc(game, item); });
    }
}

} // namespace timed_level
