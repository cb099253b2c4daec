#include "levels/door1/mechanisms.hpp"

#include "engine/room.hpp"

namespace door1 {
using namespace engine;

namespace {

/// Gives the clip its press, which steps it on; reaching `wraps_at` takes it back to the first frame.
void step_round(Clip& clip, int wraps_at, const std::function<void()>& press) {
    clip.set_hand_cursor(true);
    clip.on_press(press);
    clip.on_frame(wraps_at, [&clip] { clip.goto_and_stop(1); });
}

} // namespace

void attach_ladder(Clip& ladder, Room& room) {
    constexpr int raised = 4;
    Opening{.to = raised, .input = Input::free, .reward = sets(ladder_raised)}.attach(ladder, room, {ladder_raised});
    const auto lad_fun1 = [&ladder] { ladder.next_frame(); }; // A press draws out one more length.
    step_round(ladder, raised + 1, lad_fun1);
}

void attach_pot(Clip& pot, Room& room) {
    constexpr int hinge_oiled = 15;
    const Opening pouring{.input = Input::free};
    pouring.attach(pot, room, {glass_open});
    pot.on_frame(hinge_oiled, [&room] { room.set(glass_open); });
    pot.set_hand_cursor(true);
    // A press pours, once the ladder is up; after the hinge is oiled it only skips to the end.
    const auto pot_fun1 = [&pot, &room, pouring] {
        if (room.has(glass_open))
            pot.goto_and_stop(pouring.to);
        else if (room.has(ladder_raised))
            pouring.start(pot);
    };
    pot.on_press(pot_fun1);
}

void attach_settling_hands(Clip& hands, Room& room) {
    Opening{.to = hands.frames(), .input = Input::free}.attach(hands, room, {}, [&hands] { hands.play(); });
}

void attach_wheel(Clip& wheel, Room& room) {
    constexpr int over_the_hole = 20;
    constexpr int full_circle = 30;
    const auto wheel_fun1 = [&wheel] { wheel.next_frame(); }; // A press carries the ball one step.
    step_round(wheel, full_circle, wheel_fun1);
    wheel.on_frame(over_the_hole, [&wheel, &room] {
        if (!room.has_all({plate_rubbed, code_accepted})) return;
        wheel.goto_and_stop("end");
        wheel["ball"].goto_and_stop(2);
        room.gameMc().goto_and_stop("s2");
    });
}

} // namespace door1
