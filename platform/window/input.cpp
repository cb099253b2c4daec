/*
 * Reduces mouse, touch, key and window events to calls on the stage, in stage coordinates. Presses
 * and releases from both devices meet in `down` and `up`, where `holder_` decides which source
 * owns the pointer; the movement handlers check it too. With no holder, mouse movement still
 * passes as hovering, but a finger's does not.
 */
#include "platform/window/input.hpp"

namespace platform {
namespace {

using runtime::Key;
using runtime::Point;
using runtime::stage_area;

std::optional<Key> key_of(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::back;
    case SDLK_HOME:
    case SDLK_AC_HOME: return Key::home;
    case SDLK_MENU:
    case SDLK_APPLICATION: return Key::menu;
    case SDLK_FIND:
    case SDLK_AC_SEARCH: return Key::search;
    default: return std::nullopt;
    }
}

} // namespace

void Input::handle(const SDL_Event& event, SDL_Point window_size) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handle_mouse(event, window_size); break;
    case SDL_FINGERMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: handle_finger(event.tfinger); break;
    case SDL_KEYDOWN:
        if (const auto key = key_of(event.key.keysym.sym); key && !event.key.repeat) stage_.key_down(*key);
        break;
    case SDL_WINDOWEVENT: handle_window(event.window); break;
    case SDL_APP_WILLENTERBACKGROUND: deactivate(); break;
    default: break;
    }
}

// SDL repeats each touch as a mouse event, and may repeat the mouse as a touch. Both kinds of echo are dropped.

void Input::handle_mouse(const SDL_Event& event, SDL_Point window_size) {
    // Scales window coordinates to the stage's: x 320 in a window 1280 wide becomes a quarter of
    // the stage's width.
    const auto on_stage = [window_size](const auto& at) {
        return Point{at.x * stage_area.width / window_size.x, at.y * stage_area.height / window_size.y};
    };
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which != SDL_TOUCH_MOUSEID && holder_.value_or(mouse) == mouse)
            stage_.pointer_move(on_stage(event.motion));
    } else if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        if (event.type == SDL_MOUSEBUTTONDOWN)
            down(mouse, on_stage(event.button));
        else
            up(mouse, on_stage(event.button));
    }
}

void Input::handle_finger(const SDL_TouchFingerEvent& event) {
    // `mouse` has this same device id, so an echo let through could pass for the mouse itself.
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    const Source source{event.touchId, event.fingerId};
    // SDL gives a finger's place as a fraction of the window, so 0.25 is a quarter of the stage
    // and no window size is needed.
    const Point point{event.x * stage_area.width, event.y * stage_area.height};
    if (event.type == SDL_FINGERDOWN)
        down(source, point);
    else if (event.type == SDL_FINGERUP)
        up(source, point);
    else if (holder_ == source)
        stage_.pointer_move(point);
}

void Input::handle_window(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) {
        deactivate();
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The release will go to another window.
        holder_.reset();
        // The holder is gone by now, so a release that does arrive stops in `up`, and the stage
        // gets the cancel alone.
        stage_.pointer_cancel();
    } else if (event.event == SDL_WINDOWEVENT_LEAVE && holder_.value_or(mouse) == mouse) {
        stage_.pointer_leave();
    }
}

void Input::down(Source source, Point point) {
    if (holder_) return;
    holder_ = source;
    stage_.pointer_down(point);
}

void Input::up(Source source, Point point) {
    // A second finger's press was ignored while the first held the pointer, so its release must be
    // too.
    if (holder_ != source) return;
    holder_.reset();
    stage_.pointer_up(point);
}

void Input::deactivate() {
    holder_.reset();
    stage_.deactivate();
}

} // namespace platform
