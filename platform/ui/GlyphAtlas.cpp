/*
 * Rasterises each glyph on first request and packs it into rows of one square image; later
 * requests get the stored entry. A raised image version marks changed pixels, while a raised
 * generation marks that all earlier entries are gone.
 */
#include "platform/ui/GlyphAtlas.h"

#include "platform/ui/Font.h"

#include <algorithm>

namespace ah {

namespace {
Image blankAtlas(int size) {
    Image image;
    image.width = size;
    image.height = size;
    image.pixels.assign(static_cast<std::size_t>(size) * size * 4, 255);
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) {
        image.pixels[i] = 0;
    }
    return image;
}
} // namespace

// Blank until the first glyph or the first draw asks for its pixels: headless, never.
GlyphAtlas::GlyphAtlas(int size)
    : texture_(
          std::make_shared<Texture>("ui/glyphs", size, size, [size] { return blankAtlas(size); })),
      size_(size) {}

// Clearing alpha is enough, as the colour channels stay white. References returned by glyph()
// before this are no longer valid.
void GlyphAtlas::reset() {
    Image& image = *texture_->mutableImage();
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) {
        image.pixels[i] = 0;
    }
    ++image.version;
    glyphs_.clear();
    cursorX_ = kPadding;
    cursorY_ = kPadding;
    shelfHeight_ = 0;
    ++generation_;
}

const AtlasGlyph& GlyphAtlas::glyph(const Font& font, int fontId, int glyphIndex, int pixelSize) {
    // Font id from bit 48, pixel size in bits 32 to 47, glyph index in the low 32, so the same
    // glyph at another size gets its own entry.
    const std::uint64_t key = (static_cast<std::uint64_t>(fontId) << 48) |
                              (static_cast<std::uint64_t>(pixelSize & 0xFFFF) << 32) |
                              static_cast<std::uint32_t>(glyphIndex);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) {
        return it->second;
    }
    GlyphBitmap bitmap = font.rasterize(glyphIndex, static_cast<float>(pixelSize));
    AtlasGlyph entry;
    entry.offset = bitmap.offset;
    entry.size = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    // Blank glyphs and those too large for an empty atlas skip the packing and are stored with
    // size zero, so they are not rasterised again.
    if (bitmap.width > 0 && bitmap.width + 2 * kPadding <= size_ &&
        bitmap.height + 2 * kPadding <= size_) {
        // In an atlas of 1024, a glyph 30 wide at x = 1000 would need 1031 and so starts a new
        // row.
        if (cursorX_ + bitmap.width + kPadding > size_) {
            cursorX_ = kPadding;
            cursorY_ += shelfHeight_ + kPadding;
            shelfHeight_ = 0;
        }
        // Tested after the row change, which may have moved the cursor too low. After a reset the
        // glyph surely fits, by the size check above.
        if (cursorY_ + bitmap.height + kPadding > size_) {
            reset();
        }
        Image& image = *texture_->mutableImage();
        for (int row = 0; row < bitmap.height; ++row) {
            for (int col = 0; col < bitmap.width; ++col) {
                image.at(cursorX_ + col, cursorY_ + row)[3] =
                    bitmap.coverage[static_cast<std::size_t>(row) * bitmap.width + col];
            }
        }
        ++image.version;
        const float s = static_cast<float>(size_);
        // Image rows run from the top, and overlay v = 0 is the first row.
        entry.uvLowerLeft = {cursorX_ / s, (cursorY_ + bitmap.height) / s};
        entry.uvUpperRight = {(cursorX_ + bitmap.width) / s, cursorY_ / s};
        cursorX_ += bitmap.width + kPadding;
        shelfHeight_ = std::max(shelfHeight_, bitmap.height);
    } else {
        entry.size = Vec2{0.0f};
    }
    // Stored only now, since a reset on the way would have cleared it.
    return glyphs_.emplace(key, entry).first->second;
}

} // namespace ah
