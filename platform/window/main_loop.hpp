#pragma once

#include "platform/window/input.hpp"
#include "platform/window/window.hpp"

namespace platform {

/// Brings time and input to a stage, and its pictures to a window. While something moves it paints sixty times a
/// second; otherwise it sleeps until the stage or the player has something to do.
class MainLoop {
public:
    MainLoop(runtime::Stage& stage, Window& window);

    /// Waits for the next thing to happen and deals with it. Returns false once the game is asked to quit.
    bool step();

private:
    using Clock = std::chrono::steady_clock;

    int sleep_ms() const;
    runtime::Ms read_clock();
    void paint();

    runtime::Stage& stage_;
    Window& window_;
    Input input_;
    Clock::time_point origin_; ///< When the stage's time was zero, leaving stalls aside.
    Clock::time_point next_paint_;
    runtime::Ms stirred_at_{}; ///< When there was last input, or anything under way.
    bool paint_owed_ = false;
};

} // namespace platform
