#include "timed_level/close_ups.hpp"

namespace timed_level {

const CloseUp* close_up_for(const Game& game, const Item& item) {
    const CloseUp* found = nullptr;
    for (const CloseUp& close_up : game.content.close_ups) {
        if (close_up.label == game.gameMc.label()) return nullptr;
        if (contains(close_up.items, item)) found = &close_up;
    }
    return found;
}

void open_close_up(Game& game, const CloseUp& close_up) {
    for (const Item& item : close_up.items)
        if (close_up.kind != CloseUp::Kind::board || game.var[item.hitted()]) game.hide(item);
    game.var.cframe = game.gameMc.frame();
    game.gameMc.goto_and_stop(close_up.label);
}

void closeFunc(Game& game, const CloseUp& close_up) {
    // Of the items on a board one returns to the tray, so that the board's clue can be looked at again.
    const auto returns = [&](const Item& item) {
        return close_up.kind == CloseUp::Kind::board ? game.var[item.hitted()] : !game.var[close_up.spent];
    };
    if (const auto item = std::ranges::find_if(close_up.items, returns); item != close_up.items.end()) game.show(*item);
    game.gameMc.goto_and_stop(game.var.cframe);
}

} // namespace timed_level
