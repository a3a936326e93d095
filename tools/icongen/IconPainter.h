#pragma once

#include <cstdint>
#include <vector>

namespace icongen {

// One square picture, rows top to bottom, four bytes a pixel (red, green, blue, alpha).
struct Picture {
    int size = 0;
    std::vector<std::uint8_t> rgba;
};

// The game's icon at `size` pixels: a door left ajar in a dark building, warm light spilling
// past someone standing in the gap. Drawn from shapes, so every size is sharp.
Picture paintIcon(int size);

} // namespace icongen
