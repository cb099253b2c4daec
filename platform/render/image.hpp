#pragma once

#include <cstdint>
#include <memory>

namespace platform {

/// Premultiplied ARGB pixels, row after row. A new image's pixels are not yet set.
struct Image {
    Image(int columns, int rows)
        : width(columns), height(rows), pixels(std::make_unique_for_overwrite<std::uint32_t[]>(size())) {}

    std::size_t size() const { return static_cast<std::size_t>(width) * height; }
    std::uint32_t* row(int y) const { return pixels.get() + static_cast<std::size_t>(y) * width; }

    int width;
    int height;
    std::unique_ptr<std::uint32_t[]> pixels;
};

/// Half as wide and high, each pixel the mean of four.
Image halved(const Image& image);

/// With a white glow inside its edges.
Image with_inner_glow(const Image& image);

} // namespace platform
