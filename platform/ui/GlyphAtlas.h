#pragma once

#include "platform/engine/Math.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace ah {

class Font;

struct AtlasGlyph {
    Vec2 offset{0.0f}; // lower-left corner from the pen, pixels, y up
    Vec2 size{0.0f};   // zero for blanks such as the space
    Vec2 uvLowerLeft{0.0f};
    Vec2 uvUpperRight{0.0f};
};

// Glyph coverage packed into one texture (alpha only; the colour channels stay white), filled
// as texts ask for glyphs. When it is full it starts over and raises `generation`, so texts
// know their cached glyph positions are gone.
class GlyphAtlas {
public:
    static constexpr int kPadding = 1;

    explicit GlyphAtlas(int size = 1024);

    const Texture& texture() const { return *texture_; }
    std::uint64_t generation() const { return generation_; }
    std::size_t glyphCount() const { return glyphs_.size(); }
    // The glyph of `font` (known to the atlas as `fontId`) at a whole pixel size.
    const AtlasGlyph& glyph(const Font& font, int fontId, int glyphIndex, int pixelSize);

private:
    void reset();

    std::shared_ptr<Texture> texture_;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    int size_;
    int cursorX_ = kPadding;
    int cursorY_ = kPadding;
    int shelfHeight_ = 0;
    std::uint64_t generation_ = 0;
};

} // namespace ah
