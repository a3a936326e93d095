#include "platform/system/DataDir.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>
#include <cstdlib>
#include <memory>

namespace ah {

namespace {

constexpr const char* kAppFolder = "afterhours";

struct SdlFree {
    void operator()(char* text) const { SDL_free(text); }
};

std::string inQuotes(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

} // namespace

std::filesystem::path defaultDataDir(std::string& error) {
#if defined(__unix__) && !defined(__ANDROID__)
    // The desktop folder rules say an empty or relative XDG_DATA_HOME is to be ignored; SDL
    // would take it as given and put our folder at the file system root or in the working
    // directory instead of the home folder.
    if (const char* home = std::getenv("XDG_DATA_HOME"); home != nullptr && home[0] != '/') {
        unsetenv("XDG_DATA_HOME");
    }
#endif
    const std::unique_ptr<char, SdlFree> path(SDL_GetPrefPath("", kAppFolder));
    if (!path) {
        error = std::string("the platform gives no folder for the game's files: ") + SDL_GetError();
        return {};
    }
    std::string dir = path.get();
    while (dir.size() > 1 && dir.back() == '/') {
        dir.pop_back();
    }
    return dir;
}

std::string checkDataDir(const std::filesystem::path& dir) {
    std::error_code ec;
    if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec)) {
        return "the data dir " + inQuotes(dir) + " is not a directory";
    }
    return {};
}

} // namespace ah
