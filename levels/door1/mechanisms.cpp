#include "levels/door1/mechanisms.hpp"

#include "engine/room.hpp"

namespace door1 {
using namespace engine;

namespace {

/// Each press steps the clip on by one frame, and reaching `wraps_at` takes it back to the first.
void step_when_pressed(Clip& clip, int wraps_at) {
    clip.set_hand_cursor(true);
    clip.on_press([&clip] { clip.next_frame(); });
    clip.on_frame(wraps_at, [&clip] { clip.goto_and_stop(1); });
}

} // namespace

void attach_ladder(Clip& ladder, Room& room) {
    constexpr int raised = 4;
    Opening{.to = raised, .input = Input::free, .reward = sets(ladder_raised)}.attach(ladder, room, {ladder_raised});
    step_when_pressed(ladder, raised + 1);
}

void attach_pot(Clip& pot, Room& room) {
    constexpr int hinge_oiled = 15;
    const Opening pouring{.input = Input::free};
    pouring.attach(pot, room, {glass_open});
    pot.on_frame(hinge_oiled, [&room] { room.set(glass_open); });
    pot.set_hand_cursor(true);
    pot.on_press([&pot, &room, pouring] {
        if (room.has(glass_open))
            pot.goto_and_stop(pouring.to);
        else if (room.has(ladder_raised))
            pouring.start(pot);
    });
}

void attach_settling_hands(Clip& hands, Room& room) {
    Opening{.to = hands.frames(), .input = Input::free}.attach(hands, room, {}, [&hands] { hands.play(); });
}

void attach_wheel(Clip& wheel, Room& room) {
    constexpr int over_the_hole = 20;
    constexpr int full_circle = 30;
    step_when_pressed(wheel, full_circle);
    wheel.on_frame(over_the_hole, [&wheel, &room] {
        if (!room.has_all({plate_rubbed, code_accepted})) return;
        wheel.goto_and_stop("end");
        wheel["ball"].goto_and_stop(2);
        room.gameMc().goto_and_stop("s2");
    });
}

} // namespace door1
