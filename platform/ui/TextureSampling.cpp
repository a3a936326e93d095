/*
 * Checks that a texture's pixels can be read from memory and samples their alpha smoothly.
 * sampleAlphaBilinear() does not check the length of the pixel data itself, so images should come
 * through readablePixels() first.
 */
#include "platform/ui/TextureSampling.h"

#include <algorithm>
#include <cmath>

namespace ah {

const Image* readablePixels(const Texture* texture, std::string& error) {
    if (texture == nullptr) {
        error = "there is no texture to read";
        return nullptr;
    }
    // Has to come before image() is called, as its result is used below without a null test.
    if (texture->isRenderTarget()) {
        error = "texture '" + texture->name() +
                "' is a render target: its pixels live on the graphics card and cannot be read";
        return nullptr;
    }
    const Image* image = texture->image();
    if (!image->readable) {
        error = "texture '" + texture->name() + "' is not readable: it was loaded for drawing only";
        return nullptr;
    }
    // Four bytes per pixel; the cast makes the product std::size_t, so large pictures do not
    // overflow int.
    if (image->width <= 0 || image->height <= 0 ||
        image->pixels.size() != static_cast<std::size_t>(image->width) * image->height * 4) {
        error = "texture '" + texture->name() + "' holds no complete picture";
        return nullptr;
    }
    error.clear();
    return image;
}

float sampleAlphaBilinear(const Image& image, Vec2 uv) {
    if (image.width <= 0 || image.height <= 0 || !std::isfinite(uv.x) || !std::isfinite(uv.y)) {
        return 0.0f;
    }
    // Texel centres sit at (i + 0.5) / size; rows are stored from the top.
    const float fx = uv.x * static_cast<float>(image.width) - 0.5f;
    // With 4 rows, v = 0.875 gives 0, the centre of the top row.
    const float fy = (1.0f - uv.y) * static_cast<float>(image.height) - 0.5f;
    const float x0f = std::floor(fx);
    const float y0f = std::floor(fy);
    const float tx = fx - x0f;
    const float ty = fy - y0f;
    auto alpha = [&](float xf, float yf) {
        // Clamping repeats the border texels: at u = 0, fx is -0.5 and both columns read are
        // column 0.
        const int x = std::clamp(static_cast<int>(xf), 0, image.width - 1);
        const int y = std::clamp(static_cast<int>(yf), 0, image.height - 1);
        return static_cast<float>(image.at(x, y)[3]) / 255.0f;
    };
    const float top = alpha(x0f, y0f) * (1.0f - tx) + alpha(x0f + 1.0f, y0f) * tx;
    const float bottom = alpha(x0f, y0f + 1.0f) * (1.0f - tx) + alpha(x0f + 1.0f, y0f + 1.0f) * tx;
    return top * (1.0f - ty) + bottom * ty;
}

} // namespace ah
