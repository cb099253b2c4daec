#pragma once

#include "runtime/clip.hpp"

namespace timed_level {

/// The music loop, which is the level's only sound. It plays during a play only, never twice at once, and a mute
/// holds through every pause and dialog.
class Music {
public:
    Music(runtime::Clip& gameMc, runtime::Speaker& speaker) : gameMc_(gameMc), speaker_(speaker) {}

    /// A play begins with the music on, and with the toggle `mute` hooked.
    void begin();
    /// Silent until the next play.
    void end();
    /// Stops every sound, until `resume`.
    void silence() { speaker_.stop_all(); }
    /// Starts the loop from its beginning, unless the music is off.
    void resume();

private:
    enum class Status { off, on };

    void set(Status status);

    runtime::Clip& gameMc_;
    runtime::Speaker& speaker_;
    Status soundStatus_ = Status::off;
    runtime::Channel bgChannel_ = runtime::Channel::none;
};

} // namespace timed_level
