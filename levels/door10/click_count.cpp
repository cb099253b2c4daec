/*
 * Each tap raises its button's count, then compares the whole list with the wanted one. A match
 * with the gate's flags set records the solve and starts the opening.
 */
#include "levels/door10/click_count.hpp"

#include "engine/room.hpp"

namespace door10 {
using namespace engine;

namespace {

constexpr int normal_look = 1;
constexpr int pressed_look = 2;
constexpr runtime::Ms pressed_for{250};

void checkfun(const ClickCount& lock, const std::vector<int>& counts, Clip& clip, Room& room) {
    // Equality is exact: with taps {5, 6, 4}, a sixth tap on the first button rules out a match
    // for this showing.
    if (counts != lock.taps || !room.has_all(lock.gate)) return;
    room.set(lock.solved);
    lock.opening.start(clip);
}

} // namespace

void ClickCount::operator()(Clip& clip, Room& room) const {
    opening.attach(clip, room, {solved}, [this, &clip, &room] {
        // The click handlers use this list after the callback returns, so it cannot be a local.
        auto& counts = clip.keep<std::vector<int>>(taps.size());
        for (int number = 1; number <= std::ssize(taps); ++number) {
            Clip& button = clip.child("mc", number);
            button.on_click([this, &clip, &room, &counts, &button, number] {
                button.goto_and_stop(pressed_look);
                ++counts[number - 1];
                checkfun(*this, counts, clip, room);
            });
        }
    });
}

void attach_feedback_button(Clip& button, Room& /*room*/) {
    const auto bb = [&button] { button.goto_and_stop(normal_look); }; // Springs back.
    button.on_frame(pressed_look, [&button, bb] { button.after(pressed_for, bb); });
}

} // namespace door10
