// What a clip starts on the stage. A removed clip starts nothing, since nothing would end it.

#include "runtime/clip.hpp"
#include "runtime/stage.hpp"

#include <algorithm>

namespace runtime {

void Clip::start_drag(Grip grip) {
    if (!removed_) stage_.pointer_.start_drag(*this, grip);
}

void Clip::stop_drag() {
    // Not barred for a removed clip, as it starts nothing.
    stage_.pointer_.stop_drag(*this);
}

Timer Clip::after(Ms delay, Action action) {
    return removed_ ? Timer::none : stage_.schedule_.start_timer(*this, stage_.now() + delay, {}, std::move(action));
}

Timer Clip::every(Ms period, Action action) {
    if (removed_) return Timer::none;
    // The first run is due one whole period from now, not at once.
    return stage_.schedule_.start_timer(*this, stage_.now() + period, period, std::move(action));
}

void Clip::cancel(Timer timer) {
    stage_.schedule_.cancel(timer);
}

void Clip::tween(Tween tween) {
    if (!removed_) stage_.schedule_.start_tween(*this, stage_.now(), std::move(tween));
}

void Clip::stop_tween() {
    stage_.schedule_.stop_tween(*this);
}

void Clip::listen(StageEvent event, Action listener) {
    // Setting a second listener for the same event replaces the first, and an empty one clears it.
    if (!removed_) stage_.listeners_[event].set(*this, std::move(listener));
}

void Clip::on_key(std::function<void(Key)> listener) {
    if (!removed_) stage_.key_listeners_.set(*this, std::move(listener));
}

Channel Clip::play_sound(std::string_view sound, Repeat repeat) {
    if (removed_) return Channel::none;
    Speaker& speaker = stage_.speaker_;
    // Drops the entries whose channel has ended, so the list does not grow with each sound played.
    // A channel is never used again, so a dropped one cannot start playing later.
    std::erase_if(stage_.sounds_, [&](const Stage::Sound& old) { return !speaker.playing(old.channel); });
    return stage_.sounds_.emplace_back(Stage::Sound{this, speaker.play(sound, repeat)}).channel;
}

} // namespace runtime
