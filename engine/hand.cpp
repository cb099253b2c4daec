/*
 * Turns presses and releases into moves of held items. A press on an icon lifts the item or opens
 * its window; a release looks up a drop rule for the current view, tests whether the item meets
 * it, and then either uses the item up and applies the effect or puts it back. The inventory knows
 * which item is lifted, and zoomMc_ which one is being examined. Closing a window settles what was
 * left inside before the view changes.
 */
#include "engine/hand.hpp"

#include "engine/room.hpp"

#include <algorithm>
#include <utility>

namespace engine {

Hand::Hand(Room& room, Inventory& inventory, Navigation& navigation)
    : room_(room), inventory_(inventory), navigation_(navigation) {
    for (int object = 1; object <= room.level().totalObject; ++object)
        inventory.icon(object).on_press([this, object] { obj_drag_fun(object); });
    inventory.panel().listen(runtime::StageEvent::release, [this] { stage_reles_fun(); });
    inventory.panel().listen(runtime::StageEvent::cancel, [this] { let_go(); });
    room.gameMc()["close_btn"].on_press([this] { close_fun(); });
}

/// A press on an icon.
void Hand::obj_drag_fun(int object) {
    room_.playSound("drag");
    const auto& examinables = room_.level().examinables;
    const auto examinable = std::ranges::find(examinables, object, &Examinable::object);
    // While a window is open even an examinable item is lifted, so that it can be dropped on
    // something in there.
    if (examinable == examinables.end() || navigation_.innerWindow()) return inventory_.lift(object);
    // Points into the level's own list, which must stay in place while the window is open.
    zoomMc_ = &*examinable;
    inventory_.set_examined(object);
    room_.gameMc().goto_and_stop(examinable->window);
}

/// A release anywhere.
void Hand::stage_reles_fun() {
    const int object = inventory_.lifted();
    // Releases arrive without a drag too; 0 means that nothing is lifted.
    if (object == 0) return;
    const auto& rules = room_.level().drops;
    // The first rule for this view and object decides. If the drop does not meet it, a later rule
    // for the same pair is not tried.
    const auto rule = std::ranges::find_if(rules, [&](const DropRule& each) {
        return each.view == room_.gameMc().label() && each.objects.contains(object);
    });
    Clip* subject = rule == rules.end() ? nullptr : hit(*rule, object);
    room_.show(!subject && is_over_its_hot_spot(object) ? Notice::out_of_reach : Notice::none);
    if (!subject) return let_go();

    // The item goes first, since the effect may change the view or even win the level.
    room_.set(h(object));
    room_.playSound("drop");
    inventory_.use_up(object);
    apply(*rule, *subject, object);
}

/// Whether the player has found the right place, but from the room instead of its close-up.
bool Hand::is_over_its_hot_spot(int object) const {
    return std::ranges::any_of(room_.level().drops, [&](const DropRule& rule) {
        // The view's name without its first character picks the hot spot: a rule for "x7" looks
        // for "pMc7". The name must not be empty, or substr would throw.
        const Clip* hot_spot = room_.gameMc().find("pMc" + rule.view.substr(1));
        return rule.objects.contains(object) && hot_spot && inventory_.icon(object).overlaps(*hot_spot);
    });
}

void Hand::let_go() {
    // Without a drag there is neither a sound nor a change, so this can be called at any time.
    if (inventory_.lifted() == 0) return;
    room_.playSound("dropfail");
    inventory_.put_back();
}

/// The clip on which the rule acts, if the drop meets it.
Clip* Hand::hit(const DropRule& rule, int object) const {
    Clip& target = room_.gameMc()[rule.target];
    // The item has to touch the target, but the frame is checked on the state clip if the rule
    // names one, and the effect then acts on that clip.
    Clip& subject = rule.state_clip.empty() ? target : room_.gameMc()[rule.state_clip];
    const bool met = inventory_.icon(object).overlaps(target) && subject.frame() == subject.frame_of(rule.frame) &&
                     (!rule.needs || room_.has(*rule.needs));
    return met ? &subject : nullptr;
}

void Hand::apply(const DropRule& rule, Clip& subject, int object) {
    switch (rule.effect) {
    // Starts one frame on, since an Opening stops its clip on the waiting frame: a clip resting on
    // 5 plays from 6.
    case Effect::play: return subject.goto_and_play(subject.frame() + 1);
    case Effect::child_plays: return subject[rule.subject].goto_and_play(2);
    case Effect::view: return room_.gameMc().goto_and_stop(rule.subject);
    case Effect::stack:
        subject.child("obj", object).set_visible(true);
        // The release has already set this piece's used flag, so the last piece counts itself and
        // starts the clip.
        if (room_.has_all(all_used(rule.objects))) subject.goto_and_play(2);
    }
}

void Hand::close_fun() {
    const Examinable* item = std::exchange(zoomMc_, nullptr);
    if (!item) return;
    // An empty list would count as fulfilled, so it is ruled out first; otherwise closing the
    // window would use up every item without conditions.
    if (!item->used_up_after.empty() && room_.has_all(item->used_up_after)) inventory_.use_up(item->object);
    inventory_.set_examined(0);
    give_rewards_left_behind();
    navigation_.leave_window();
}

void Hand::give_rewards_left_behind() {
    for (const ClipForm& form : room_.level().clips) {
        const auto* lock = std::get_if<DialLock>(&form);
        if (!lock || !room_.has(lock->solved) || !lies_in_own_window(*lock)) continue;
        const Reward& reward = lock->opening.reward;
        if (reward.flag) room_.set(*reward.flag);
        for (const int object : reward.objects) {
            // Objects already taken are passed over: if a lock offers 4 and 5 and t(4) is set,
            // only 5 is given.
            if (room_.has(t(object))) continue;
            room_.set(t(object));
            inventory_.add(object);
        }
    }
}

bool Hand::lies_in_own_window(const DialLock& lock) const {
    const Clip& gameMc = room_.gameMc();
    return std::ranges::any_of(room_.level().examinables, [&](const Examinable& item) {
        // A lock that consumes nothing has no value here and so equals no object. Otherwise the
        // window of the consumed item must contain the lock's symbol.
        return item.object == lock.consumes && gameMc.drawing().holds(lock.symbol, gameMc.frame_of(item.window));
    });
}

} // namespace engine
