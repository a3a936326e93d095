#pragma once

#include "platform/engine/Math.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ah {

// Coverage of one glyph at one size: `width` x `height` bytes, rows from the top. `offset` is
// the lower-left corner relative to the pen on the baseline, in pixels with y up.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    Vec2 offset{0.0f};
    std::vector<std::uint8_t> coverage;
};

struct FontMetrics {
    float ascent = 0.0f;  // above the baseline
    float descent = 0.0f; // below it, negative
    float lineGap = 0.0f;
    float lineHeight() const { return ascent - descent + lineGap; }
};

// A TrueType font read from a file. Sizes are pixels per em, as font sizes usually are.
class Font {
public:
    // Null, with the reason in `error`, when the file cannot be read or is not a font.
    static std::unique_ptr<Font> load(const std::filesystem::path& path, std::string& error);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    FontMetrics metrics(float pixelSize) const;
    // 0 (the font's "missing" box) when the font has no glyph for the code point.
    int glyphIndex(char32_t codePoint) const;
    float advance(int glyph, float pixelSize) const;
    float kerning(int left, int right, float pixelSize) const;
    GlyphBitmap rasterize(int glyph, float pixelSize) const;

private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace ah
