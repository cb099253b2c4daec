#pragma once

#include "platform/owned.hpp"
#include "platform/render/renderer.hpp"
#include "platform/window/presenter.hpp"

namespace platform {

enum class WindowMode { windowed, fullscreen };

/// The game's one window, which the stage is stretched to fill. SDL runs for as long as it exists.
class Window {
public:
    /// Throws if there is no display.
    Window(WindowMode mode, const std::filesystem::path& fonts);

    SDL_Point size() const;
    /// Brings the window up to date, touching only what has changed.
    void show(const runtime::DisplayList& list);
    /// The system has lost what the window showed, so the next `show` must send all of it.
    void expose() { exposed_ = true; }
    void set_hand_cursor(bool hand);

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    Video video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    std::unique_ptr<Presenter> presenter_;
    Owned<SDL_Cursor, SDL_FreeCursor> hand_;
    Renderer renderer_;
    bool exposed_ = true;
};

} // namespace platform
