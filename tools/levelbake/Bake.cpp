/*
 * Helpers shared by the parts of the bake: ids, merged cells, repeatable jitter and the one error
 * text. The error lives in the caller's string, so a later failure overwrites an earlier one.
 */
#include "tools/levelbake/Bake.h"

namespace levelbake {

std::string Bake::cellId(const Storey& s, int x, int z) {
    return std::to_string(s.number) + "_" + std::to_string(x) + "_" + std::to_string(z);
}

// Asks `pick` once for each cell, row by row, before any merging starts.
std::vector<CellRect> Bake::cellRects(const std::function<bool(int, int)>& pick) const {
    std::vector<bool> filled(static_cast<std::size_t>(plan_.width * plan_.depth));
    for (int z = 0; z < plan_.depth; ++z) {
        for (int x = 0; x < plan_.width; ++x) {
            filled[static_cast<std::size_t>(z * plan_.width + x)] = pick(x, z);
        }
    }
    return mergeCells(plan_.width, plan_.depth, filled);
}

float Bake::jitter(int x, int z, int salt) {
    // Unsigned, so the products wrap instead of overflowing (same bits as before).
    unsigned h = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(z) * 19349663u ^
                 static_cast<unsigned>(salt) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // The remainder runs from 0 to 999, so 0 gives -1, 999 gives 1, and the steps between are
    // about 0.002.
    return static_cast<float>(h % 1000u) / 999.0f * 2.0f - 1.0f;
}

bool Bake::fail(const Storey& s, int x, int z, const std::string& what) {
    return fail("storey " + std::to_string(s.number) + ", cell (" + std::to_string(x) + ", " +
                std::to_string(z) + "): " + what);
}

bool Bake::fail(const std::string& what) {
    error_ = what;
    return false;
}

} // namespace levelbake
