/*
 * Resolves a name by looking at render targets, then finished textures, then remembered failures,
 * and builds a picture only when all three miss. The outcome goes into textures_ or failures_, so
 * the work is done once per name. Nothing here erases an entry and the maps hold each Texture
 * through a pointer, so what callers receive stays put while the library lives.
 */
#include "platform/render/TextureLibrary.h"

#include "platform/render/ImageFile.h"
#include "platform/render/ProceduralTextures.h"

#include <algorithm>
#include <cctype>

namespace ah {

// A dot or slash fails the test, so "../a" cannot lead out of the folder. The cast is needed
// because isalnum is undefined for negative chars.
bool TextureLibrary::validName(std::string_view name) {
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

std::optional<Image> TextureLibrary::paintedSurface(std::string_view name) const {
    const auto& names = proceduralTextureNames();
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        return std::nullopt;
    }
    // A painted file that is missing, unreadable or empty is no error: the surface is then made
    // below.
    if (!paintedDir_.empty()) {
        std::string ignored;
        if (std::optional<Image> read =
                loadImageFile(paintedDir_ / (std::string(name) + ".png"), ignored);
            read && read->width > 0) {
            return read;
        }
    }
    return makeProceduralTexture(name);
}

const Texture* TextureLibrary::find(std::string_view name, std::string* error) {
    if (auto it = targets_.find(name); it != targets_.end()) {
        return it->second.get();
    }
    if (auto it = textures_.find(name); it != textures_.end()) {
        return it->second.get();
    }
    // Failures stick, so a file added after the first miss is not noticed by this library.
    if (auto it = failures_.find(name); it != failures_.end()) {
        if (error != nullptr) {
            *error = it->second;
        }
        return nullptr;
    }
    std::string why;
    std::optional<Image> image;
    if (!validName(name)) {
        why = "texture name '" + std::string(name) + "' may hold only letters, digits, _ and -";
    } else if (!(image = paintedSurface(name))) {
        const std::filesystem::path file = contentDir_ / "textures" / (std::string(name) + ".png");
        if (std::filesystem::exists(file)) {
            image = loadImageFile(file, why);
        } else {
            why = "no texture '" + std::string(name) + "' (not a made surface, and no " +
                  file.string() + ")";
        }
    }
    if (!image) {
        failures_.emplace(std::string(name), why);
        if (error != nullptr) {
            *error = why;
        }
        return nullptr;
    }
    auto texture = std::make_unique<Texture>(std::string(name), std::move(*image));
    const Texture* out = texture.get();
    textures_.emplace(std::string(name), std::move(texture));
    return out;
}

Texture& TextureLibrary::renderTarget(const std::string& name, int width, int height) {
    auto it = targets_.find(name);
    if (it == targets_.end()) {
        // A size of 0 by -5 becomes 1 by 1.
        it = targets_
                 .emplace(name,
                          std::make_unique<Texture>(name, std::max(width, 1), std::max(height, 1)))
                 .first;
    }
    return *it->second;
}

} // namespace ah
