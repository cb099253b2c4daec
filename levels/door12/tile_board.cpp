/*
 * Stores one cell per tile and derives the rest: a cell is free when no tile lies on it, so a
 * slide rewrites only the moved tile's entry.
 */
#include "levels/door12/tile_board.hpp"

#include <algorithm>
#include <cstdlib>

namespace door12 {

std::vector<Cell> TileBoard::cells() {
    std::vector<Cell> all;
    for (int row = 1; row <= rows; ++row)
        for (int column = 1; column <= columns; ++column) all.push_back({row, column});
    all.push_back(pocket);
    return all;
}

std::optional<Cell> TileBoard::slide(int tile) {
    Cell& place = places_.at(tile);
    for (const Cell cell : cells()) {
        const bool neighbour = std::abs(cell.row - place.row) + std::abs(cell.column - place.column) == 1;
        if (neighbour && is_free(cell)) return place = cell;
    }
    return std::nullopt;
}

bool TileBoard::solved() const {
    // Tile 5 gives 4 / 5 + 1 = 1 and tile 6 gives 2; tile 20 gives 4, so a tile in the pocket's
    // row 5 never matches.
    const auto kind = [](int tile) { return (tile - 1) / columns + 1; };
    return std::ranges::all_of(places_, [&](const auto& place) { return place.second.row == kind(place.first); });
}

bool TileBoard::is_free(Cell cell) const {
    return std::ranges::none_of(places_, [cell](const auto& place) { return place.second == cell; });
}

} // namespace door12
