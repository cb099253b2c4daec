#include "platform/render/image.hpp"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

constexpr int glow_radius = 9;

/// A box blur along the rows, written out as columns; what lies beyond the edges counts as 0.
std::vector<int> blur_and_turn(const std::vector<int>& values, int width, int height) {
    std::vector<int> turned(values.size());
    for (int y = 0; y < height; ++y) {
        const auto at = [&](int x) { return x >= 0 && x < width ? values[y * width + x] : 0; };
        int sum = 0;
        for (int x = -glow_radius; x < width; ++x) {
            sum += at(x + glow_radius) - at(x - glow_radius - 1);
            if (x >= 0) turned[x * height + y] = sum / (2 * glow_radius + 1);
        }
    }
    return turned;
}

} // namespace

Image halved(const Image& image) {
    constexpr std::uint32_t alternate = 0x00ff00ff; // Two channels at a time, with room to add.
    Image half((image.width + 1) / 2, (image.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const std::uint32_t* upper = image.row(2 * y);
        const std::uint32_t* lower = image.row(std::min(2 * y + 1, image.height - 1));
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, image.width - 1);
            std::uint32_t even = 0x00020002, odd = 0x00020002;
            for (const std::uint32_t pixel : {upper[left], upper[right], lower[left], lower[right]}) {
                even += pixel & alternate;
                odd += pixel >> 8U & alternate;
            }
            half.row(y)[x] = (even >> 2U & alternate) | (odd >> 2U & alternate) << 8U;
        }
    }
    return half;
}

Image with_inner_glow(const Image& image) {
    std::vector<int> cover(image.size());
    for (std::size_t index = 0; index < cover.size(); ++index)
        cover[index] = static_cast<int>(image.pixels[index] >> 24U);
    for (int pass = 0; pass < 2; ++pass)
        cover = blur_and_turn(blur_and_turn(cover, image.width, image.height), image.height, image.width);

    Image glowing(image.width, image.height);
    for (std::size_t index = 0; index < cover.size(); ++index) {
        const std::uint32_t pixel = image.pixels[index];
        const std::uint32_t alpha = pixel >> 24U;
        const auto glow = static_cast<std::uint32_t>(std::min(255, (255 - cover[index]) * 5 / 2));
        const auto channel = [&](unsigned shift) {
            return ((pixel >> shift & 255U) * (255 - glow) + alpha * glow) / 255 << shift;
        };
        glowing.pixels[index] = alpha << 24U | channel(16) | channel(8) | channel(0);
    }
    return glowing;
}

} // namespace platform
