/*
 * Runs a lock of dial wheels. Each click turns one wheel a frame on, and the lock opens once the
 * gate flags are set and every wheel stands on its target frame. Opening sets the solved flag and
 * moves the clip to frame 2, whose script hides the used items and offers the piece.
 */
#include "timed_level/dial_lock.hpp"

namespace timed_level {
namespace {

constexpr int open_frame = 2;

std::vector<Clip*> wheels_of(const Clip& clip, const DialLock& lock) {
    std::vector<Clip*> wheels;
    for (int number = 1; number <= std::ssize(lock.targets); ++number) wheels.push_back(&clip.child("n", number));
    return wheels;
}

void clickFunc(Game& game, Clip& clip, const DialLock& lock, Clip& wheel) {
    wheel.next_frame();
    if (wheel.frame() == wheel.frames()) clip["notice"].set_visible(true);
    if (game.var.all(lock.gate) && std::ranges::equal(wheels_of(clip, lock), lock.targets, {}, &Clip::frame)) {
        game.var.set(lock.solved);
        clip.goto_and_stop(open_frame);
    }
}

} // namespace

void attach_lock(Game& game, Clip& clip, const DialLock& lock) {
    // Hooked before the solved test, because a solved lock jumps straight to this frame and needs
    // its script too.
    clip.on_frame(open_frame, [&game, &clip, &lock] {
        for (const Item& item : lock.uses_up) game.hide(item);
        game.offer(clip, lock.piece);
    });
    if (game.var[lock.solved]) {
        clip.goto_and_stop(open_frame);
        return;
    }
    clip["notice"].set_visible(false);
    for (Clip* wheel : wheels_of(clip, lock))
        wheel->on_click([&game, &clip, &lock, wheel] { clickFunc(game, clip, lock, *wheel); });
}

} // namespace timed_level
