#pragma once

#include "runtime/geometry.hpp"

#include <vector>

namespace runtime {

enum class Ease { linear, in, out, in_out, back, bounce, bounce_in, step };

/// How far a move has come when `time`, from 0 to 1, of its duration has passed.
double eased(Ease ease, double time);

enum class Property { x, y, rotate, scale_x, scale_y, skew_x, skew_y, alpha };

struct Keyframe {
    int frame = 1;
    double value = 0;
    Ease ease = Ease::linear; ///< Shapes the way to this key.
};

struct Track {
    Property property = Property::x;
    std::vector<Keyframe> keys; ///< At least one, in order of frame.
};

struct Pose {
    Matrix matrix;
    double alpha = 1;
};

/// Keyframed motion along a timeline. It can be read between frames, so that it is as smooth as the display.
struct Motion {
    std::vector<Track> tracks;
    Point pivot;

    Pose at(double frame) const;
};

} // namespace runtime
