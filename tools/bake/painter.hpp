#pragma once

#include "runtime/drawing.hpp"

namespace bake {

/// One sprite to paint: the part of some SVG content that lies within a region.
struct Order {
    Order(std::vector<std::string> svg, const runtime::Rect& within, double pixels_per_unit);

    std::vector<std::string> coats;
    double scale;            ///< Pixels to a unit.
    runtime::Rect pixels;    ///< The region, in whole pixels.
    std::uint64_t key;       ///< Equal for orders that give the same picture.
    std::string required_at; ///< The place of a named clip that has nothing else to show, if there is one.
};

/// Gives a drawing that is just the trimmed sprite and its box; it has no sprite if nothing shows.
runtime::Drawing paint(const Order& order);

} // namespace bake
