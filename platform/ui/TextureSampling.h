#pragma once

#include "platform/engine/Math.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"

#include <string>

namespace ah {

// The CPU pixels of a texture the game may read, or null with the reason in `error`.
const Image* readablePixels(const Texture* texture, std::string& error);

// Alpha (0 to 1) at texture coordinates uv, (0, 0) at the image's lower left and (1, 1) at its
// upper right, filtered bilinearly between texel centres and clamped at the edges.
float sampleAlphaBilinear(const Image& image, Vec2 uv);

} // namespace ah
