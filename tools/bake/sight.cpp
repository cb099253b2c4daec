#include "tools/bake/sight.hpp"

#include <algorithm>

namespace bake {
namespace {

/// How far a loose clip may reach from its origin, in stage units.
constexpr double loose_reach = 1600;

/// A thing that grows from nothing would need all the plane; so early on, nobody sees what it lacks.
constexpr double least_share_of_size = 1.0 / 6;

} // namespace

Sight Sight::of(const runtime::Drawing& child, int frames) const {
    std::vector<runtime::Matrix> poses;
    for (int frame = 1; frame <= (child.motion.tracks.empty() ? 1 : frames); ++frame) {
        if (!child.motion.tracks.empty() && !child.is_on(frame)) continue;
        // It moves on during its last frame too.
        for (const int moment : {frame, frame + 1})
            if (const auto pose = child.matrix * child.motion.at(moment).matrix; pose.invertible())
                poses.push_back(pose);
    }
    Sight sight{.region = {}, .stretch = stretch, .detail = detail, .loose = loose};
    if (poses.empty()) return sight;

    const double largest = std::ranges::max(poses, {}, &runtime::Matrix::stretch).stretch();
    sight.stretch *= largest;
    for (const runtime::Matrix& pose : poses)
        if (pose.stretch() >= largest * least_share_of_size) sight.region = sight.region.joined(pose.inverse()(region));

    // A thing that is squashed flat on its way, such as a door that swings, also sees far more than it draws.
    const runtime::Rect around_origin = runtime::Rect{}.grown(loose_reach / sight.stretch);
    const runtime::Rect at_rest = child.matrix.invertible() ? child.matrix.inverse()(region) : around_origin;
    sight.region = loose ? around_origin : sight.region.intersection(at_rest.grown(3 * loose_reach / sight.stretch));
    if (child.mask) {
        sight.region = loose ? *child.mask : sight.region.intersection(*child.mask);
        sight.loose = false;
    }
    return sight;
}

} // namespace bake
