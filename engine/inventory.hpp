#pragma once

#include "engine/level.hpp"

namespace engine {

/// Shows the held lists in `panel_mc`, and pages through them. The slots and the icons lie on one shelf that slides
/// as a whole, so no page move can part an icon from its slot; only a lifted icon leaves the shelf.
class Inventory {
public:
    Inventory(Clip& gameMc, const Level& level, HeldLists& held, runtime::System& system);

    Clip& panel() const { return panel_; }
    Clip& icon(int object) const { return *icons_.at(object - 1).clip; }
    /// Where the slot of a held object is on the stage.
    runtime::Point slot_point(int object) const;

    /// Puts it into its slot at once.
    void add(int object);
    /// The icons below it move up.
    void use_up(int object);
    /// Holds it from now on, but shows and counts it only on `arrive`.
    void expect(int object);
    void arrive(int object);
    /// Hides the icon of the item whose window is open; 0 for none.
    void set_examined(int object);

    /// The object that hangs on the pointer; 0 for none.
    int lifted() const { return lifted_; }
    void lift(int object);
    void put_back();

private:
    struct Icon {
        Clip* clip;
        Clip* home;
        int depth;
        runtime::Point offset; ///< Where it is drawn, from the middle of a slot.
    };

    void move_page(int step);
    void tweenff();
    void show_page_buttons();
    void place(int object);
    runtime::Point resting_point(int object) const;
    void redraw();

    Clip& panel_;
    Clip& shelf_;
    Clip& pre_mc_;
    Clip& nex_mc_;
    const Level& level_;
    HeldLists& held_;
    runtime::System& system_;
    std::vector<Icon> icons_;
    std::set<int> in_flight_;
    int examined_ = 0;
    int lifted_ = 0;
    int dy_ = 0;              ///< How far the shelf has slid: 0 on the first page.
    bool panelMoved_ = false; ///< A page move is under way.
};

} // namespace engine
