/*
 * Turns keyframes into a pose for any frame, fractions included. Each track is evaluated on its
 * own and sets one property, and a property without a track stays at rest. Between two keys the
 * value follows the ease of the later one.
 */
#include "runtime/motion.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace runtime {
namespace {

/// A ball dropped from 0 onto 1: four arcs of one parabola, each lower than the last.
double bounce(double time) {
    // 7.5625 is 2.75 squared, so the arcs meet at 1: at time 1/2.75 the first gives 1, and the
    // second 0.25 + 0.75.
    const auto arc = [time](double top, double height) { return 7.5625 * std::pow(time - top / 2.75, 2) + height; };
    if (time < 1 / 2.75) return arc(0, 0);
    if (time < 2 / 2.75) return arc(1.5, 0.75);
    if (time < 2.5 / 2.75) return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}

// Needs at least one key, in rising order of frames. Before the first key and after the last, the
// nearest value holds.
double value_at(const Track& track, double frame) {
    const auto next = std::ranges::find_if(track.keys, [frame](const Keyframe& key) { return key.frame > frame; });
    if (next == track.keys.begin()) return next->value;
    const Keyframe& last = *std::prev(next);
    if (next == track.keys.end()) return last.value;
    // With keys at 10 and 20, frame 12.5 is at time 0.25, which Ease::in turns into 0.0625.
    return std::lerp(last.value, next->value, eased(next->ease, (frame - last.frame) / (next->frame - last.frame)));
}

} // namespace

double eased(Ease ease, double time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    const double left = 1 - time;
    switch (ease) {
    case Ease::linear: return time;
    case Ease::in: return time * time;
    case Ease::out: return 1 - left * left;
    case Ease::in_out: return time * time * (3 - 2 * time);
    // Overshoots on the way: time 0.5 gives about 1.088, so alpha needs the clamp in Motion::at().
    case Ease::back: return 1 - left * left * (2.70158 * left - 1.70158);
    case Ease::bounce: return bounce(time);
    case Ease::bounce_in: return 1 - bounce(left);
    case Ease::step: return 0;
    }
    return time;
}

Pose Motion::at(double frame) const {
    if (tracks.empty()) return {};
    std::array<double, 8> values{0, 0, 0, 1, 1, 0, 0, 1}; // At rest, in the order of Property.
    for (const Track& track : tracks) values.at(static_cast<std::size_t>(track.property)) = value_at(track, frame);
    const auto [x, y, rotate, scale_x, scale_y, skew_x, skew_y, alpha] = values;
    return {Matrix::translation(pivot + Point{x, y}) * Matrix::rotation(rotate) * Matrix::skew(skew_x, skew_y) *
                Matrix::scaling(scale_x, scale_y) * Matrix::translation(Point{} - pivot),
            std::clamp(alpha, 0.0, 1.0)};
}

} // namespace runtime
