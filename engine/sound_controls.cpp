/*
 * Runs the background music with its mute and pause controls. `soundStatus_` remembers the
 * player's choice and `bgChannel_` the running loop, and a pause changes only the sound, not the
 * choice. The mute and pause buttons belong to the settings view, so `wire_settings_view` has to
 * be called each time it is entered.
 */
#include "engine/sound_controls.hpp"

namespace engine {

SoundControls::SoundControls(runtime::Clip& gameMc, const runtime::Device& device)
    : gameMc_(gameMc), speaker_(device.speaker), system_(device.system) {
    start_music();
    gameMc["settings"].on_press([this] { settings_fun(); });
    gameMc["pauseBg"].set_visible(false);
    gameMc["pauseBg"]["playMc"].on_press([this] { pause_fun1(); });
}

void SoundControls::settings_fun() {
    gameMc_.play_sound("button3");
    system_.log("settings");
    gameMc_.goto_and_stop("s92");
}

void SoundControls::wire_settings_view() {
    runtime::Clip& mute = gameMc_["mute_mc"];
    mute.goto_and_stop(soundStatus_ ? 1 : 2);
    mute.set_hand_cursor(true);
    mute.on_press([this] { muteSound(); });
    gameMc_["pause_mc"].on_press([this] { pause_fun(); });
}

void SoundControls::start_music() {
    // The old loop is stopped first, so that two never sound together and the channel kept is the
    // one playing.
    speaker_.stop(bgChannel_);
    bgChannel_ = gameMc_.play_sound("bgsnd", runtime::Repeat::loop);
}

void SoundControls::muteSound() {
    // The choice is flipped first, as the music and the button both follow the new value: frame 1
    // for sound, frame 2 for mute.
    soundStatus_ = !soundStatus_;
    if (soundStatus_)
        start_music();
    else
        speaker_.stop(bgChannel_);
    gameMc_["mute_mc"].goto_and_stop(soundStatus_ ? 1 : 2);
}

void SoundControls::pause_fun() {
    gameMc_.play_sound("button");
    gameMc_["pauseBg"].set_visible(true);
    // This ends the music too, so `pause_fun1` has to start it from anew.
    speaker_.stop_all();
}

/// The resume button.
void SoundControls::pause_fun1() {
    gameMc_.play_sound("button3");
    gameMc_["pauseBg"].set_visible(false);
    // A player who had muted the music before the pause gets silence after it as well.
    if (soundStatus_) start_music();
}

} // namespace engine
