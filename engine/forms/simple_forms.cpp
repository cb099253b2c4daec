/*
 * Builds the simpler forms on Opening::attach, giving it the flags that mean the clip is done and,
 * where needed, what to do while it waits.
 */
#include "engine/forms/simple_forms.hpp"

#include "engine/room.hpp"

namespace engine {

void PickupHolder::attach(Clip& clip, Room& room) const {
    room.add_obj_fun(clip.child("obj_mc", object));
}

void Door::attach(Clip& clip, Room& room) const {
    const auto door_fun1 = [this, &clip, &room] {
        room.playSound("slider");
        // Removes the handler, so further presses cannot restart the animation.
        clip.on_press({});
        room.set(door(number));
        opening.start(clip);
    };
    const auto door_open_fun = [&clip, door_fun1] {
        clip.set_hand_cursor(true);
        clip.on_press(door_fun1);
    };
    opening.attach(clip, room, {door(number)}, door_open_fun);
}

void Reveal::attach(Clip& clip, Room& room) const {
    opening.attach(clip, room, {done});
}

void Board::attach(Clip& clip, Room& room) const {
    const Objects pieces = room.level().stack;
    opening.attach(clip, room, all_used(pieces), [&clip, &room, pieces] {
        // Visibility is worked out from the used flags, so a half-filled board looks the same when
        // the player returns.
        for (int piece = pieces.first; piece <= pieces.last; ++piece)
            clip.child("obj", piece).set_visible(room.has(h(piece)));
    });
}

void Ending::attach(Clip& clip, Room& room) const {
    // A temporary is enough here, because Opening::attach copies what its scripts need.
    Opening{.to = clip.frames(), .reward = goes_to("cong")}.attach(clip, room, {}, [&clip] { clip.play(); });
}

} // namespace engine
