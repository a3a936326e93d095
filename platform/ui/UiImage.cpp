/*
 * Draws a sprite, or plain colour, as overlay triangles. A sprite comes either straight from
 * setSprite or from a name, which is looked up once: on creation if the interface system exists,
 * otherwise at the first draw. appendGeometry then sets the texture before it hands over to the
 * path for the image type, since the triangles join whichever draw is last in the list. Positions
 * and texture coordinates are both worked out from fractions of the rectangle.
 */
#include "platform/ui/UiImage.h"

#include "platform/engine/Engine.h"
#include "platform/ui/SlicedSprite.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ah {

void UiImage::describe(TypeBuilder<UiImage>& t) {
    describeGraphic(t);
    t.field("sprite", &UiImage::spriteName_)
        .field("imageType", &UiImage::type_)
        .field("fillMethod", &UiImage::fillMethod_)
        .field("fillOrigin", &UiImage::fillOrigin_)
        .field("fillClockwise", &UiImage::fillClockwise_)
        .field("fillAmount", &UiImage::fillAmount_);
}

void UiImage::onCreated() {
    // The scene field is bound to the member itself, so its value first passes the range check
    // here.
    setFillAmount(fillAmount_);
    if (auto* ui = engine().findSystem<UiSystem>()) {
        resolveSpriteName(ui->sprites());
    }
}

void UiImage::resolveSpriteName(const SpriteLibrary& library) {
    if (nameResolved_) {
        return;
    }
    // Set before the search, so a name that is not found is not looked up again every frame.
    nameResolved_ = true;
    if (const Sprite* s = library.find(spriteName_.name)) {
        sprite_ = *s;
    }
}

void UiImage::setSprite(Sprite sprite) {
    sprite_ = std::move(sprite);
    nameResolved_ = true;
}

bool UiImage::setSprite(std::string_view builtInName) {
    if (!SpriteLibrary::isBuiltIn(builtInName)) {
        return false;
    }
    spriteName_.name = std::string(builtInName);
    nameResolved_ = false;
    // The old sprite goes at once; without an interface system here, the new name waits for the
    // next draw.
    sprite_ = {};
    if (auto* ui = engine().findSystem<UiSystem>()) {
        resolveSpriteName(ui->sprites());
    }
    return true;
}

void UiImage::clearSprite() {
    sprite_ = {};
    spriteName_.name.clear();
    // Counts as resolved, so the next draw does not search for the cleared name.
    nameResolved_ = true;
}

void UiImage::setFillAmount(float amount) {
    // std::clamp would let NaN through, as its comparisons with NaN are all false.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void UiImage::appendGeometry(UiPaint& paint, const UiBox& box) {
    resolveSpriteName(paint.sprites);
    const Sprite& sprite = sprite_.texture ? sprite_ : paint.sprites.white();
    const Vec4 color = drawColor();
    paint.list.setTexture(sprite.texture.get(), false);
    switch (type_) {
    case ImageType::Simple:
        appendSimple(paint, sprite, box.screen, color);
        break;
    case ImageType::Sliced:
        appendSlicedSprite(paint, sprite, box, color);
        break;
    case ImageType::Filled:
        appendFilled(paint, sprite, box.screen, color);
        break;
    }
}

void UiImage::appendSimple(UiPaint& paint, const Sprite& sprite, const Rect& r, Vec4 color) {
    paint.list.quad({r.x, r.y}, {r.x + r.width, r.y + r.height}, sprite.overlayUv({0.0f, 0.0f}),
                    sprite.overlayUv({1.0f, 1.0f}), color);
}

void UiImage::appendFilled(UiPaint& paint, const Sprite& sprite, const Rect& r, Vec4 color) {
    const float a = fillAmount_;
    if (a <= 0.0f) {
        return;
    }
    if (fillMethod_ == FillMethod::Radial) {
        appendRadial(paint, sprite, r, color);
        return;
    }
    // The same fractions cut the rectangle and the texture, so the sprite is cropped, not
    // squeezed. Origin Right with an amount of 0.25 gives from.x = 0.75, the right-hand quarter.
    Vec2 from{0.0f};
    Vec2 to{1.0f};
    if (fillMethod_ == FillMethod::Horizontal) {
        if (fillOrigin_ == FillOrigin::Right) {
            from.x = 1.0f - a;
        } else {
            to.x = a;
        }
    } else if (fillOrigin_ == FillOrigin::Top) {
        from.y = 1.0f - a;
    } else {
        to.y = a;
    }
    const Vec2 min{r.x, r.y};
    const Vec2 size{r.width, r.height};
    paint.list.quad(min + from * size, min + to * size, sprite.overlayUv(from),
                    sprite.overlayUv(to), color);
}

// Builds a fan of triangles from the centre. The corners the sweep passes must be points of the
// fan, or an edge would cut straight across them.
void UiImage::appendRadial(UiPaint& paint, const Sprite& sprite, const Rect& r, Vec4 color) {
    constexpr float kDegrees = 3.14159265358979f / 180.0f;
    // Angles run counter-clockwise from the right, in degrees.
    float start = 90.0f;
    switch (fillOrigin_) {
    case FillOrigin::Right:
        start = 0.0f;
        break;
    case FillOrigin::Left:
        start = 180.0f;
        break;
    case FillOrigin::Bottom:
        start = 270.0f;
        break;
    case FillOrigin::Top:
        break;
    }
    const float direction = fillClockwise_ ? -1.0f : 1.0f;
    const float sweep = fillAmount_ * 360.0f;
    // The edge of the filled wedge runs round the rectangle: its start, the corners it
    // passes, its end. Each is an offset in degrees from the start.
    std::array<float, 6> offsets{};
    std::size_t count = 0;
    offsets[count++] = 0.0f;
    std::array<float, 4> corners{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const float corner = 45.0f + 90.0f * static_cast<float>(i);
        // Adding 720 keeps the argument positive, as fmod keeps the sign. Clockwise from the top,
        // the corner at 45 gives 45 but the one at 135 gives 315, so the offsets need sorting to
        // follow the sweep.
        corners[i] = std::fmod(direction * (corner - start) + 720.0f, 360.0f);
    }
    std::sort(corners.begin(), corners.end());
    for (float off : corners) {
        // A corner exactly at the end is left out, because the sweep's own end point covers it. A
        // full fill uses all six slots.
        if (off > 0.0f && off < sweep) {
            offsets[count++] = off;
        }
    }
    offsets[count++] = sweep;

    const Vec2 min{r.x, r.y};
    const Vec2 size{r.width, r.height};
    auto at = [&](Vec2 f) { return paint.list.vertex(min + f * size, sprite.overlayUv(f), color); };
    const std::uint32_t centre = at({0.5f, 0.5f});
    std::uint32_t previous = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float angle = (start + direction * offsets[i]) * kDegrees;
        const Vec2 d{std::cos(angle), std::sin(angle)};
        // Stretches the direction until its larger part is 0.5, which puts the point on the edge:
        // at 45 degrees the reach is about 0.707 and the point is (1, 1).
        const float reach = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
        const std::uint32_t v = at(Vec2{0.5f} + d * reach);
        // Counter-clockwise on screen either way, like every other overlay triangle.
        if (i > 0 && direction > 0.0f) {
            paint.list.triangle(centre, previous, v);
        } else if (i > 0) {
            paint.list.triangle(centre, v, previous);
        }
        previous = v;
    }
}

} // namespace ah
