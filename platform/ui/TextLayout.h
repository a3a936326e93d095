#pragma once

#include "platform/engine/Math.h"
#include "platform/ui/UiEnums.h"

#include <string_view>
#include <vector>

namespace ah {

class Font;
class GlyphAtlas;

struct TextStyle {
    float pixelSize = 24.0f;
    TextAlignment alignment = TextAlignment::TopLeft;
    bool wrap = false;
    float lineSpacing = 1.0f;
};

// One glyph's rectangle, in pixels from the box's lower-left corner.
struct GlyphQuad {
    Vec2 min{0.0f};
    Vec2 max{0.0f};
    Vec2 uvLowerLeft{0.0f};
    Vec2 uvUpperRight{0.0f};
};

struct LaidOutText {
    std::vector<GlyphQuad> quads;
    Vec2 size{0.0f}; // widest line by the lines' total height
    int lines = 0;
};

// Glyphs are drawn from bitmaps of at most this many pixels per em; bigger text is scaled up.
inline constexpr int kMaxRasterSize = 160;

// Lays UTF-8 text out in a box of `box` pixels: lines break at "\n" and, with wrapping, at
// spaces (a word longer than the box breaks where it must). With an atlas the glyphs are put
// into it and quads come back; without one the text is only measured.
LaidOutText layOutText(const Font& font, std::string_view utf8, const TextStyle& style, Vec2 box,
                       GlyphAtlas* atlas, int fontId);

} // namespace ah
