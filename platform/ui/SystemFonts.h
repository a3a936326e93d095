#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ah {

struct InterfaceFonts {
    std::filesystem::path regular;
    std::filesystem::path bold;
};

// The font files the interface's texts are drawn with, asked of the system's font
// configuration: DejaVu Sans where it is installed, else the nearest sans-serif face with
// the Latin and Cyrillic letters the game's languages need. None, with `error` saying why,
// when no such face is installed.
std::optional<InterfaceFonts> findInterfaceFonts(std::string& error);

} // namespace ah
