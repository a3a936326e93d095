/*
 * Covers the filled cells with rectangles that never overlap, by sweeping row by row and clearing
 * what each rectangle takes. The first cell still set is a top left corner, which grows right
 * first and then down.
 */
#include "tools/levelbake/CellRect.h"

namespace levelbake {

std::vector<CellRect> mergeCells(int width, int depth, const std::vector<bool>& filled) {
    std::vector<bool> left = filled;
    auto cell = [&](int x, int z) { return left[static_cast<std::size_t>(z) * width + x]; };
    std::vector<CellRect> out;
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x) {
            if (!cell(x, z)) {
                continue;
            }
            int w = 1;
            while (x + w < width && cell(x + w, z)) {
                ++w;
            }
            int d = 1;
            for (;;) {
                if (z + d >= depth) {
                    break;
                }
                bool full = true;
                // A row joins only if it is filled across the whole width. With "##" above "#.",
                // the result is a 2 by 1 rectangle and then a single cell.
                for (int i = 0; i < w && full; ++i) {
                    full = cell(x + i, z + d);
                }
                if (!full) {
                    break;
                }
                ++d;
            }
            for (int dz = 0; dz < d; ++dz) {
                for (int dx = 0; dx < w; ++dx) {
                    left[static_cast<std::size_t>(z + dz) * width + x + dx] = false;
                }
            }
            out.push_back({x, z, w, d});
        }
    }
    return out;
}

} // namespace levelbake
