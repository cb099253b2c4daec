#pragma once

#include <cstdint>
#include <filesystem>

namespace tools {

/// Writes opaque ARGB pixels, row after row. Throws if it cannot.
void write_png(const std::filesystem::path& file, const std::uint32_t* pixels, int width, int height);

} // namespace tools
