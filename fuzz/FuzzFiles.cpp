/*
 * Gives the fuzz targets a scratch folder, made on first use, and a way to put an input into a
 * file there.
 */
#include "fuzz/FuzzFiles.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace ah::fuzz {

const std::filesystem::path& scratchDir() {
    static const std::filesystem::path dir = [] {
        // The process id keeps fuzzers that run side by side out of each other's files.
        const auto path = std::filesystem::temp_directory_path() /
                          ("afterhours-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        std::atexit([] { std::filesystem::remove_all(scratchDir()); });
        return path;
    }();
    return dir;
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace ah::fuzz
