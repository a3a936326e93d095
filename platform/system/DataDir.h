#pragma once

#include <filesystem>
#include <string>

namespace ah {

// The per-user folder the platform gives this game for its own files, made if missing.
// Empty, with `error` set, when the platform has none.
std::filesystem::path defaultDataDir(std::string& error);

// What is wrong with the folder as a data dir, or an empty text. Only something that is not a
// folder is: a folder that is missing is made by the settings store, and one that cannot be
// made or written leaves the game playing without saving, which the store says.
std::string checkDataDir(const std::filesystem::path& dir);

} // namespace ah
