#pragma once

#include "runtime/stage.hpp"

#include <SDL.h>

namespace platform {

/// Turns SDL's events into the stage's. There is one pointer: the mouse or a finger, whichever went down first, has it
/// until that comes up again.
class Input {
public:
    explicit Input(runtime::Stage& stage) : stage_(stage) {}

    void handle(const SDL_Event& event, SDL_Point window_size);

private:
    /// A finger on a touch device. The mouse counts as one more.
    struct Source {
        SDL_TouchID device;
        SDL_FingerID finger;

        bool operator==(const Source&) const = default;
    };
    static constexpr Source mouse{SDL_MOUSE_TOUCHID, 0};

    void handle_mouse(const SDL_Event& event, SDL_Point window_size);
    void handle_finger(const SDL_TouchFingerEvent& event);
    void handle_window(const SDL_WindowEvent& event);
    void down(Source source, runtime::Point point);
    void up(Source source, runtime::Point point);
    void deactivate();

    runtime::Stage& stage_;
    std::optional<Source> holder_;
};

} // namespace platform
