#pragma once

// The clip forms that are little more than an opening. Each row of a level's table names a symbol, and `attach` gives
// every new clip of that symbol its behaviour.

#include "engine/forms/opening.hpp"

namespace engine {

/// Carries one object that lies in the open.
struct PickupHolder {
    std::string symbol;
    int object;

    void attach(Clip& clip, Room& room) const;
};

/// A door, drawer or lid that one press opens for good.
struct Door {
    std::string symbol;
    int number; ///< Its flag is `door(number)`.
    Opening opening;

    void attach(Clip& clip, Room& room) const;
};

/// A drop target that plays once its item is dropped on it; also an exit, whose reward is `goes_to("cong")`.
struct Reveal {
    std::string symbol;
    Flag done; ///< As a rule the used flag of the item.
    Opening opening;

    void attach(Clip& clip, Room& room) const;
};

/// Collects the stack group. It has a child `objN` for each piece, which shows once that piece is placed.
struct Board {
    std::string symbol;
    Opening opening;

    void attach(Clip& clip, Room& room) const;
};

/// A film that plays, with input locked, as soon as its view is shown, and wins the level on its last frame.
struct Ending {
    std::string symbol;

    void attach(Clip& clip, Room& room) const;
};

/// A clip of the level's own. It can keep its state with `Clip::keep`, and its solved animation in an `Opening`.
struct Custom {
    std::string symbol;
    std::function<void(Clip&, Room&)> attach;
};

} // namespace engine
