/*
 * Draws a label from glyph quads that are laid out relative to its box and kept until something
 * they depend on changes. Position and colour are applied at each draw, so moving or tinting a
 * label needs no new layout. preferredSize() measures in canvas units, apart from that cache.
 */
#include "platform/ui/Text.h"

#include "platform/engine/Engine.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"

#include <cmath>

namespace ah {

void Text::describe(TypeBuilder<Text>& t) {
    describeGraphic(t);
    t.field("text", &Text::text_)
        .field("fontSize", &Text::fontSize_)
        .field("alignment", &Text::alignment_)
        .field("wrap", &Text::wrap_)
        .field("bold", &Text::bold_)
        .field("lineSpacing", &Text::lineSpacing_);
}

Text::Text() {
    setRaycastTarget(false);
}

Vec2 Text::preferredSize() const {
    const UiSystem* ui = engine().findSystem<UiSystem>();
    if (ui == nullptr) {
        return Vec2{0.0f};
    }
    float wrapWidth = 0.0f;
    if (wrap_) {
        if (const UiRect* rect = getComponent<UiRect>()) {
            wrapWidth = rect->rect().width;
        }
    }
    return ui->fonts().measure(text_, fontSize_, bold_, wrapWidth);
}

void Text::appendGeometry(UiPaint& paint, const UiBox& box) {
    if (text_.empty()) {
        return;
    }
    // A font size of 24 at 1.5 pixels per unit is laid out at 36 pixels.
    const float pixelSize = fontSize_ * box.pixelsPerUnit.y;
    const Vec2 size{box.screen.width, box.screen.height};
    GlyphAtlas& atlas = paint.fonts.atlas();
    // Whatever shapes the quads must be both compared here and stored below, or a change to it
    // would leave old quads on screen. The generation is included because quads carry atlas
    // coordinates.
    if (cache_.generation != atlas.generation() || cache_.text != text_ ||
        cache_.pixelSize != pixelSize || cache_.box != size || cache_.alignment != alignment_ ||
        cache_.wrap != wrap_ || cache_.bold != bold_ || cache_.lineSpacing != lineSpacing_) {
        TextStyle style;
        style.pixelSize = pixelSize;
        style.alignment = alignment_;
        style.wrap = wrap_;
        style.lineSpacing = lineSpacing_;
        cache_.quads = paint.fonts.layOut(text_, style, size, bold_).quads;
        cache_.text = text_;
        cache_.pixelSize = pixelSize;
        cache_.box = size;
        cache_.alignment = alignment_;
        cache_.wrap = wrap_;
        cache_.bold = bold_;
        cache_.lineSpacing = lineSpacing_;
        // Read after layOut(), which can add glyphs to the atlas, so the number stored is the one
        // current once the quads exist.
        cache_.generation = atlas.generation();
    }
    if (cache_.quads.empty()) {
        return;
    }
    paint.list.setTexture(&atlas.texture(), true);
    const Vec4 color = drawColor();
    // Glyph bitmaps land on whole pixels so they stay sharp; they are made at this size.
    const Vec2 origin{std::round(box.screen.x), std::round(box.screen.y)};
    for (const GlyphQuad& q : cache_.quads) {
        // Just the lower corner is rounded; rounding both could stretch or shrink a glyph by a
        // pixel.
        const Vec2 min = origin + glm::round(q.min);
        paint.list.quad(min, min + (q.max - q.min), q.uvLowerLeft, q.uvUpperRight, color);
    }
}

} // namespace ah
