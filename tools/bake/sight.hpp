#pragma once

#include "runtime/drawing.hpp"

namespace bake {

/// How much of a clip can ever be seen, and how large. Sprites are baked for just that.
struct Sight {
    runtime::Rect region = runtime::stage_area; ///< In the clip's own units.
    double stretch = 1;                         ///< Stage units to one of its own, at its largest.
    double detail = 1;
    bool loose = false;

    /// The sight of a child, through all of its motion along a timeline of that many frames.
    Sight of(const runtime::Drawing& child, int frames) const;
    double pixels_per_unit() const { return 2 * stretch * detail; }
};

} // namespace bake
