/*
 * Works out where a clip stands and what box it covers. A pose maps a clip's own units to its
 * parent's, so multiplying poses up to the root leads to the stage. Both kinds of bounds share one
 * walk down the children, which carries that product along.
 */
#include "runtime/clip.hpp"

namespace runtime {
namespace {

enum class HitAreas { count, ignore };

Rect box_of(const Clip& clip, const Matrix& to_stage, HitAreas hit_areas) {
    const Drawing& drawing = clip.drawing();
    // A hit area stands for the whole clip: children and mask no longer count.
    if (drawing.hit && hit_areas == HitAreas::count) return to_stage(*drawing.hit);
    Rect box = to_stage(drawing.sprite_box);
    for (const auto& child : clip.children())
        if (child->shown()) box = box.joined(box_of(*child, to_stage * child->pose().matrix, hit_areas));
    return drawing.mask ? box.intersection(to_stage(*drawing.mask)) : box;
}

} // namespace

bool Clip::shown() const {
    return visible_ && is_met(drawing_.when, [this](std::string_view flag) { return script_->flag(flag); });
}

Pose Clip::pose() const {
    Pose pose{Matrix::translation(position_), alpha_};
    if (rotation_ != 0) pose.matrix = pose.matrix * Matrix::rotation(rotation_);
    pose.matrix = pose.matrix * shape_ * Matrix::scaling(scale_, scale_);
    if (!timeline_ || drawing_.motion.tracks.empty()) return pose;
    const Pose keyed = drawing_.motion.at(timeline_->playhead());
    // Keyed motion acts inside the clip's own placing, so moving the clip does not disturb it.
    return {pose.matrix * keyed.matrix, pose.alpha * keyed.alpha};
}

Matrix Clip::to_stage() const {
    return parent_ ? parent_->to_stage() * pose().matrix : pose().matrix;
}

Rect Clip::bounds() const {
    return box_of(*this, to_stage(), HitAreas::count);
}

Rect Clip::picture_bounds() const {
    return box_of(*this, to_stage(), HitAreas::ignore);
}

} // namespace runtime
