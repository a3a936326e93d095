#pragma once

#include "platform/render/Image.h"

#include <filesystem>
#include <optional>
#include <string>

namespace ah {

// PNG (or any picture stb_image reads) into RGBA8 rows from the top; none and an error when
// the file is missing or not a picture.
std::optional<Image> loadImageFile(const std::filesystem::path& path, std::string& error);
// Writes a PNG; returns an error text, empty on success.
std::string savePng(const std::filesystem::path& path, const Image& image);

} // namespace ah
