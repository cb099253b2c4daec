#pragma once

#include <cstdint>
#include <memory>

namespace platform {

/// Premultiplied ARGB pixels, row after row. A new image's pixels are not yet set.
struct Image {
    /// Gives back memory of this many bytes.
    struct Release {
        void operator()(std::uint32_t* memory) const;
        std::size_t bytes;
    };

    Image(int columns, int rows);

    std::size_t size() const { return static_cast<std::size_t>(width) * height; }
    std::uint32_t* row(int y) const { return pixels.get() + static_cast<std::size_t>(y) * width; }

    int width;
    int height;
    std::unique_ptr<std::uint32_t[], Release> pixels;
};

/// Half as wide and high, each pixel the mean of four.
Image halved(const Image& image);

/// With a white glow inside its edges.
Image with_inner_glow(const Image& image);

} // namespace platform
