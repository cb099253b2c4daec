#include "levels/door12/sliding_puzzle.hpp"

#include "engine/room.hpp"
#include "levels/door12/tile_board.hpp"

namespace door12 {
using namespace engine;

namespace {

constexpr runtime::Ms slide_time{300};
constexpr runtime::Ms move_time{301};

/// One showing of an unsolved board.
class Attempt {
public:
    Attempt(const SlidingPuzzle& puzzle, Clip& clip, Room& room) : puzzle_(puzzle), clip_(clip), room_(room) {
        hit_fun();
        for (int number = 1; number <= TileBoard::tiles; ++number) {
            Clip& tile = clip.child("b", number);
            tile.set_hand_cursor(true);
            tile.on_press([this, &tile] { fun1(tile); });
        }
        // The winning slide counts even if the view is left before the tile has arrived.
        clip.on_removed([this] {
            if (moved_) check_fun();
        });
    }

private:
    Clip& clip_of(Cell cell) const { return clip_.child("m", cell.row * 10 + cell.column); }

    /// Reads from the drawing which tile lies on which cell.
    void hit_fun() {
        for (const Cell cell : TileBoard::cells())
            for (int tile = 1; tile <= TileBoard::tiles; ++tile)
                if (clip_.child("b", tile).overlaps(clip_of(cell))) board_.put(tile, cell);
    }

    /// A tap on a tile.
    void fun1(Clip& tile) {
        if (!moved_ && !room_.has(puzzle_.solved)) move_fun(tile);
    }

    void move_fun(Clip& tile) {
        const std::optional<Cell> cell = board_.slide(tile.number());
        if (!cell) return;
        moved_ = true;
        tile.tween({.position = clip_of(*cell).position(), .duration = slide_time});
        clip_.after(move_time, [this] { end_fun(); });
    }

    void end_fun() {
        moved_ = false;
        if (check_fun()) puzzle_.opening.start(clip_);
    }

    /// Records a solve, and says whether there is one.
    bool check_fun() {
        if (!board_.solved()) return false;
        room_.log("success");
        room_.set(puzzle_.solved);
        return true;
    }

    const SlidingPuzzle& puzzle_;
    Clip& clip_;
    Room& room_;
    TileBoard board_;
    bool moved_ = false; ///< A tile is on its way.
};

} // namespace

void SlidingPuzzle::operator()(Clip& clip, Room& room) const {
    opening.attach(clip, room, {solved}, [this, &clip, &room] { clip.keep<Attempt>(*this, clip, room); });
}

} // namespace door12
