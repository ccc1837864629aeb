#pragma once

#include <cstddef>
#include <vector>

namespace hb {

// A grid of terrain heights: sample (column, row) lies at x = column * cellSize, z = row * cellSize.
struct HeightField {
    int columns = 0; // samples along X
    int rows = 0;    // samples along Z
    float cellSize = 1.0f;
    std::vector<float> heights; // rows * columns values, row by row from z = 0

    float at(int column, int row) const {
        return heights[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                       static_cast<std::size_t>(column)];
    }
};

} // namespace hb
