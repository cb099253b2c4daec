/*
 * Keeps the music status, the mute button's frame and the sound in step by changing all three in
 * set.
 */
#include "timed_level/music.hpp"

namespace timed_level {

void Music::begin() {
    set(Status::on);
    gameMc_["mute"].on_press([this] { set(soundStatus_ == Status::on ? Status::off : Status::on); });
}

void Music::end() {
    set(Status::off);
}

void Music::resume() {
    if (soundStatus_ == Status::off) return;
    // The old loop is stopped first, so a resume during playback cannot leave two running.
    speaker_.stop(bgChannel_);
    bgChannel_ = gameMc_.play_sound("bgsnd", runtime::Repeat::loop);
}

void Music::set(Status status) {
    soundStatus_ = status;
    gameMc_["mute"].goto_and_stop(status == Status::on ? 1 : 2);
    if (status == Status::on)
        resume();
    else
        silence();
}

} // namespace timed_level
