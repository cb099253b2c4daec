#pragma once

#include <compare>
#include <map>
#include <optional>
#include <vector>

namespace door12 {

/// A place on the sliding board, counted from 1.
struct Cell {
    int row;
    int column;

    auto operator<=>(const Cell&) const = default;
};

/// The rules of the sliding puzzle. Four rows of five cells each want one kind of tile, in any order. A pocket under
/// the middle of the last row gives the tiles room to move, and wants none. Tiles count from 1, five to a kind.
class TileBoard {
public:
    static constexpr int rows = 4;
    static constexpr int columns = 5;
    static constexpr int tiles = rows * columns;
    static constexpr Cell pocket{5, 3};

    static std::vector<Cell> cells();

    void put(int tile, Cell cell) { places_[tile] = cell; }
    /// Moves a tile into a free neighbouring cell and says which, if it has one.
    std::optional<Cell> slide(int tile);
    bool solved() const;

private:
    bool is_free(Cell cell) const;

    std::map<int, Cell> places_;
};

} // namespace door12
