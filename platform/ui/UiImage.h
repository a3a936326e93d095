#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteName.h"
#include "platform/ui/UiEnums.h"

#include <string_view>

namespace ah {

// A picture in a rectangle: a sprite (or plain colour without one) times the colour. Its
// `imageType` "simple" stretches the sprite; "sliced" keeps the sprite's border at its pixel size
// and stretches the middle (rounded buttons and frames of any size); "filled" shows the part
// `fillAmount` (0 to 1, kept in range) gives, straight from an edge or round from the centre,
// for progress bars and gauges.
class UiImage : public Graphic {
public:
    static void describe(TypeBuilder<UiImage>& t);

    // Null for a plain-colour image.
    const Sprite* sprite() const { return sprite_.texture ? &sprite_ : nullptr; }
    void setSprite(Sprite sprite);
    // A built-in sprite; false (and nothing changes) for an unknown name.
    bool setSprite(std::string_view builtInName);
    void clearSprite();

    ImageType type() const { return type_; }
    void setType(ImageType type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool on) { fillClockwise_ = on; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);

    void appendGeometry(UiPaint& paint, const UiBox& box) override;

protected:
    void onCreated() override;

private:
    void resolveSpriteName(const class SpriteLibrary& library);
    void appendSimple(UiPaint& paint, const Sprite& sprite, const Rect& r, Vec4 color);
    void appendFilled(UiPaint& paint, const Sprite& sprite, const Rect& r, Vec4 color);
    void appendRadial(UiPaint& paint, const Sprite& sprite, const Rect& r, Vec4 color);

    SpriteName spriteName_;
    bool nameResolved_ = false;
    Sprite sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = FillOrigin::Left;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
};

} // namespace ah
