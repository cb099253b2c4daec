#pragma once

#include "timed_level/item.hpp"

#include <optional>

namespace timed_level {

/// A part of a main scene, seen from near. Its back button returns to that main scene.
struct DetailScene {
    std::string label;
    std::string main_scene;
    int hot_spot = 0; ///< The N of the `mvN` that opens it.
    std::optional<Item> pickup{};
    std::string seen{}; ///< The flag that entering it sets, where it shows a clue.
};

/// A scene that a press on a held item opens, from wherever the player is.
struct CloseUp {
    /// What becomes of its items.
    enum class Kind {
        looked_at, ///< The item leaves the tray while it shows, and comes back unless it is spent.
        board,     ///< The items stay in the tray, to be dragged onto its board.
        film,      ///< The item is gone for good, and the scene has no close button.
    };

    std::string label;
    Items items;
    Kind kind = Kind::looked_at;
    std::string seen{};  ///< The flag that entering it sets, where it shows a clue.
    std::string spent{}; ///< The flag after which the item does not come back.
};

/// The clip `door1` of a scene, onto which a set of items is dragged.
struct Board {
    /// What a board with something inside does once it is full.
    struct Prize {
        Item item;
        int frame = 0; ///< The board plays from frame 2 to this one, which offers the item.
    };

    std::string symbol;
    std::string hit_area;
    Items items;
    std::optional<Prize> prize{};
};

/// Wheels that open a box when each stands on its target frame and the whole gate holds.
struct DialLock {
    std::string symbol;
    std::vector<int> targets;
    std::vector<std::string> gate;
    std::string solved;
    Item piece;
    Items uses_up{}; ///< What gave its code, and is of no more use once it is open.
};

/// The tables that say what lies where in the lodge.
struct Content {
    Items invArray; ///< Every held item, in the order of the tray.
    std::vector<DetailScene> details;
    std::vector<CloseUp> close_ups;
    std::vector<Board> boards;
    std::vector<DialLock> locks;
};

Content lodge();

} // namespace timed_level
