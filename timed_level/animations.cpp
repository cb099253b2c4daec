#include "timed_level/animations.hpp"

namespace timed_level {
namespace {

/// The clip rests on "a3" and offers the item there. `done` sends a later visit straight to that frame.
void end_by_offering(Game& game, Clip& clip, const std::string& done, const Item& item) {
    clip.on_frame("a3", [&game, &clip, done, item] {
        clip.stop();
        game.var.set(done);
        game.offer(clip, item);
    });
    if (game.var[done]) clip.goto_and_stop("a3");
}

/// A film locks input from its second frame to its last but one, and hands over on its last.
void script_film(Game& game, Clip& clip, runtime::Action then) {
    clip.on_frame(2, [&game] { game.mouseDisabledFunc(); });
    clip.on_frame(clip.frames() - 1, [&game] { game.mouseEnabledFunc(); });
    clip.on_frame(clip.frames(), [&clip, then = std::move(then)] {
        clip.stop();
        then();
    });
}

} // namespace

void attach_cuckoo(Game& game, Clip& clip) {
    end_by_offering(game, clip, "hit1", {"icon3"});
    if (game.var["hit1"]) return;
    clip["hit1"].on_click([&game, &clip] {
        clip["hit1"].on_click({});
        game.var.set("hit1");
        clip.goto_and_play(2);
    });
}

void attach_pig(Game& game, Clip& clip) {
    clip.play();
    end_by_offering(game, clip, "anim_played1", {"piece9"});
}

void attach_phone(Game& game, Clip& clip) {
    script_film(game, clip, [&game] {
        game.var.set("finalclue");
        game.gameMc.goto_and_stop("p1");
    });
    clip.play();
}

void attach_escape(Game& game, Clip& clip, runtime::Action finish) {
    clip.on_frame(2, [&game] { game.gameMc["right_btn"].set_visible(false); });
    script_film(game, clip, std::move(finish));
}

} // namespace timed_level
