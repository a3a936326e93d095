#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace ah::fuzz {

// A folder of this process's own under the temporary folder, for readers that take a file
// name: each input is written there and read back through the real reader.
const std::filesystem::path& scratchDir();

// Replaces the file with these bytes.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace ah::fuzz
