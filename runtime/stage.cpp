/*
 * Drives the tree of clips by time and by input. advance_to goes from one due moment to the next,
 * and at each it moves the tweens and then runs one frame or one timer. Input reaches the pointer
 * first and the listeners after it. Handlers may remove clips at any of these points, so removed
 * clips wait in removed_ until the event is over.
 */
#include "runtime/stage.hpp"

namespace runtime {
namespace {

void collect_playing(Clip& clip, std::vector<Clip*>& playing) {
    if (clip.playing()) playing.push_back(&clip);
    for (const auto& child : clip.children()) collect_playing(*child, playing);
}

bool any_shown_playing(const Clip& clip) {
    // A hidden clip hides its children, so the search stops there. A clip without children has
    // nothing to change by playing.
    if (clip.children().empty() || !clip.shown()) return false;
    return clip.playing() ||
           std::ranges::any_of(clip.children(), [](auto& child) { return any_shown_playing(*child); });
}

// Hidden clips count here, unlike above, while a clip marked as looping does not.
bool any_scripted_playing(const Clip& clip) {
    return (clip.playing() && !clip.drawing().loops) ||
           std::ranges::any_of(clip.children(), [](auto& child) { return any_scripted_playing(*child); });
}

} // namespace

Stage::Stage(Speaker& speaker)
    : speaker_(speaker), root_(*this, nullptr, nothing_, std::make_shared<Script>()), pointer_(root_) {}

Ms Stage::next_frame_at() const {
    // Worked out from the count, so that rounding does not add up: the frames fall at 33, 66 and
    // 100 ms.
    return Ms{(frames_run_ + 1) * 1000 / frames_per_second};
}

Ms Stage::next_due() const {
    return std::min(next_frame_at(), schedule_.next_due().value_or(Ms::max()));
}

void Stage::advance_to(Ms time) {
    while (next_due() <= time) {
        now_ = next_due();
        schedule_.move_tweens(now_);
        // If a timer is due in the same millisecond, the frame goes first. It moves next_frame_at
        // on, and the next round fires the timer.
        if (now_ == next_frame_at())
            run_frame();
        else
            schedule_.fire_next();
        removed_.clear();
    }
    // A time already past does not turn the clock back.
    now_ = std::max(now_, time);
    schedule_.move_tweens(now_);
}

void Stage::run_frame() {
    ++frames_run_;
    // A list made beforehand, since scripts may add or remove clips while it is worked through.
    std::vector<Clip*> playing;
    collect_playing(root_, playing);
    // The last frame wraps to the first: of 5 frames, 5 gives 5 % 5 + 1 = 1, and 3 gives 4.
    for (Clip* clip : playing) {
        // One that an earlier clip's script has just sent somewhere has had its move for this frame.
        if (clip->playing() && clip->entered_at_ < now_) clip->enter(clip->frame() % clip->frames() + 1);
    }
    notify(StageEvent::frame);
}

bool Stage::moving() const {
    return schedule_.tweening() || any_shown_playing(root_);
}

bool Stage::busy() const {
    return schedule_.busy() || any_scripted_playing(root_);
}

void Stage::pointer_down(Point point) {
    if (pointer_.is_down()) return;
    // The press looks for its clip at the stored position, so the move comes first.
    pointer_.move(point);
    pointer_.press();
    removed_.clear();
}

void Stage::pointer_move(Point point) {
    pointer_.move(point);
    notify(StageEvent::move);
}

void Stage::pointer_up(Point point) {
    if (!pointer_.is_down()) return;
    pointer_.move(point);
    pointer_.release();
    notify(StageEvent::release);
}

void Stage::pointer_cancel() {
    if (!pointer_.is_down()) return;
    pointer_.cancel();
    notify(StageEvent::cancel);
}

void Stage::pointer_leave() {
    notify(StageEvent::leave);
}

void Stage::key_down(Key key) {
    key_listeners_.notify(key);
    removed_.clear();
}

void Stage::deactivate() {
    pointer_cancel();
    notify(StageEvent::deactivate);
}

bool Stage::hand_cursor() {
    const Clip* clip = clip_at(root_, pointer());
    return clip && clip->hand_cursor();
}

/// The last step of an event.
void Stage::notify(StageEvent event) {
    listeners_[event].notify();
    removed_.clear();
}

// Drops what still refers to the clip, which has to happen before it is freed.
void Stage::forget(const Clip& clip) {
    schedule_.forget(clip);
    pointer_.forget(clip);
    key_listeners_.set(clip, {});
    for (auto& [event, listeners] : listeners_) listeners.set(clip, {});
    std::erase_if(sounds_, [&](const Sound& sound) {
        if (sound.owner == &clip) speaker_.stop(sound.channel);
        return sound.owner == &clip;
    });
}

} // namespace runtime
