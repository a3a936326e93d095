#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/HitTestFilter.h"

namespace ah {
class UiImage;
}

namespace game {

// Lets an image button with an irregular outline react only where its picture is opaque: a
// touch on a clear part passes through to whatever lies behind. The picture's texture must
// be readable; the start says so in the log when it is not.
class AlphaButtonClickMask : public ah::Component, public ah::HitTestFilter {
public:
    static constexpr float kAlphaThreshold = 0.1f;
    static constexpr const char* kNeedsReadableTexture =
        "This script need an Image with a readbale Texture2D to work.";

    ah::Ref<ah::UiImage> image;

    // True when the point counts as a hit on the picture. The sprite is taken as stretched
    // over the whole rectangle. A picture that cannot be read counts as opaque, so the button
    // still works, as it would without the mask.
    bool IsHitLocationValid(ah::Vec2 screenPoint, const ah::Camera* camera) const;
    bool isHitLocationValid(ah::Vec2 screenPoint, const ah::Camera* camera) const override {
        return IsHitLocationValid(screenPoint, camera);
    }

protected:
    void onStarted() override;
};

} // namespace game
