#pragma once

#include "platform/render/Texture.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ah {

// Textures by name: the procedural surfaces, pictures from content/textures/<name>.png, and
// the render targets cameras draw into. Each is made the first time it is asked for and then
// kept, so a headless run makes none it does not read. The procedural surfaces are read from
// the folder the build painted them into, and painted here only when it lacks them.
class TextureLibrary {
public:
    explicit TextureLibrary(std::filesystem::path contentDir)
        : contentDir_(std::move(contentDir)) {}

    // Null when there is no such texture; `error` (if given) then says why.
    const Texture* find(std::string_view name, std::string* error = nullptr);
    // The render target of that name, made at the given size the first time; later calls
    // keep the first size, so whoever shows it holds a stable texture.
    Texture& renderTarget(const std::string& name, int width, int height);
    // Names from scene data pick files: only letters, digits, '_' and '-'.
    static bool validName(std::string_view name);
    void setPaintedFolder(std::filesystem::path folder) { paintedDir_ = std::move(folder); }

private:
    // A procedural surface, as the build painted it or painted now; none for other names.
    std::optional<Image> paintedSurface(std::string_view name) const;

    std::filesystem::path contentDir_;
    std::filesystem::path paintedDir_;
    std::map<std::string, std::unique_ptr<Texture>, std::less<>> textures_;
    // Kept apart so a camera's target and a picture may share a name; the target is found
    // first, as that is what the scene means.
    std::map<std::string, std::unique_ptr<Texture>, std::less<>> targets_;
    std::map<std::string, std::string, std::less<>> failures_;
};

} // namespace ah
