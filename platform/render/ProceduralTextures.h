#pragma once

#include "platform/engine/Math.h"
#include "platform/render/Image.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ah {

// The surfaces of a school at night, made on the CPU so the game ships no pictures for
// them. Each is 256 x 256, tiles seamlessly and is the same in every run.
const std::vector<std::string>& proceduralTextureNames();
std::optional<Image> makeProceduralTexture(std::string_view name);
// The surface's average colour, linear, from a sparse sample of it: what it passes on of the
// light that falls on it.
std::optional<Vec3> proceduralTextureMean(std::string_view name);

} // namespace ah
