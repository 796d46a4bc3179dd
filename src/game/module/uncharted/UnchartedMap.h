#pragma once
// The uncharted background map: the 100 x 100 pixel tiles of the 27 x 27 chart that a sea's area
// covers ("uncharted_27X27_map_r" + tile row + "_c" + tile column, counted from 1, as jpg under
// the uncharted pictures), one GameLoader per tile at (column x 100, row x 100).
//
// SetUnchartedMap(row, col, rows, cols, angle, sideLength, mapMaxRow): lowers row while the sea's
// bottom corner would lie below tile row 7 (the grid's mask applies the same rule), then loads
// tile rows from the top corner's to the bottom corner's and tile columns from the left corner's
// to the right corner's. Tile indices are clamped to the chart (0 .. mapMaxRow - 1), so a lowered
// row never asks for a tile outside it. A tile whose picture did not load is not asked for again
// in the run (its failure is logged once), and it leaves its place empty.
#include <cstdint>
#include <vector>

#include "rt/Sprite.h"

namespace game::module::uncharted {

class UnchartedMap : public rt::Sprite {
    RT_CLASS(UnchartedMap, rt::Sprite)
public:
    UnchartedMap();

    struct Window {
        std::int32_t firstRow, maxRow, firstCol, maxCol;
        bool operator==(const Window&) const = default;
    };
    // The tiles of an area (before the clamp to the chart), row as lowered.
    static Window windowOf(std::int64_t& row, std::int64_t col, std::uint32_t rows, std::uint32_t cols,
                           std::uint32_t angle, std::uint32_t sideLength, std::uint32_t mapMaxRow);
    // The row lowered until the bottom corner lies at tile row 7 or above.
    static std::int64_t lowered(std::int64_t row, std::int64_t col, std::uint32_t rows, std::uint32_t cols,
                                std::uint32_t angle, std::uint32_t sideLength);

    void SetUnchartedMap(std::int32_t row, std::int32_t col, std::uint32_t rows, std::uint32_t cols, std::uint32_t angle,
                         std::uint32_t sideLength, std::uint32_t mapMaxRow = 27);
    // The addresses of the window of the last SetUnchartedMap, rows outer (a tile known missing
    // among them, though it is not asked for).
    const std::vector<rt::String>& tiles() const { return _tiles; }

private:
    std::vector<rt::String> _tiles;
};

}  // namespace game::module::uncharted
