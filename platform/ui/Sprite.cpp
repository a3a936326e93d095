/*
 * Turns texel positions into overlay coordinates, flipping v for CPU images but not for render
 * targets. A missing or empty texture yields (0, 0).
 */
#include "platform/ui/Sprite.h"

namespace ah {

Vec2 overlayUv(const Texture& texture, Vec2 texel) {
    const float w = static_cast<float>(texture.width());
    const float h = static_cast<float>(texture.height());
    if (w <= 0.0f || h <= 0.0f) {
        return Vec2{0.0f};
    }
    // At a height of 100, texel y 25 gives v = 0.25 in a render target and 0.75 in an image.
    const float v = texture.isRenderTarget() ? texel.y / h : (h - texel.y) / h;
    return {texel.x / w, v};
}

Vec2 Sprite::overlayUv(Vec2 fraction) const {
    if (texture == nullptr) {
        return Vec2{0.0f};
    }
    return ah::overlayUv(*texture,
                         {rect.x + fraction.x * rect.width, rect.y + fraction.y * rect.height});
}

} // namespace ah
