#pragma once

#include "platform/engine/Math.h"
#include "platform/render/Texture.h"

#include <memory>

namespace ah {

// A picture for an image widget: a rectangle inside a texture, which may hold other sprites
// too (an atlas).
struct Sprite {
    std::shared_ptr<const Texture> texture;
    // In texture pixels, (0, 0) at the texture's lower left.
    Rect rect;
    // Left, bottom, right, top, in pixels: the edges a sliced image keeps at their size.
    Vec4 border{0.0f};

    // Overlay texture coordinates of a point given as a fraction of the sprite (0 to 1, y up).
    Vec2 overlayUv(Vec2 fraction) const;
};

// Overlay texture coordinates address texture memory as the renderer uploads it: u to the
// right, v = 0 at the first row. That row is the top of a CPU image (rows run from the top)
// and the bottom of a camera's render target, so the two flip against each other here.
Vec2 overlayUv(const Texture& texture, Vec2 texelFromLowerLeft);

} // namespace ah
