#pragma once

#include "platform/render/image.hpp"
#include "runtime/geometry.hpp"

#include <span>

namespace platform {

/// An image in its place on the canvas.
struct Placed {
    std::shared_ptr<Image> image;
    runtime::Matrix matrix; ///< From its pixels to the canvas's.
    runtime::Rect box;      ///< The whole pixels that it touches.
    double alpha = 1;
    bool hides = false; ///< Nothing beneath its box shows through.
};

inline bool is_upright(const runtime::Matrix& matrix) {
    return matrix.b == 0 && matrix.c == 0;
}

/// Paints one area of the canvas, from back to front. Areas that do not overlap can be painted at the same time.
void composite(std::span<const Placed> layers, const runtime::Rect& area, Image& canvas);

} // namespace platform
