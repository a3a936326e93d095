#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace ah::bench {

// A folder of the run's own (a settings store, baked files), removed afterwards, so a run
// leaves nothing behind.
class RunFolder {
public:
    explicit RunFolder(const std::string& what)
        : path_(std::filesystem::temp_directory_path() /
                ("afterhours-" + what + "-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~RunFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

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

} // namespace ah::bench
