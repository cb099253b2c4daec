#include "levels/door3/rotation_puzzle.hpp"

#include "engine/room.hpp"
#include "levels/door3/tile_grid.hpp"

namespace door3 {
using namespace engine;
using namespace std::chrono_literals;

namespace {

/// One showing of the puzzle. Tiles head for the places where the grid was drawn, never for one another, so that
/// presses in quick succession leave none of them between places.
class Attempt {
public:
    Attempt(const RotationPuzzle& puzzle, Clip& clip, Room& room) : puzzle_(puzzle), clip_(clip), room_(room) {
        for (int tile = 1; tile <= TileGrid::tiles; ++tile) places_.push_back(clip.child("b", tile).position());
        for (int block = 1; block <= TileGrid::blocks; ++block)
            clip.child("c", block).on_press([this, block] { clickFunc(block); });
    }

private:
    void clickFunc(int block) {
        if (grid_.solved()) return;
        for (const int tile : grid_.turn(block))
            clip_.child("b", tile).tween({.position = places_[grid_.position_of(tile) - 1], .duration = 300ms});
        checkFunc();
    }

    void checkFunc() {
        if (!grid_.solved()) return;
        room_.log("success...");
        room_.set(puzzle_.solved);
        puzzle_.opening.start(clip_);
    }

    const RotationPuzzle& puzzle_;
    Clip& clip_;
    Room& room_;
    TileGrid grid_;
    std::vector<runtime::Point> places_; ///< By position.
};

} // namespace

void RotationPuzzle::operator()(Clip& clip, Room& room) const {
    opening.attach(clip, room, {solved}, [this, &clip, &room] { clip.keep<Attempt>(*this, clip, room); });
}

} // namespace door3
