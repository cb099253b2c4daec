#pragma once

#include "engine/forms/dial_lock.hpp"
#include "engine/forms/keypad.hpp"
#include "engine/forms/simple_forms.hpp"
#include "engine/held_lists.hpp"

namespace engine {

/// An item that opens a window when its icon is pressed, instead of being dragged.
struct Examinable {
    int object;
    std::string window;
    std::vector<Flag> used_up_after; ///< If there are any and all are set, closing the window uses the item up.
};

/// What a drop does, after it has set the object's used flag. A target that is to stop on the next frame is simply
/// one whose opening ends there.
enum class Effect {
    play,        ///< The target plays on from the frame after the required one.
    stack,       ///< The target shows its child `objN`, and plays once all of the stack group is placed.
    child_plays, ///< The target's child named by `subject` plays from frame 2.
    view,        ///< The engine goes to the view named by `subject`.
};

/// A drop hits when the icon overlaps the target in that view while the target shows the required frame.
struct DropRule {
    std::string view;
    Objects objects;
    std::string target;
    Frame frame = 1;
    std::optional<Flag> needs;
    std::string
        state_clip; ///< If given, this clip's frame is tested and the effect is on it; the target is just a box.
    Effect effect = Effect::play;
    std::string subject;
};

/// Entering the view on this frame of the engine sets a clue flag.
struct ViewMark {
    int frame;
    Flag flag;
};

/// Runs on every entry of a view, after its clips have redrawn themselves.
struct ViewHook {
    std::string view;
    std::function<void(Room&)> run;
};

using ClipForm = std::variant<PickupHolder, Door, Reveal, Board, Ending, DialLock, Keypad, Custom>;

/// All that makes one room level, apart from its drawings.
struct Level {
    int totalObject = 0; ///< Its objects are numbered from 1 to this.
    Objects stack;       ///< The objects that share one slot.
    std::vector<Examinable> examinables;
    std::vector<DropRule> drops;
    std::vector<ViewMark> marks;
    std::vector<ViewHook> hooks;
    std::vector<ClipForm> clips; ///< Rows of one symbol are the stages of one clip, in order.
};

/// The used flag of each of the objects.
inline std::vector<Flag> all_used(Objects objects) {
    std::vector<Flag> flags;
    for (int object = objects.first; object <= objects.last; ++object) flags.push_back(h(object));
    return flags;
}

} // namespace engine
