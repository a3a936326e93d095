#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiEnums.h"

#include <cstdint>
#include <string>

namespace ah {

// A label: UTF-8 text (Latin and Cyrillic) in the interface font, aligned in its rectangle,
// wrapped at its width when `wrap` is on. `fontSize` is in canvas units, so text scales with
// the canvas. Not a raycast target unless the scene says so: a label on a button must not
// keep the touch from it.
class Text : public Graphic {
public:
    static void describe(TypeBuilder<Text>& t);
    Text();

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    float fontSize() const { return fontSize_; }
    void setFontSize(float size) { fontSize_ = size; }
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment a) { alignment_ = a; }
    bool wrap() const { return wrap_; }
    void setWrap(bool on) { wrap_ = on; }
    bool bold() const { return bold_; }
    void setBold(bool on) { bold_ = on; }
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float s) { lineSpacing_ = s; }

    // The size the text takes in canvas units at its font size: its widest line by the height
    // of its lines, wrapped at the rectangle's width when wrapping is on.
    Vec2 preferredSize() const;

    void appendGeometry(UiPaint& paint, const UiBox& box) override;

private:
    struct Cache {
        std::string text;
        float pixelSize = 0.0f;
        Vec2 box{0.0f};
        TextAlignment alignment = TextAlignment::TopLeft;
        bool wrap = false;
        bool bold = false;
        float lineSpacing = 1.0f;
        std::uint64_t generation = ~0ull;
        std::vector<GlyphQuad> quads;
    };

    std::string text_;
    float fontSize_ = 24.0f;
    TextAlignment alignment_ = TextAlignment::TopLeft;
    bool wrap_ = true;
    bool bold_ = false;
    float lineSpacing_ = 1.0f;
    Cache cache_;
};

} // namespace ah
