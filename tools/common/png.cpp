/*
 * Packs pixels into three bytes each and lets libpng's simplified API write them as an RGB file.
 */
#include "tools/common/png.hpp"

#include <png.h>

#include <vector>

namespace tools {

void write_png(const std::filesystem::path& file, const std::uint32_t* pixels, int width, int height) {
    std::vector<std::uint8_t> rgb;
    // Widening before the multiplication keeps a large image from overflowing int. The shifts take
    // red, green and blue, and leave out the alpha byte.
    for (const std::uint32_t* pixel = pixels; pixel != pixels + static_cast<std::ptrdiff_t>(width) * height; ++pixel)
        for (const unsigned shift : {16U, 8U, 0U}) rgb.push_back(static_cast<std::uint8_t>(*pixel >> shift));
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGB,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // A stride of 0 tells libpng that the rows follow each other without gaps.
    if (!png_image_write_to_file(&image, file.c_str(), 0, rgb.data(), 0, nullptr))
        throw std::runtime_error("cannot write " + file.string() + ": " + image.message);
}

} // namespace tools
