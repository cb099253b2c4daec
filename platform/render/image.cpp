#include "platform/render/image.hpp"

#include <sys/mman.h>

#include <algorithm>
#include <vector>

namespace platform {
namespace {

constexpr int glow_radius = 9;

/// From this size on, pixels come straight from the system. On the heap, views coming and going would leave holes
/// that are never given back.
constexpr std::size_t least_mapped = 128U << 10U;
/// Where the system offers such large pages, filling a new picture takes a few faults instead of a thousand.
constexpr std::size_t large_page = 2U << 20U;
constexpr std::size_t small_page = 64U << 10U; // A multiple of every page size in use.

std::size_t rounded_up(std::size_t bytes, std::size_t unit) {
    return (bytes + unit - 1) / unit * unit;
}

std::uint32_t* allocate(std::size_t bytes) {
    if (bytes < least_mapped) return new std::uint32_t[bytes / sizeof(std::uint32_t)];
    const std::size_t length = rounded_up(bytes, small_page);
    void* mapped = mmap(nullptr, length + large_page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto address = reinterpret_cast<std::uintptr_t>(mapped);
    const std::size_t lead = rounded_up(address, large_page) - address;
    char* start = static_cast<char*>(mapped) + lead;
    if (lead > 0) munmap(mapped, lead);
    munmap(start + length, large_page - lead);
    madvise(start, length, MADV_HUGEPAGE);
    return reinterpret_cast<std::uint32_t*>(start);
}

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

Image::Image(int columns, int rows)
    : width(columns), height(rows),
      pixels(allocate(size() * sizeof(std::uint32_t)), Release{size() * sizeof(std::uint32_t)}) {}

void Image::Release::operator()(std::uint32_t* memory) const {
    if (bytes < least_mapped)
        delete[] memory;
    else
        munmap(memory, rounded_up(bytes, small_page));
}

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
