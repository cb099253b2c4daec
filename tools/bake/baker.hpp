#pragma once

#include "runtime/drawing.hpp"

#include <filesystem>

namespace bake {

/// Where painted sprites are kept between runs, by the digest of what they show. It can be deleted at any time.
std::filesystem::path default_cache();

/// Bakes an SVG file, painting on every core whatever the cache does not hold. Throws if the drawing is refused.
runtime::Drawing bake(const std::filesystem::path& file, const std::filesystem::path& cache);

/// Writes a pack so that no reader ever sees half of it.
void write_pack(const runtime::Drawing& drawing, const std::filesystem::path& file);

} // namespace bake
