/*
 * Decides whether a screen point touches the visible part of a button's picture, by turning the
 * point into a texture coordinate and sampling the alpha there. The start only checks the texture
 * and logs problems. The hit test fetches what it needs on each call, so it does not depend on the
 * start having succeeded.
 */
#include "game/interface/AlphaButtonClickMask.h"

#include "platform/engine/Engine.h"
#include "platform/ui/TextureSampling.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace game {

void AlphaButtonClickMask::onStarted() {
    image = getComponent<ah::UiImage>();
    const ah::Sprite* sprite = image ? image->sprite() : nullptr;
    if (sprite == nullptr || !sprite->texture) {
        log().error(kNeedsReadableTexture);
        return;
    }
    std::string failure;
    if (ah::readablePixels(sprite->texture.get(), failure) == nullptr) {
        log().error(failure);
        log().error(kNeedsReadableTexture);
    }
}

bool AlphaButtonClickMask::IsHitLocationValid(ah::Vec2 screenPoint,
                                              const ah::Camera* camera) const {
    // A press can come in the frame the button appears, before this component has started.
    const ah::UiImage* picture = image ? image.get() : getComponent<ah::UiImage>();
    const ah::UiRect* rect = getComponent<ah::UiRect>();
    const ah::Sprite* sprite = picture != nullptr ? picture->sprite() : nullptr;
    std::string failure;
    const ah::Image* pixels =
        sprite != nullptr ? ah::readablePixels(sprite->texture.get(), failure) : nullptr;
    if (rect == nullptr || pixels == nullptr) {
        return true;
    }
    ah::Vec2 local{0.0f};
    rect->screenPointToLocalPoint(screenPoint, camera, local);
    const ah::Rect r = rect->rect();
    const ah::Vec2 pivot = rect->pivot();
    // The local point is counted from the pivot, so adding the pivot gives a fraction of the
    // rectangle: 50 right of a centred pivot in a width of 200 is 0.25 + 0.5 = 0.75.
    const ah::Vec2 n{local.x / r.width + pivot.x, local.y / r.height + pivot.y};
    const ah::Texture& texture = *sprite->texture;
    // The sprite may be one part of a larger texture. For a sprite 64 wide starting at 100 in a
    // texture 256 wide, the fraction 0.75 becomes (100 + 48) / 256, about 0.58.
    const ah::Vec2 uv{
        (sprite->rect.x + n.x * sprite->rect.width) / static_cast<float>(texture.width()),
        (sprite->rect.y + n.y * sprite->rect.height) / static_cast<float>(texture.height())};
    return ah::sampleAlphaBilinear(*pixels, uv) > kAlphaThreshold;
}

} // namespace game
