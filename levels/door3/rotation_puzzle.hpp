#pragma once

#include "engine/forms/opening.hpp"

namespace door3 {

/// A `TileGrid` on the stage, with the tiles `b1` to `b16` and the turn buttons `c1` to `c5`. Until it is solved, it
/// starts afresh each time it is shown.
struct RotationPuzzle {
    engine::Flag solved;
    engine::Opening opening;

    void operator()(engine::Clip& clip, engine::Room& room) const;
};

} // namespace door3
