/*
 * Makes the keys of a code lock edit and test the text of its entry. Digits append, BNX clears,
 * and ok compares the whole text with the code, then sets the solved flag and starts the opening.
 */
#include "engine/forms/keypad.hpp"

#include "engine/room.hpp"

namespace engine {
namespace {

/// Wires a key, if the current frame has it, to act on the entry, if that is still there by then.
void wire(Clip& clip, const std::string& name, Room& room, const std::function<void(Clip& entry)>& action) {
    Clip* key = clip.find(name);
    if (!key) return;
    key->set_hand_cursor(name == "ok");
    key->on_click([&clip, &room, action] {
        room.playSound("button2");
        if (Clip* entry = clip.find("Txt1")) action(*entry);
    });
}

} // namespace

void Keypad::attach(Clip& clip, Room& room) const {
    const auto wire_ok = [this, &clip, &room] {
        wire(clip, "ok", room, [this, &clip, &room](Clip& entry) {
            // The right code without the gate gets the same answer as a wrong one.
            if (!room.has(gate) || entry.text() != code) {
                entry.set_text(mismatch == Mismatch::shows_error ? "error" : "");
            } else if (!room.has(solved)) {
                // The ok key also works on the last frame, so the solved test keeps a repeated
                // right code from playing the opening again.
                room.set(solved);
                opening.start(clip);
            }
        });
    };
    opening.attach(clip, room, {solved}, [&clip, &room, wire_ok] {
        for (char digit = '0'; digit <= '9'; ++digit)
            wire(clip, std::string("BN") + digit, room, [digit](Clip& entry) { entry.set_text(entry.text() + digit); });
        wire(clip, "BNX", room, [](Clip& entry) { entry.set_text(""); });
        wire_ok();
    });
    // A solved lock goes straight to this frame without running the waiting action above, so ok is
    // wired here as well.
    clip.on_frame(opening.to, wire_ok);
}

} // namespace engine
