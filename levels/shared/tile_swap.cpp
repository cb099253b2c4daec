#include "levels/shared/tile_swap.hpp"

#include "engine/room.hpp"

#include <numeric>
#include <stdexcept>
#include <utility>

namespace levels {
namespace {

using engine::Clip;
using engine::Room;

constexpr double shrunken = 0.9;
constexpr int row_step = 10; ///< Between the numbers of two marks, one above the other.

/// One showing of an unsolved puzzle: where its tiles lie, and which are selected.
class Tiles {
public:
    Tiles(const TileSwap& puzzle, Clip& clip, Room& room)
        : puzzle_(puzzle), manner_(puzzle.manner), clip_(clip), room_(room) {
        for (int tile = 1; tile <= std::ssize(puzzle.marks); ++tile) {
            Clip& picture = clip.child("b", tile);
            places_.push_back(mark_under(picture));
            picture.set_hand_cursor(true);
            picture.on_press([this, tile] { fun1(tile); });
        }
        if (manner_.cut_short == SwapManner::CutShort::counts) clip.on_removed([this] { count_last_swap(); });
    }

private:
    int mark_under(const Clip& tile) const {
        for (const int mark : puzzle_.marks)
            if (tile.overlaps(clip_.child("m", mark))) return mark;
        throw std::logic_error("tile " + tile.name() + " is drawn on no mark");
    }

    /// A press on a tile.
    void fun1(int tile) {
        if (!manner_.sound.empty()) room_.playSound(manner_.sound);
        if (moved_ || room_.has(puzzle_.solved)) return;
        if (waiting_ == tile) {
            if (manner_.second_press == SwapManner::SecondPress::ignored) return;
            waiting_.reset();
            return show_selected(tile, false);
        }
        show_selected(tile, true);
        if (waiting_)
            move_fun(*std::exchange(waiting_, std::nullopt), tile);
        else
            waiting_ = tile;
    }

    /// Takes up a pair. The places change at once, and the pictures follow.
    void move_fun(int first, int second) {
        moved_ = true;
        const auto release = [=, this] { move_fun2(first, second); };
        if (!may_swap(place(first), place(second))) {
            clip_.after(manner_.refusal, release);
            return;
        }
        std::swap(place(first), place(second));
        clip_.after(manner_.pause, [=, this] {
            for (const int tile : {first, second})
                clip_.child("b", tile).tween(
                    {.position = clip_.child("m", place(tile)).position(), .duration = manner_.move});
            clip_.after(manner_.release, release);
        });
    }

    /// The release of a pair.
    void move_fun2(int first, int second) {
        for (const int tile : {first, second}) show_selected(tile, false);
        moved_ = false;
        if (!check_fun()) return;
        room_.log("success");
        if (puzzle_.consumes) room_.panel_free_fun(*puzzle_.consumes);
        room_.set(puzzle_.solved);
        puzzle_.opening.start(clip_);
    }

    /// A reward that is a flag is due at once, since the next view may depend on it; an object waits for the return.
    void count_last_swap() {
        if (!moved_ || !check_fun()) return;
        room_.set(puzzle_.solved);
        if (const auto flag = puzzle_.opening.reward.flag) room_.set(*flag);
    }

    bool check_fun() const { return places_ == puzzle_.marks && room_.has_all(puzzle_.gate); }

    bool may_swap(int mark, int other) const {
        const int apart = std::abs(mark - other);
        return manner_.pairs == SwapManner::Pairs::any || apart == 1 || apart == row_step;
    }

    void show_selected(int tile, bool selected) {
        Clip& picture = clip_.child("b", tile);
        if (manner_.selected == SwapManner::Selected::glows)
            picture.set_glow(selected);
        else
            picture.set_scale(selected ? shrunken : 1);
    }

    int& place(int tile) { return places_.at(tile - 1); }

    const TileSwap& puzzle_;
    const SwapManner& manner_;
    Clip& clip_;
    Room& room_;
    std::vector<int> places_;    ///< For each tile in turn, the mark that it lies on.
    std::optional<int> waiting_; ///< The selected tile that has no partner yet.
    bool moved_ = false;         ///< A pair is being handled, and presses do not count.
};

} // namespace

void TileSwap::operator()(Clip& clip, Room& room) const {
    opening.attach(clip, room, {solved}, [this, &clip, &room] { clip.keep<Tiles>(*this, clip, room); });
}

std::vector<int> numbered_marks(int count) {
    std::vector<int> marks(count);
    std::iota(marks.begin(), marks.end(), 1);
    return marks;
}

} // namespace levels
