/*
 * Owns SDL's video and the window, and carries display lists to the screen: `show` fits the canvas
 * to the window, has the renderer repaint what differs, and hands that box to the presenter. The
 * order of the members matters, since SDL must start before the window is created, and the
 * presenter must go before the window that it refers to.
 */
#include "platform/window/window.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

constexpr SDL_Point first_size{1280, 768};
constexpr SDL_Point least_size{400, 240};
constexpr SDL_Point largest_canvas{1600, 960}; // The size at which sprites are baked: more would show nothing new.

} // namespace

Window::Video::Video() {
    // Named, or else SDL would settle for a display that nobody can see.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    SDL_SetHint(SDL_HINT_APP_NAME, "Latchkey");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("there is no display to play on (") + SDL_GetError() + ')');
    SDL_StopTextInput();
}

Window::Window(WindowMode mode, const std::filesystem::path& fonts)
    : window_(SDL_CreateWindow("Latchkey", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, first_size.x, first_size.y,
                               SDL_WINDOW_RESIZABLE |
                                   (mode == WindowMode::fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0))),
      renderer_(fonts) {
    if (!window_) throw std::runtime_error(std::string("cannot open a window (") + SDL_GetError() + ')');
    SDL_SetWindowMinimumSize(window_.get(), least_size.x, least_size.y);
    presenter_ = make_presenter(*window_);
}

SDL_Point Window::size() const {
    SDL_Point size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

void Window::show(const runtime::DisplayList& list) {
    // Returning before `exposed_` is read keeps a full repaint due for when the window is back.
    if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) return;
    // Each side is limited by itself: a window of 1920×1080 gets a canvas of 1600×960, and the
    // presenter stretches it.
    const int width = std::clamp(size().x, 1, largest_canvas.x);
    const int height = std::clamp(size().y, 1, largest_canvas.y);
    if (width != renderer_.width() || height != renderer_.height()) renderer_.resize(width, height);

    PixelBox changed = renderer_.draw(list);
    if (std::exchange(exposed_, false)) changed = {0, 0, width, height};
    if (changed.empty()) return;
    // Borrows the renderer's pixels without copying them, so it must not outlast this call.
    const Owned<SDL_Surface, SDL_FreeSurface> picture(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Uint32*>(renderer_.pixels()), width, height, 32, width * 4, SDL_PIXELFORMAT_XRGB8888));
    if (picture) presenter_->present(*picture, {changed.x, changed.y, changed.width, changed.height});
}

void Window::set_hand_cursor(bool hand) {
    // Made on first use and kept, so that the comparison below can recognise it.
    if (hand && !hand_) hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    SDL_Cursor* wanted = hand ? hand_.get() : SDL_GetDefaultCursor();
    if (wanted && wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
}

} // namespace platform
