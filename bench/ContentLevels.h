#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// The levels of the game's content, by the names of their floor plans, in order.
inline std::vector<std::string> contentLevels() {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(AH_CONTENT_DIR "/levels")) {
        if (entry.path().extension() == ".txt") {
            out.push_back(entry.path().stem().string());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace bench
