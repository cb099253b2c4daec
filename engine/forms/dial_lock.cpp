/*
 * Makes the dials of a code lock respond while its clip waits to be opened. A tap goes through
 * fun1, which turns that dial, compares all of them with their targets and, if the gate holds too,
 * marks the lock solved and starts its opening.
 */
#include "engine/forms/dial_lock.hpp"

#include "engine/room.hpp"

namespace engine {
namespace {

bool check_fun(const DialLock& lock, const Clip& clip) {
    for (int dial = 1; dial <= std::ssize(lock.targets); ++dial)
        if (clip.child("b", dial).frame() != lock.targets[dial - 1]) return false;
    return true;
}

/// A tap on a dial.
void fun1(const DialLock& lock, Clip& clip, Clip& dial, Room& room) {
    const bool gate_holds = room.has_all(lock.gate);
    if (lock.taps == Taps::gated && !gate_holds) return;
    if (lock.taps != Taps::silent) room.playSound("button2");
    // Tested after the sound, so the dials of a solved lock may still click but no longer turn.
    if (room.has(lock.solved)) return;
    dial.next_frame();
    room.show(dial.frame() == dial.frames() ? Notice::dial_at_stop : Notice::dial_turned);
    if (!gate_holds || !check_fun(lock, clip)) return;

    room.show(Notice::none);
    if (lock.consumes) room.panel_free_fun(*lock.consumes);
    // Set before the animation starts, so a player who leaves halfway finds the lock open:
    // Opening::attach then goes straight to the last frame.
    room.set(lock.solved);
    lock.opening.start(clip);
}

} // namespace

void DialLock::attach(Clip& clip, Room& room) const {
    opening.attach(clip, room, {solved}, [this, &clip, &room] {
        for (int number = 1; number <= std::ssize(targets); ++number) {
            Clip& dial = clip.child("b", number);
            dial.set_hand_cursor(true);
            dial.on_press([this, &clip, &dial, &room] { fun1(*this, clip, dial, room); });
        }
    });
}

} // namespace engine
