#pragma once

#include "runtime/clip.hpp"
#include "timed_level/content.hpp"
#include "timed_level/var.hpp"

namespace timed_level {

using runtime::Clip;

/// What every clip of the level works on: the engine's clip, the tables, the flag store and the tray.
struct Game {
    Clip& gameMc;
    const Content content = lodge();
    Var var{};

    /// Puts an item in its place in the tray.
    void show(const Item& item) const { gameMc[item.held()].set_visible(true); }
    void hide(const Item& item) const { gameMc[item.held()].set_visible(false); }
    /// Lets a tap take the item from `holder`, whose child it is, unless it has been taken before.
    void offer(Clip& holder, const Item& item);

    /// The input lock. Keys still arrive while it is on.
    void mouseDisabledFunc() const { gameMc.set_input(false); }
    void mouseEnabledFunc() const { gameMc.set_input(true); }
};

} // namespace timed_level
