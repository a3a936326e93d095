/*
 * Locates the running program's folder and climbs from a given folder to the game's data.
 */
#include "platform/system/GameFiles.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>
#include <memory>

namespace ah {

namespace {

struct SdlFree {
    void operator()(char* text) const { SDL_free(text); }
};

} // namespace

std::filesystem::path executableFolder(std::string& error) {
    const std::unique_ptr<char, SdlFree> path(SDL_GetBasePath());
    if (!path) {
        error =
            std::string("the platform does not say where the game's program is: ") + SDL_GetError();
        return {};
    }
    // A trailing separator leaves the path without a file name, so "/opt/game/bin/" becomes
    // "/opt/game/bin" through parent_path().
    std::filesystem::path folder = std::filesystem::path(path.get()).lexically_normal();
    return folder.has_filename() ? folder : folder.parent_path();
}

std::optional<GameFiles> findGameFiles(const std::filesystem::path& from) {
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::absolute(from, ec).lexically_normal();
    if (ec) {
        return std::nullopt;
    }
    while (true) {
        const std::filesystem::path root = dir / AH_DATA_SUBDIR;
        // Only the content folder decides the match; levels and sounds are not checked. A folder
        // that cannot be examined counts as no match and the climb goes on.
        if (std::filesystem::is_directory(root / "content", ec)) {
            return GameFiles{root / "content", root / "levels", root / "sounds"};
        }
        // The file system root is its own parent, so the climb ends there.
        if (dir == dir.parent_path() || dir.empty()) {
            return std::nullopt;
        }
        dir = dir.parent_path();
    }
}

} // namespace ah
