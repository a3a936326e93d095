#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace ah {

// Reads a whole file into memory, for every reader of content, recordings and clips.
//
// Only a regular file of at most `maxBytes` is read: a folder, a device (/dev/zero), a pipe
// (which would wait for a writer for ever) or a file past the cap is refused before any of it
// is read. On failure returns none and sets `error` to what is wrong, without the file's name
// ("is a folder", "is larger than 16777216 bytes", "No such file or directory").
std::optional<std::string> readFile(const std::filesystem::path& path, std::size_t maxBytes,
                                    std::string& error);

} // namespace ah
