/*
 * Draws a sprite over a box, either as one quad or as a 3 by 3 grid of cells. Four cut positions
 * per axis are worked out twice, in screen pixels and as fractions of the sprite, and the two sets
 * pair up by index to give 16 shared vertices.
 */
#include "platform/ui/SlicedSprite.h"

#include "platform/ui/Sprite.h"
#include "platform/ui/UiDrawList.h"

#include <array>

namespace ah {

void appendSlicedSprite(UiPaint& paint, const Sprite& sprite, const UiBox& box, Vec4 color) {
    const Rect& r = box.screen;
    // Negative borders count as zero. The size test next to it also guards the divisions by the
    // sprite's width and height further down.
    const Vec4 b = glm::max(sprite.border, Vec4{0.0f});
    if (b == Vec4{0.0f} || sprite.rect.width <= 0.0f || sprite.rect.height <= 0.0f) {
        paint.list.quad({r.x, r.y}, {r.x + r.width, r.y + r.height}, sprite.overlayUv({0.0f, 0.0f}),
                        sprite.overlayUv({1.0f, 1.0f}), color);
        return;
    }
    // Edges keep their size in canvas units (one sprite pixel per unit) until the rectangle
    // is too small for both, then they share what there is.
    float left = b.x * box.pixelsPerUnit.x;
    float right = b.z * box.pixelsPerUnit.x;
    float bottom = b.y * box.pixelsPerUnit.y;
    float top = b.w * box.pixelsPerUnit.y;
    if (left + right > r.width && left + right > 0.0f) {
        // Edges of 30 and 10 in a box 20 wide give k = 0.5 and shrink to 15 and 5, so the two
        // inner cuts meet instead of crossing.
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0.0f) {
        const float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const std::array<float, 4> xs{r.x, r.x + left, r.x + r.width - right, r.x + r.width};
    const std::array<float, 4> ys{r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
    const std::array<float, 4> fx{0.0f, b.x / sprite.rect.width, 1.0f - b.z / sprite.rect.width,
                                  1.0f};
    const std::array<float, 4> fy{0.0f, b.y / sprite.rect.height, 1.0f - b.w / sprite.rect.height,
                                  1.0f};
    std::array<std::uint32_t, 16> v{};
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            v[j * 4 + i] =
                paint.list.vertex({xs[i], ys[j]}, sprite.overlayUv({fx[i], fy[j]}), color);
        }
    }
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Each cell becomes two triangles sharing the diagonal from its lower left to its
            // upper right vertex; a row in v is 4 long.
            const std::uint32_t a = v[j * 4 + i];
            paint.list.triangle(a, v[j * 4 + i + 1], v[(j + 1) * 4 + i + 1]);
            paint.list.triangle(a, v[(j + 1) * 4 + i + 1], v[(j + 1) * 4 + i]);
        }
    }
}

} // namespace ah
