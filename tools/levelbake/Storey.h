#pragma once

#include <string>
#include <vector>

namespace levelbake {

// One storey drawn as text: one character per cell of one metre, rows running north to
// south (the -z direction is north, up on the page), columns west to east (+x).
struct Storey {
    int number = 1;
    std::vector<std::string> rows; // all padded to the plan's width with spaces
    char at(int x, int z) const {
        if (z < 0 || z >= static_cast<int>(rows.size()) || x < 0 ||
            x >= static_cast<int>(rows[static_cast<std::size_t>(z)].size())) {
            return ' ';
        }
        return rows[static_cast<std::size_t>(z)][static_cast<std::size_t>(x)];
    }
};

} // namespace levelbake
