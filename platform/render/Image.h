#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ah {

// RGBA8 pixels in memory, rows from the top. The game reads them (hit tests against a
// sprite's alpha); the renderer uploads them when `version` changes.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // width * height * 4
    std::uint64_t version = 1;
    // False for pictures the game may draw but not read, as a phone build would ship them.
    bool readable = true;

    std::uint8_t* at(int x, int y) {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    }
    const std::uint8_t* at(int x, int y) const {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

} // namespace ah
