/*
 * Finds the clip under a point, and turns the pointer's moves into presses, clicks and drags. The
 * search goes down the tree, taking the point into each clip's own units on the way. Pointer holds
 * plain pointers to the pressed and the dragged clip, so forget must be called before a clip is
 * freed.
 */
#include "runtime/pointer.hpp"

#include <ranges>
#include <utility>

namespace runtime {
namespace {

/// A point of the parent in the clip's own units, unless the clip is out of sight there.
std::optional<Point> inside(const Clip& clip, Point in_parent) {
    if (!clip.shown()) return std::nullopt;
    const Matrix matrix = clip.pose().matrix;
    if (!matrix.invertible()) return std::nullopt;
    const Point point = matrix.inverse()(in_parent);
    const auto& mask = clip.drawing().mask;
    return mask && !mask->contains(point) ? std::nullopt : std::optional{point};
}

// `point` is in the clip's own units, as inside returns it. A hit shape decides alone; without
// one, the children's areas count as well as the clip's own box.
bool covers(const Clip& clip, Point point) {
    if (clip.drawing().hit) return clip.drawing().hit->contains(point);
    for (const auto& child : clip.children())
        if (const auto within = inside(*child, point); within && covers(*child, *within)) return true;
    return clip.drawing().sprite_box.contains(point);
}

/// Runs a copy, since a handler may replace itself.
void run(Action handler) {
    if (handler) handler();
}

} // namespace

Clip* clip_at(Clip& root, Point point) {
    // Input switched off shuts out the whole branch. A childless clip with neither handler nor
    // block cannot be the answer.
    if (!root.input() || (root.children().empty() && !root.has_handler() && !root.drawing().blocks)) return nullptr;
    const auto within = inside(root, point);
    if (!within) return nullptr;
    for (const auto& child : root.children() | std::views::reverse)
        if (Clip* found = clip_at(*child, *within)) return found;
    // Reached when no child answers. A button whose picture is a child without a handler is found
    // here, through covers.
    return (root.has_handler() || root.drawing().blocks) && covers(root, *within) ? &root : nullptr;
}

void Pointer::move(Point to) {
    position_ = to;
    if (dragged_) dragged_->set_position(in_parent_of(*dragged_) + grip_);
}

void Pointer::press() {
    down_ = true;
    pressed_ = clip_at(root_, position_);
    if (pressed_) run(pressed_->press_);
}

void Pointer::release() {
    down_ = false;
    // Cleared before handlers run. A press on one clip and a release over another runs the second
    // one's release, but no click.
    const Clip* pressed = std::exchange(pressed_, nullptr);
    Clip* target = clip_at(root_, position_);
    if (!target) return;
    run(target->release_);
    if (target == pressed && !target->removed()) run(target->click_);
}

void Pointer::cancel() {
    down_ = false;
    pressed_ = nullptr;
    dragged_ = nullptr;
}

void Pointer::start_drag(Clip& clip, Grip grip) {
    // A tween would go on setting the position against the drag.
    clip.stop_tween();
    dragged_ = &clip;
    // With the clip at (30, 40) and the pointer at (25, 38), the grip is (5, 2), so the clip does
    // not jump.
    grip_ = grip == Grip::offset ? clip.position() - in_parent_of(clip) : Point{};
    move(position_);
}

void Pointer::stop_drag(const Clip& clip) {
    if (dragged_ == &clip) dragged_ = nullptr;
}

void Pointer::forget(const Clip& clip) {
    stop_drag(clip);
    if (pressed_ == &clip) pressed_ = nullptr;
}

Point Pointer::in_parent_of(const Clip& clip) const {
    return clip.parent()->to_stage().inverse()(position_);
}

} // namespace runtime
