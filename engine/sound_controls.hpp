#pragma once

#include "runtime/clip.hpp"

namespace engine {

/// The music of one play, and the settings view's mute and pause. Pausing stops nothing but sound: its cover is what
/// keeps the player from the game.
class SoundControls {
public:
    /// Starts the music.
    SoundControls(runtime::Clip& gameMc, const runtime::Device& device);

    /// Wires the buttons of the settings view, which has just been entered.
    void wire_settings_view();

private:
    void settings_fun();
    void start_music();
    void muteSound();
    void pause_fun();
    void pause_fun1();

    runtime::Clip& gameMc_;
    runtime::Speaker& speaker_;
    runtime::System& system_;
    runtime::Channel bgChannel_ = runtime::Channel::none;
    bool soundStatus_ = true; ///< The music is not muted.
};

} // namespace engine
