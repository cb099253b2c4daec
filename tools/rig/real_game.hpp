#pragma once

#include "tools/playtest/session.hpp"
#include "tools/rig/process.hpp"

#include <filesystem>

namespace rig {

/// A screen that nobody sees, with a sound device that nobody hears. This process and its children use them from now
/// on.
class VirtualDisplay {
public:
    VirtualDisplay();

private:
    Process server_;
};

/// The real program in a real window. It is played through a headless twin: each pointer event of the twin is sent
/// to the window as well, at least as long after the one before as the twin waited.
class RealGame {
public:
    /// Returns once the first picture is shown.
    explicit RealGame(const std::filesystem::path& data);

    Process& process() { return process_; }
    void resize(int width, int height);
    /// The twin must be at its start, and must not be played after this has gone.
    void follow(playtest::Session& twin);
    /// Lets as much time pass as has passed for the twin.
    void catch_up();
    void press_key(const std::string& name);

private:
    void xdotool(std::vector<std::string> words);
    void mirror(playtest::Moment moment);

    Process process_;
    std::string window_;
    runtime::Point size_;
    playtest::Session* twin_ = nullptr;
    runtime::Ms mirrored_to_{};
};

} // namespace rig
