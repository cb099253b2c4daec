#include "levels/door5/valves.hpp"

#include "engine/room.hpp"
#include "levels/door5/valve_order.hpp"

namespace door5 {
namespace {

using engine::Clip;
using engine::Room;

constexpr std::array valve_names{"one", "two", "three", "four", "five"};
constexpr int open_frame = 2;

/// Makes a control go round: its last frame is never shown, and leads back to the first.
void make_endless(Clip& control) {
    control.on_frame(control.frames(), [&control] { control.goto_and_stop(1); });
}

void wire(const Valves& valves, Clip& clip, Room& room) {
    Clip& adju = clip["adju"];
    make_endless(adju);
    adju.on_press([&adju, &room] {
        room.playSound("button2");
        adju.next_frame();
    });

    auto& order = clip.keep<ValveOrder>();
    for (int number = 1; number <= std::ssize(valve_names); ++number) {
        Clip& valve = clip[valve_names[number - 1]];
        make_endless(valve);
        valve.on_press([&valves, &clip, &room, &adju, &order, &valve, number] {
            room.playSound("button2");
            if (adju.frame() != number) return;
            // A valve that turns sounds louder than one that will not.
            room.playSound("button2");
            valve.next_frame();
            if (valve.frame() == open_frame) order.opened(number);
            if (!order.complete()) return;
            // The controls exist on the first frame only, so the panel cannot be solved twice.
            room.set(valves.solved);
            valves.opening.start(clip);
        });
    }
}

} // namespace

void Valves::operator()(Clip& clip, Room& room) const {
    opening.attach(clip, room, {solved}, [this, &clip, &room] {
        if (room.has(gate)) wire(*this, clip, room);
    });
}

} // namespace door5
