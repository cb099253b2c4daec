#include "levels/door10/tile_placement.hpp"

#include "engine/room.hpp"

#include <algorithm>

namespace door10 {
using namespace engine;
using runtime::StageEvent;

namespace {

/// A tile left under the inventory or the game bar, or off the stage, could never be picked up again.
void keep_within(Clip& tile, const runtime::Rect& reach) {
    const runtime::Rect box = tile.bounds();
    const runtime::Point corner{std::clamp(box.x, reach.x, reach.right() - box.width),
                                std::clamp(box.y, reach.y, reach.bottom() - box.height)};
    const runtime::Matrix from_stage = tile.parent()->to_stage().inverse();
    tile.set_position(tile.position() + from_stage(corner) - from_stage(runtime::Point{box.x, box.y}));
}

bool all_placed(const TilePlacement& puzzle, const Clip& board) {
    for (int number = 1; number <= puzzle.tiles; ++number)
        if (!board.child("b", number).overlaps(board.child("pic", number))) return false;
    return true;
}

/// The pointer may come up over another tile or over none, so the carried tile listens to the whole stage.
void on_end_of_touch(Clip& tile, const runtime::Action& listener) {
    tile.listen(StageEvent::release, listener);
    tile.listen(StageEvent::cancel, listener);
}

void fl_ReleaseToDrop(const TilePlacement& puzzle, Clip& board, Clip& tile, Room& room) {
    on_end_of_touch(tile, {});
    tile.stop_drag();
    keep_within(tile, board["reach"].bounds());
    if (!all_placed(puzzle, board)) return;
    room.set(puzzle.solved);
    puzzle.opening.start(board);
}

void fl_ClickToDrag(const TilePlacement& puzzle, Clip& board, Clip& tile, Room& room) {
    tile.start_drag(runtime::Grip::offset);
    on_end_of_touch(tile, [&] { fl_ReleaseToDrop(puzzle, board, tile, room); });
}

} // namespace

void TilePlacement::operator()(Clip& board, Room& room) const {
    opening.attach(board, room, {solved}, [this, &board, &room] {
        for (int number = 1; number <= tiles; ++number) {
            Clip& tile = board.child("b", number);
            tile.on_press([this, &board, &tile, &room] { fl_ClickToDrag(*this, board, tile, room); });
        }
    });
}

} // namespace door10
