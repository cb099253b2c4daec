#include "timed_level/boards.hpp"

namespace timed_level {
namespace {

/// Long enough to see the last item lie in its place before the board opens.
constexpr runtime::Ms completion_delay{200};

bool waiting(const Clip& door1) {
    return door1.label() == "a1";
}

void show_placed(const Game& game, Clip& door1, const Item& item) {
    Clip& picture = door1[item.name];
    const bool placed = game.var[item.hitted()];
    // A badge's slot has a frame for either state; the other pictures are simply there or not.
    if (picture.frames() > 1)
        picture.goto_and_stop(placed ? 2 : 1);
    else
        picture.set_visible(placed);
}

} // namespace

void attach_board(Game& game, Clip& door1, const Board& board) {
    for (const Item& item : board.items) show_placed(game, door1, item);
    if (!board.prize) return;
    door1.on_frame(board.prize->frame, [&game, &door1, &board] {
        door1.stop();
        game.offer(door1, board.prize->item);
    });
    if (game.var.all(hitted(board.items))) door1.goto_and_stop(board.prize->frame);
}

void drop_on_board(Game& game, const Item& item) {
    Clip* door1 = game.gameMc.find("door1");
    if (!door1 || !waiting(*door1)) return;
    const Board& board = *std::ranges::find(game.content.boards, door1->symbol(), &Board::symbol);
    if (!contains(board.items, item) || !game.gameMc[item.held()].overlaps((*door1)[board.hit_area])) return;

    game.var.set(item.hitted());
    game.hide(item);
    show_placed(game, *door1, item);
    if (!board.prize) return;
    // The check ends with the board if the scene is left. Several may be pending, and only one may open it.
    door1->after(completion_delay, [&game, door1, &board] {
        if (waiting(*door1) && game.var.all(hitted(board.items))) door1->goto_and_play(2);
    });
}

} // namespace timed_level
