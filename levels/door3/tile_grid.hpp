#pragma once

#include <array>

namespace door3 {

/// The rules of the turning tiles. Sixteen tiles lie on four rows of four, and five blocks of 2×2 can be turned: the
/// quadrants, and the centre. Tiles, positions and blocks count from 1, and tile K starts on position K.
class TileGrid {
public:
    static constexpr int tiles = 16;
    static constexpr int blocks = 5;

    TileGrid();

    /// Gives a block a quarter turn clockwise, and returns the tiles that moved.
    std::array<int, 4> turn(int block);
    int position_of(int tile) const;
    /// Whether every tile lies in the quadrant of its pattern.
    bool solved() const;

private:
    std::array<int, tiles> tile_on_; ///< By position.
};

} // namespace door3
