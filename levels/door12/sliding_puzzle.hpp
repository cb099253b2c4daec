#pragma once

#include "engine/forms/opening.hpp"

namespace door12 {

/// The clip of a `TileBoard`, with the tiles `b1` to `b20` and the cells `m11` to `m53`, named by row and column. The
/// drawing says where the tiles start, and an unsolved board starts over on every showing. A tap slides a tile, and
/// the board takes no other tap until it has arrived.
struct SlidingPuzzle {
    engine::Flag solved;
    engine::Opening opening;

    void operator()(engine::Clip& clip, engine::Room& room) const;
};

} // namespace door12
