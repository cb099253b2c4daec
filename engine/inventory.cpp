/*
 * Shows the held objects as icons in numbered slots on one sliding shelf, and moves the icons as
 * objects are taken, lifted, put back and used up. Which object has which slot is for the held
 * lists to say; what is kept here is only the state of the display: objects in flight, the lifted
 * one, the examined one and the slide of the shelf. A change first updates that state, then places
 * icons, then calls `redraw`, which works out afresh what is visible. Positions of icons and slots
 * are in shelf coordinates, while the page buttons compare points on the stage.
 */
#include "engine/inventory.hpp"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr int totalBox = 55;             ///< Slots.
constexpr int panel_gap = 270;           ///< One page.
// 9 * 270 = 2430, so `dy_` runs from 0 down to -2430 in ten pages.
constexpr int total_gap = 9 * panel_gap; ///< From the first page to the last.

} // namespace

Inventory::Inventory(Clip& gameMc, const Level& level, HeldLists& held, runtime::System& system)
    : panel_(gameMc["panel_mc"]), shelf_(*panel_["ref1"].parent()), pre_mc_(gameMc["pre_mc"]),
      nex_mc_(gameMc["nex_mc"]), level_(level), held_(held), system_(system) {
    for (int object = 1; object <= level.totalObject; ++object) {
        Clip& icon = panel_.child("obj", object);
        icon.set_hand_cursor(true);
        // Parent, depth and position are read before `place` moves the icon, since `put_back` and
        // `resting_point` need them as drawn. Object N is at index N - 1.
        icons_.push_back({&icon, icon.parent(), icon.depth(), icon.position()});
        if (held.holds(object)) place(object);
    }
    pre_mc_.on_press([this] { move_page(+panel_gap); });
    nex_mc_.on_press([this] { move_page(-panel_gap); });
    redraw();
}

void Inventory::move_page(int step) {
    // A press during a slide is dropped; `tweenff` lets the next one through.
    if (std::exchange(panelMoved_, true)) return;
    dy_ += step;
    shelf_.tween({.position = runtime::Point{0, static_cast<double>(dy_)}, .duration = 500ms});
    // One millisecond after the slide ends, so that the buttons are worked out with the shelf at
    // rest.
    shelf_.after(501ms, [this] { tweenff(); });
}

/// The end of a page move.
void Inventory::tweenff() {
    system_.log("dy :" + std::to_string(dy_));
    show_page_buttons();
    panelMoved_ = false;
}

void Inventory::show_page_buttons() {
    // `move_page` does not check its range: hiding the button at each end is what keeps `dy_`
    // within it.
    pre_mc_.set_visible(dy_ != 0);
    nex_mc_.set_visible(dy_ != -total_gap);

    // A button is lit while something is held on its side of the page, so that no item seems to have vanished.
    const Clip& window = *shelf_.parent();
    // The mask is brought to stage coordinates, as `slot_point` gives its points there too.
    const runtime::Rect page = window.to_stage()(*window.drawing().mask);
    const auto& slots = held_.slots();
    // The first member of a list stands for its whole slot, which relies on no list being empty.
    pre_mc_["lit"].set_visible(!slots.empty() && slot_point(slots.front().front()).y < page.y);
    nex_mc_["lit"].set_visible(!slots.empty() && slot_point(slots.back().front()).y > page.bottom());
}

runtime::Point Inventory::slot_point(int object) const {
    // A slot number below 1 is taken as 1, so there is a clip to measure even for an object
    // without a slot.
    return panel_.child("ref", std::max(held_.slot_of(object), 1)).to_stage()(runtime::Point{});
}

runtime::Point Inventory::resting_point(int object) const {
    // With a slot at (0, 60) and an offset of (2, -3) the icon rests at (2, 57). The object must
    // have a slot here, as nothing clamps the number.
    return panel_.child("ref", held_.slot_of(object)).position() + icons_[object - 1].offset;
}

void Inventory::place(int object) {
    // A slide still running would carry the icon away from where it is put next.
    icon(object).stop_tween();
    icon(object).set_position(resting_point(object));
}

void Inventory::add(int object) {
    if (held_.holds(object)) return;
    expect(object);
    arrive(object);
}

void Inventory::expect(int object) {
    // The list changes before the icon lands, so a save made during the flight already has the
    // object.
    held_.add(object);
    in_flight_.insert(object);
}

void Inventory::arrive(int object) {
    in_flight_.erase(object);
    // The object may have been used up during its flight, and then it has no slot to go to.
    if (held_.holds(object)) place(object);
    redraw();
}

void Inventory::use_up(int object) {
    // This comes before the removal, because `put_back` places the icon in a slot that the object
    // must still have.
    if (object == lifted_) put_back();
    held_.remove(object);
    // Removal can shift the later slots, so icons that are off their resting point slide there.
    // The lifted one is left to the pointer; `put_back` places it.
    for (const auto& list : held_.slots())
        for (const int other : list)
            if (other != lifted_ && icon(other).position() != resting_point(other))
                icon(other).tween({.position = resting_point(other), .duration = 300ms});
    redraw();
}

void Inventory::set_examined(int object) {
    examined_ = object;
    redraw();
}

void Inventory::lift(int object) {
    lifted_ = object;
    icon(object).move_to(panel_);
    icon(object).start_drag(runtime::Grip::origin);
    redraw();
}

void Inventory::put_back() {
    // Something must be lifted, since 0 has no entry in `icons_`. The icon returns to its home
    // before it is placed, as its resting point is in the coordinates of that parent.
    const int object = std::exchange(lifted_, 0);
    const Icon& dropped = icons_[object - 1];
    dropped.clip->stop_drag();
    dropped.clip->move_to(*dropped.home);
    dropped.clip->set_depth(dropped.depth);
    place(object);
    redraw();
}

/// Of a stack only the member with the highest number shows, since a heap of icons could not be told apart.
void Inventory::redraw() {
    // Slots are in motion during a slide, so the buttons wait for `tweenff`.
    if (!panelMoved_) show_page_buttons();
    // All icons but the lifted one are hidden first; the loop over the slots then brings back at
    // most one for each.
    for (int object = 1; object <= level_.totalObject; ++object) icon(object).set_visible(object == lifted_);
    for (int slot = 1; slot <= totalBox; ++slot) {
        std::vector<int> present = slot <= std::ssize(held_.slots()) ? held_.slots()[slot - 1] : std::vector<int>{};
        // Done before the count, so a stack's number rises when the icon lands. With 3 of 9
        // members arrived, the slot reads 3 and 9.
        std::erase_if(present, [this](int object) { return in_flight_.contains(object); });

        const bool is_stack = !present.empty() && level_.stack.contains(present.front());
        const Clip& ref = panel_.child("ref", slot);
        ref["txt"].set_text(is_stack ? std::to_string(present.size()) : "");
        ref["txt1"].set_text(is_stack ? std::to_string(level_.stack.size()) : "");
        ref["slash"].set_visible(is_stack);

        // Done after the count, so a lifted or examined member still counts though its icon does
        // not show in the slot.
        std::erase_if(present, [this](int object) { return object == lifted_ || object == examined_; });
        ref["lens"].set_visible(!present.empty() &&
                                std::ranges::count(level_.examinables, present.front(), &Examinable::object) > 0);
        if (!present.empty()) icon(std::ranges::max(present)).set_visible(true);
    }
}

} // namespace engine
