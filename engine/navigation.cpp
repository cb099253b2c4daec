/*
 * Moves the player between views and remembers where the back button and a closing window lead.
 * Each view's number decides its kind, and `changeFrame`, called on entry, records the frame by
 * that kind. Jumps behind the curtain also lock input, and that lock ends either by a call or when
 * the clip that holds it leaves the stage.
 */
#include "engine/navigation.hpp"

#include <charconv>

namespace engine {

using namespace std::chrono_literals;
using runtime::Clip;

bool is_view(std::string_view label) {
    return label.size() > 1 && label[0] == 's' && label[1] >= '0' && label[1] <= '9';
}

ViewKind kind_of(std::string_view label) {
    int number = 0;
    // Without a number the value stays 0, which ends as a zoom. So `s7` is a room, `s50` a window,
    // `s64` plain, and both `s20` and `s92` are zooms.
    if (is_view(label)) std::from_chars(label.begin() + 1, label.end(), number);
    if (number >= 1 && number <= 10) return ViewKind::room;
    if (number >= 44 && number <= 56) return ViewKind::window;
    if (number >= 64 && number <= 91) return ViewKind::plain;
    return ViewKind::zoom;
}

void Navigation::start_play() {
    // Forgets the frames of an earlier game, so that 0 again means no view seen.
    view_ = {};
    gameMc_["bck_btn"].set_visible(false);
    gameMc_["bck_btn"].on_press([this] { goto_bg_fun(); });
}

void Navigation::changeFrame() {
    const ViewKind kind = kind_of(gameMc_.label());
    gameMc_["bck_btn"].set_visible(kind == ViewKind::zoom || kind == ViewKind::plain);
    // A plain view leaves the state as it was, so the way back from it depends on the views before
    // it.
    if (kind == ViewKind::plain) return;
    view_.innerWindow = kind == ViewKind::window;
    // Returning here keeps `zoomed` as it was under the window, which is what `leave_window` goes
    // by.
    if (view_.innerWindow) return;
    view_.zoomed = kind == ViewKind::zoom;
    (view_.zoomed ? view_.zoomFrame : view_.currFrame) = gameMc_.frame();
}

/// The back button.
void Navigation::goto_bg_fun() {
    gameMc_.play_sound("button3");
    // The way back from a zoom is the last room, and so it is while `zoomFrame` is 0, when no zoom
    // has been entered.
    gameMc_.goto_and_stop(view_.zoomed || view_.zoomFrame == 0 ? view_.currFrame : view_.zoomFrame);
}

void Navigation::leave_window() {
    gameMc_.goto_and_stop(view_.zoomed ? view_.zoomFrame : view_.currFrame);
}

void Navigation::follow(Clip& way, const char* sound) {
    gameMc_.play_sound(sound);
    // Taking the handler off first makes a second press within the delay do nothing.
    way.on_press({});
    way.after(1ms, [this, &way] { gameMc_.goto_and_stop("s" + std::to_string(way.number())); });
}

void Navigation::goto_fun(const std::string& label) {
    Clip& curtain = gameMc_["black_mc"];
    lock_input(curtain);
    curtain.set_visible(true);
    curtain.set_alpha(0);
    curtain.tween({.alpha = 1, .duration = 300ms});
    // The jump waits until the 300 ms fade is over, so the change of view is covered. The fade
    // back starts at 352 ms and is done by 652, just before the curtain is hidden and input
    // returns.
    curtain.after(301ms, [this, label] { gameMc_.goto_and_stop(label); });
    curtain.after(352ms, [&curtain] { curtain.tween({.alpha = 0, .duration = 300ms}); });
    curtain.after(653ms, [this, &curtain] {
        curtain.set_visible(false);
        unlock_input();
    });
}

void Navigation::lock_input(Clip& holder) {
    gameMc_.set_input(false);
    lock_holder_ = &holder;
    holder.on_removed([this, &holder] {
        // If another clip has locked input since, the removal of this one must not unlock it.
        if (lock_holder_ == &holder) unlock_input();
    });
}

void Navigation::unlock_input() {
    gameMc_.set_input(true);
    lock_holder_ = nullptr;
}

} // namespace engine
