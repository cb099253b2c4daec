/*
 * Keeps timers and tweens in two vectors. A tween is a start, a target and a one-shot timer for
 * its end, so that its end takes its turn among the other timers. The caller asks next_due, brings
 * the tweens to that time, and then calls fire_next.
 */
#include "runtime/schedule.hpp"

#include "runtime/clip.hpp"

#include <algorithm>
#include <cmath>

namespace runtime {

Timer Schedule::start_timer(Clip& owner, Ms due, Ms period, Action action) {
    // Counting starts at 1, so the first id differs from Timer::none. Appending keeps the order of
    // starting, which settles ties.
    return timers_.emplace_back(Entry{Timer{++started_}, &owner, due, period, std::move(action)}).id;
}

void Schedule::cancel(Timer timer) {
    std::erase_if(timers_, [timer](const Entry& entry) { return entry.id == timer; });
}

void Schedule::start_tween(Clip& clip, Ms now, Tween tween) {
    // A clip has one tween at a time. The one replaced ends where it is, without its `done`.
    stop_tween(clip);
    const Timer end = start_timer(clip, now + tween.duration, {}, [this, &clip, done = tween.done] {
        // The tween is taken away before `done` runs, so that `done` can start another on the same
        // clip.
        stop_tween(clip);
        if (done) done();
    });
    const Tween from{clip.position(), clip.scale(), clip.rotation(), clip.alpha()};
    moves_.push_back({&clip, now, from, std::move(tween), end});
}

void Schedule::stop_tween(const Clip& clip) {
    const auto move = std::ranges::find(moves_, &clip, &Move::clip);
    if (move == moves_.end()) return;
    cancel(move->end);
    moves_.erase(move);
}

void Schedule::forget(const Clip& owner) {
    stop_tween(owner);
    std::erase_if(timers_, [&owner](const Entry& entry) { return entry.owner == &owner; });
}

std::optional<Ms> Schedule::next_due() const {
    if (timers_.empty()) return std::nullopt;
    return std::ranges::min_element(timers_, {}, &Entry::due)->due;
}

void Schedule::fire_next() {
    // min_element returns the first of equals. There must be at least one timer.
    const auto next = std::ranges::min_element(timers_, {}, &Entry::due);
    const Action action = next->action; // A copy, since it may cancel its own timer.
    // Settled before the action runs, since that may change the vector and leave `next` invalid.
    // Counting from the due time avoids drift: 1000 with a period of 60 gives 1060, however late
    // it fires.
    if (next->period > Ms{})
        next->due += next->period;
    else
        timers_.erase(next);
    action();
}

void Schedule::move_tweens(Ms now) {
    for (const auto& [clip, start, from, to, end] : moves_) {
        const std::chrono::duration<double> passed = now - start;
        // The comparison also keeps a duration of zero from being divided by.
        const double way = passed >= to.duration ? 1 : eased(to.ease, passed / to.duration);
        if (to.position)
            clip->set_position(
                {std::lerp(from.position->x, to.position->x, way), std::lerp(from.position->y, to.position->y, way)});
        if (to.scale) clip->set_scale(std::lerp(*from.scale, *to.scale, way));
        if (to.rotation) clip->set_rotation(std::lerp(*from.rotation, *to.rotation, way));
        if (to.alpha) clip->set_alpha(std::lerp(*from.alpha, *to.alpha, way));
    }
}

bool Schedule::busy() const {
    return std::ranges::any_of(timers_, [](const Entry& entry) { return entry.period == Ms{}; });
}

} // namespace runtime
