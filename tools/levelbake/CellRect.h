#pragma once

#include <vector>

namespace levelbake {

// Cells of one kind merged into as few rectangles as a greedy sweep finds.
struct CellRect {
    int x = 0;
    int z = 0;
    int width = 0;
    int depth = 0;
};
std::vector<CellRect> mergeCells(int width, int depth, const std::vector<bool>& filled);

} // namespace levelbake
