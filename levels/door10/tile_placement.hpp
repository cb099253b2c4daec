#pragma once

#include "engine/forms/opening.hpp"

namespace door10 {

/// Loose tiles `b1`, `b2` and so on, which are dragged onto the targets `pic1`, `pic2` and so on. A tile stays where it
/// is put down, as long as that is within the board's child `reach`. It is solved once every tile overlaps its target.
struct TilePlacement {
    int tiles;
    engine::Flag solved;
    engine::Opening opening;

    void operator()(engine::Clip& board, engine::Room& room) const;
};

} // namespace door10
