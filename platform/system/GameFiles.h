#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ah {

// The game's read-only files: the content, the levels baked from its floor plans and the
// synthesised sounds. A build tree and an install lay them out alike, in share/afterhours
// under a prefix whose bin/ (or, in a build tree, app/) holds the executable.
struct GameFiles {
    std::filesystem::path content;
    std::filesystem::path levels;
    std::filesystem::path sounds;
};

// The folder of the running executable; empty, with `error` set, when the platform cannot tell.
std::filesystem::path executableFolder(std::string& error);

// The nearest share/afterhours holding a content folder, looking in `from` and then in each
// folder above it: the executable's own folder finds the install or build tree it is in,
// and a test program deeper in the build tree finds the same one.
std::optional<GameFiles> findGameFiles(const std::filesystem::path& from);

} // namespace ah
