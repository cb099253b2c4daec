#pragma once

#include "engine/inventory.hpp"
#include "engine/navigation.hpp"

namespace engine {

/// What the player does with held items: drags and drops them by the level's rules, or examines them in a window.
class Hand {
public:
    Hand(Room& room, Inventory& inventory, Navigation& navigation);

    /// Ends a drag, if one is under way, as a miss.
    void let_go();
    /// A lock in a window uses up the item that opens that window. So once the window is closed or the game has
    /// stopped, what the player left in the lock is out of reach, and is given instead.
    void give_rewards_left_behind();

private:
    void obj_drag_fun(int object);
    void stage_reles_fun();
    void close_fun();
    Clip* hit(const DropRule& rule, int object) const;
    bool is_over_its_hot_spot(int object) const;
    void apply(const DropRule& rule, Clip& subject, int object);
    bool lies_in_own_window(const DialLock& lock) const;

    Room& room_;
    Inventory& inventory_;
    Navigation& navigation_;
    const Examinable* zoomMc_ = nullptr; ///< The item whose window is open.
};

} // namespace engine
