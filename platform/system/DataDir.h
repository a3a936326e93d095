#pragma once

#include <filesystem>
#include <string>

namespace ah {

// The per-user folder the platform gives this game for its own files, made if missing.
// Empty, with `error` set, when the platform has none.
std::filesystem::path defaultDataDir(std::string& error);

// Makes the folder (and its parents) if missing and checks that files can be made in it.
// Returns what is wrong, or an empty text.
std::string prepareDataDir(const std::filesystem::path& dir);

} // namespace ah
