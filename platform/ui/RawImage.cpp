/*
 * Draws one textured quad over the widget's box. A texture set by code comes first; otherwise the
 * paint's lookup is asked for the name on each draw, and a name that finds nothing is logged once
 * and draws nothing until a texture turns up.
 */
#include "platform/ui/RawImage.h"

#include "platform/engine/Log.h"
#include "platform/render/Texture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiDrawList.h"

namespace ah {

void RawImage::describe(TypeBuilder<RawImage>& t) {
    describeGraphic(t);
    t.field("texture", &RawImage::textureName_).field("uvRect", &RawImage::uvRect_);
}

void RawImage::setTextureName(std::string name) {
    textureName_ = std::move(name);
    // A new name gets its own log entry if it is missing too.
    reportedMissing_ = false;
}

void RawImage::appendGeometry(UiPaint& paint, const UiBox& box) {
    const Texture* texture = texture_.get();
    if (texture == nullptr && !textureName_.empty() && paint.textures) {
        texture = paint.textures(textureName_);
    }
    if (texture == nullptr) {
        if (!textureName_.empty() && !reportedMissing_) {
            reportedMissing_ = true;
            paint.log.info("RawImage on " + object().path() + ": no texture named '" +
                           textureName_ + "' yet, nothing drawn");
        }
        return;
    }
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    // With z and w as width and height, {0.5, 0, 0.5, 1} on a 200 by 100 texture covers texels
    // (100, 0) to (200, 100).
    const Vec2 lowerLeft{uvRect_.x * w, uvRect_.y * h};
    const Vec2 upperRight{(uvRect_.x + uvRect_.z) * w, (uvRect_.y + uvRect_.w) * h};
    const Rect& r = box.screen;
    paint.list.setTexture(texture, false);
    paint.list.quad({r.x, r.y}, {r.x + r.width, r.y + r.height}, overlayUv(*texture, lowerLeft),
                    overlayUv(*texture, upperRight), drawColor());
}

} // namespace ah
