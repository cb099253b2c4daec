/*
 * Keeps the tiles as a permutation indexed by position, which each turn cycles four cells at a
 * time and the solved test checks by quadrant.
 */
#include "levels/door3/tile_grid.hpp"

#include <algorithm>
#include <numeric>

namespace door3 {
namespace {

/// The positions of each block, clockwise.
constexpr std::array<std::array<int, 4>, TileGrid::blocks> setArr{
    {{1, 2, 6, 5}, {3, 4, 8, 7}, {9, 10, 14, 13}, {11, 12, 16, 15}, {6, 7, 11, 10}}};
/// The quadrant that each position lies in.
constexpr std::array<int, TileGrid::tiles> aansArr{0, 0, 1, 1, 0, 0, 1, 1, 2, 2, 3, 3, 2, 2, 3, 3};
/// The quadrant that each tile belongs in.
constexpr std::array<int, TileGrid::tiles> ansArr{3, 2, 0, 1, 1, 0, 3, 2, 1, 2, 0, 2, 3, 0, 3, 1};

} // namespace

TileGrid::TileGrid() {
    std::iota(tile_on_.begin(), tile_on_.end(), 1);
}

std::array<int, 4> TileGrid::turn(int block) {
    const auto& positions = setArr.at(block - 1);
    std::array<int, 4> moved{};
    // Copied out first, because the loop below overwrites these same four cells.
    std::ranges::transform(positions, moved.begin(), [this](int position) { return tile_on_[position - 1]; });
    // On a fresh grid, block 1 sends tile 1 to position 2, 2 to 6, 6 to 5 and 5 to 1.
    for (std::size_t i = 0; i < moved.size(); ++i) tile_on_[positions[(i + 1) % positions.size()] - 1] = moved[i];
    return moved;
}

int TileGrid::position_of(int tile) const {
    return static_cast<int>(std::ranges::find(tile_on_, tile) - tile_on_.begin()) + 1;
}

bool TileGrid::solved() const {
    // Order within a quadrant is free: tile 1 fits on position 11, 12, 15 or 16.
    return std::ranges::equal(tile_on_, aansArr, [](int tile, int quadrant) { return ansArr[tile - 1] == quadrant; });
}

} // namespace door3
