#pragma once

#include "runtime/clip.hpp"

namespace engine {

enum class ViewKind { room, window, plain, zoom };

/// Whether a label of the engine is a view's: "s" and a digit.
bool is_view(std::string_view label);
ViewKind kind_of(std::string_view label);

/// Which view the player is in and came from, the ways between views, and the input lock.
class Navigation {
public:
    explicit Navigation(runtime::Clip& gameMc) : gameMc_(gameMc) {}

    bool zoomed() const { return view_.zoomed; }
    bool innerWindow() const { return view_.innerWindow; }

    void start_play();
    /// Takes note of the view that has just been entered.
    void changeFrame();
    /// Goes back to the view that an examine window was opened from.
    void leave_window();
    /// A press on a room arrow or on a hot spot, which lead to the view whose number ends their name.
    void goto_next_room(runtime::Clip& arrow) { follow(arrow, "button2"); }
    void goto_zoom_fun(runtime::Clip& hot_spot) { follow(hot_spot, "button3"); }
    /// Jumps behind a curtain, with input locked.
    void goto_fun(const std::string& label);

    /// Input is one switch, and the last call wins. If `holder` leaves the stage while it has it, input comes back.
    void lock_input(runtime::Clip& holder);
    void unlock_input();

private:
    struct ViewState {
        bool zoomed = false;
        bool innerWindow = false; ///< An examine window is shown.
        int zoomFrame = 0;        ///< The last zoom view.
        int currFrame = 0;        ///< The last room view.
    };

    void goto_bg_fun();
    void follow(runtime::Clip& way, const char* sound);

    runtime::Clip& gameMc_;
    ViewState view_;
    const runtime::Clip* lock_holder_ = nullptr;
};

} // namespace engine
