#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>

namespace bench {

// A settings store of its own for a benchmark's game, removed afterwards, so a run leaves
// nothing behind.
class DataDir {
public:
    DataDir()
        : path_(std::filesystem::temp_directory_path() /
                ("afterhours-bench-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~DataDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    DataDir(const DataDir&) = delete;
    DataDir& operator=(const DataDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace bench
