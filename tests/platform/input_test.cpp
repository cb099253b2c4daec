/*
 * Feeds hand-made SDL events to Input and reads back what reaches a clip that covers the whole
 * stage. The fixture's handlers write each stage event to a log, with the pointer's place where it
 * matters, and the tests compare that log with the expected one. The window is twice as wide as
 * the stage, so mistakes in scaling show up in x. Mouse, touch, window and key events are mixed to
 * check that one pointer has one owner at a time.
 */
#include "platform/window/input.hpp"
#include "tests/runtime/stage_fixture.hpp"

namespace platform {
namespace {

using runtime::StageEvent;

// Motion and button events sit in different members of the SDL union, so each kind fills its own.
// Places are in window pixels.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    if (type == SDL_MOUSEMOTION) return {.motion = {.type = type, .which = which, .x = x, .y = y}};
    return {.button = {.type = type, .which = which, .button = button, .x = x, .y = y}};
}

// SDL gives touch places as fractions of the window: x 0.25 is 200 on the stage, and the fixed y
// of 0.5 is 240.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, SDL_TouchID device = 1) {
    return {.tfinger = {.type = type, .touchId = device, .fingerId = id, .x = x, .y = 0.5}};
}

SDL_Event window(Uint8 what) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = what}};
}

// SDL sets repeat to a nonzero value for key events that come from holding the key down.
SDL_Event key(SDL_Keycode code, Uint8 repeat = 0) {
    return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}};
}

class WindowInput : public runtime::StageFixture {
protected:
    WindowInput() {
        // The text is captured by value because the handlers run long after this constructor has
        // returned.
        const auto with_place = [this](std::string what) {
            return [this, what] {
                log.push_back(what + ' ' + std::to_string(int(stage.pointer().x)) + ',' +
                              std::to_string(int(stage.pointer().y)));
            };
        };
        clip.on_press(with_place("down"));
        clip.listen(StageEvent::move, with_place("move"));
        clip.listen(StageEvent::release, with_place("up"));
        clip.listen(StageEvent::cancel, note("cancel"));
        clip.listen(StageEvent::deactivate, note("deactivate"));
    }

    Log after(std::initializer_list<SDL_Event> events) {
        // At a window of 1600 by 480, x is halved on the way to the stage and y stays as it is.
        for (const SDL_Event& event : events) input.handle(event, {1600, 480});
        return noted();
    }

    runtime::Clip& clip = load({.hit = runtime::stage_area});
    Input input{stage};
};

TEST_F(WindowInput, TheLeftButtonIsThePointerOnAStretchedStage) {
    // The press at 100 arrives at 50. The right button's release in between neither ends the press
    // nor moves the pointer.
    EXPECT_EQ(after({mouse(SDL_MOUSEBUTTONDOWN, 100, 100), mouse(SDL_MOUSEBUTTONUP, 0, 0, 0, SDL_BUTTON_RIGHT),
                     mouse(SDL_MOUSEMOTION, 200, 300), mouse(SDL_MOUSEBUTTONUP, 200, 300)}),
              (Log{"down 50,100", "move 100,300", "up 100,300"}));
}

TEST_F(WindowInput, ATouchAndItsEchoAreOnePress) {
    // SDL can send mouse events for a touch, marked SDL_TOUCH_MOUSEID. If they counted, 4,240 or
    // 4,8 would appear in the log beside the finger's 200,240.
    EXPECT_EQ(after({mouse(SDL_MOUSEMOTION, 8, 8, SDL_TOUCH_MOUSEID),
                     mouse(SDL_MOUSEBUTTONDOWN, 8, 8, SDL_TOUCH_MOUSEID), finger(SDL_FINGERDOWN, 5, 0.25),
                     mouse(SDL_MOUSEBUTTONUP, 8, 8, SDL_TOUCH_MOUSEID), finger(SDL_FINGERUP, 5, 0.25)}),
              (Log{"down 200,240", "up 200,240"}));
    // The reverse echo, a finger made from the mouse, is ignored too: it would have logged
    // 400,240.
    EXPECT_EQ(after({finger(SDL_FINGERDOWN, 0, 0.5, SDL_MOUSE_TOUCHID), mouse(SDL_MOUSEBUTTONDOWN, 8, 8)}),
              Log{"down 4,8"});
}

TEST_F(WindowInput, OnlyTheFirstFingerCounts) {
    // Finger 1 holds the pointer until it lifts, so fingers 2 and 3 and the mouse are ignored
    // meanwhile. Finger 2 does not take over afterwards, though it is still down.
    EXPECT_EQ(after({finger(SDL_FINGERDOWN, 1, 0.25), finger(SDL_FINGERDOWN, 2, 0.75), finger(SDL_FINGERMOTION, 2, 0.5),
                     finger(SDL_FINGERDOWN, 3, 0), finger(SDL_FINGERUP, 3, 0), mouse(SDL_MOUSEMOTION, 8, 8),
                     finger(SDL_FINGERMOTION, 1, 0.125), finger(SDL_FINGERUP, 1, 0.125),
                     finger(SDL_FINGERMOTION, 2, 0.75), finger(SDL_FINGERUP, 2, 0.75)}),
              (Log{"down 200,240", "move 100,240", "up 100,240"}));
}

TEST_F(WindowInput, LosingTheWindowCancelsATouchAndFreesThePointer) {
    // Losing focus cancels the press and lets finger 2 start a new one. Minimizing cancels that
    // and deactivates as well, the late lift of finger 2 then does nothing, and the mouse can
    // press again.
    EXPECT_EQ(
        after({finger(SDL_FINGERDOWN, 1, 0), window(SDL_WINDOWEVENT_FOCUS_LOST), finger(SDL_FINGERDOWN, 2, 0.5),
               window(SDL_WINDOWEVENT_MINIMIZED), finger(SDL_FINGERUP, 2, 0.5), mouse(SDL_MOUSEBUTTONDOWN, 8, 8)}),
        (Log{"down 0,240", "cancel", "down 400,240", "cancel", "deactivate", "down 4,8"}));
}

TEST_F(WindowInput, AHeldKeyIsOnePress) {
    std::vector<runtime::Key> keys;
    clip.on_key([&](runtime::Key pressed) { keys.push_back(pressed); });
    // Five events make three keys: the repeated Escape and the letter give nothing, and Escape and
    // the Back key both mean back.
    after({key(SDLK_ESCAPE), key(SDLK_ESCAPE, 1), key(SDLK_a), key(SDLK_AC_BACK), key(SDLK_HOME)});
    EXPECT_EQ(keys, (std::vector{runtime::Key::back, runtime::Key::back, runtime::Key::home}));
}

} // namespace
} // namespace platform
