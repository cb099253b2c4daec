#pragma once

#include "engine/flags.hpp"
#include "runtime/clip.hpp"

namespace engine {

using runtime::Clip;
using runtime::Frame;

class Room;

/// What a clip gives when it comes to rest. It gives it again on every later showing, which changes nothing once the
/// player has it; so nothing is lost when a view is left, or the game stopped, in the middle of an animation.
struct Reward {
    std::vector<int> objects; ///< Offers its children `obj_mcN`.
    std::optional<Flag> flag;
    std::optional<int> returned; ///< Puts this object straight into the inventory, unless it has been there.
    std::string view;            ///< Sends the engine to this label.
};

template <class... Numbers>
Reward offers(Numbers... objects) {
    return {.objects = {objects...}};
}
inline Reward sets(Flag flag) {
    return {.flag = flag};
}
inline Reward goes_to(std::string label) {
    return {.view = std::move(label)};
}

enum class Input { locked, free };

/// One stage of a clip: it waits on `from`, plays to `to`, and gives its reward there. Locked input goes off on the
/// frame after `from` and comes back on the frame before `to`.
struct Opening {
    Frame from = 1;
    Frame to = "end";
    Input input = Input::locked;
    Reward reward;

    /// Gives the clip this stage's frame scripts. On `from` it stops, and goes straight to `to` if all of `done` are
    /// set; otherwise `wait` runs, to wire whatever starts it. With no flags in `done` it always waits.
    void attach(Clip& clip, Room& room, std::vector<Flag> done, runtime::Action wait = {}) const;
    /// Plays the animation.
    void start(Clip& clip) const { clip.goto_and_play(clip.frame_of(from) + 1); }
};

} // namespace engine
