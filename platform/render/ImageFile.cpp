/*
 * Moves pictures between files and memory through stb, reporting failure as text instead of
 * throwing it.
 */
#include "platform/render/ImageFile.h"

#include <cstring>
#include <memory>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace ah {

std::optional<Image> loadImageFile(const std::filesystem::path& path, std::string& error) {
    int w = 0;
    int h = 0;
    int channels = 0;
    // The 4 makes stb expand any source to RGBA, so `channels` does not affect the size below. The
    // deleter frees stb's buffer on each return.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load(path.string().c_str(), &w, &h, &channels, 4), stbi_image_free);
    if (!pixels) {
        error = path.string() + ": cannot read the picture (" + stbi_failure_reason() + ")";
        return std::nullopt;
    }
    Image image;
    image.width = w;
    image.height = h;
    image.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    std::memcpy(image.pixels.data(), pixels.get(), image.pixels.size());
    return image;
}

std::string savePng(const std::filesystem::path& path, const Image& image) {
    // The writer gets a bare pointer and reads width * height * 4 bytes, so a shorter buffer must
    // be turned away first.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < static_cast<std::size_t>(image.width) * image.height * 4) {
        return "there is no picture to write to " + path.string();
    }
    if (stbi_write_png(path.string().c_str(), image.width, image.height, 4, image.pixels.data(),
                       image.width * 4) == 0) {
        return "cannot write " + path.string();
    }
    return {};
}

} // namespace ah
