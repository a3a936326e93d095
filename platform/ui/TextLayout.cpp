/*
 * Turns UTF-8 text into measured lines and, given an atlas, into placed glyph quads. layOutText()
 * maps code points to glyphs with advances, LineBreaker splits them into index ranges, and the
 * alignment helpers place the block and its lines. The work is done in raster pixels, the size the
 * bitmaps are made at: the box is divided by `scale` on the way in, and sizes and quads are
 * multiplied by it on the way out. y runs upwards, so later lines have smaller baselines.
 */
#include "platform/ui/TextLayout.h"

#include "platform/ui/Font.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/Utf8.h"

#include <algorithm>
#include <cmath>

namespace ah {

namespace {

struct Glyph {
    char32_t codePoint;
    int index;
    float advance;
};

struct Line {
    std::size_t begin;
    std::size_t end; // one past the last glyph, trailing spaces excluded
    float width;
};

// Keeps references to the font and the glyphs, so both must outlive it.
class LineBreaker {
public:
    LineBreaker(const Font& font, const std::vector<Glyph>& glyphs, float rasterSize)
        : font_(font), glyphs_(glyphs), size_(rasterSize) {}

    // Kerning counts only between two glyphs of the range, so the first glyph of a line brings
    // none from the line before.
    float width(std::size_t begin, std::size_t end) const {
        while (end > begin && glyphs_[end - 1].codePoint == U' ') {
            --end;
        }
        float w = 0.0f;
        for (std::size_t i = begin; i < end; ++i) {
            w += glyphs_[i].advance;
            if (i > begin) {
                w += font_.kerning(glyphs_[i - 1].index, glyphs_[i].index, size_);
            }
        }
        return w;
    }

    // Fills lines greedily in one pass. Even empty text gives one line, and text that ends in a
    // newline gives an empty last one.
    std::vector<Line> lines(bool wrap, float maxWidth) const {
        std::vector<Line> out;
        auto finish = [&](std::size_t begin, std::size_t end) {
            std::size_t trimmed = end;
            while (trimmed > begin && glyphs_[trimmed - 1].codePoint == U' ') {
                --trimmed;
            }
            out.push_back({begin, trimmed, width(begin, trimmed)});
        };
        std::size_t start = 0;
        // npos means the current line has no space to break at yet.
        std::size_t lastSpace = std::string_view::npos;
        float x = 0.0f;
        for (std::size_t i = 0; i < glyphs_.size(); ++i) {
            const Glyph& g = glyphs_[i];
            if (g.codePoint == U'\n') {
                finish(start, i);
                start = i + 1;
                lastSpace = std::string_view::npos;
                x = 0.0f;
                continue;
            }
            float step = g.advance;
            if (i > start) {
                step += font_.kerning(glyphs_[i - 1].index, g.index, size_);
            }
            // A space never causes a break; it may hang past the edge and is trimmed by finish().
            // Requiring i > start puts at least one glyph on each wrapped line, however narrow the
            // box.
            if (wrap && maxWidth > 0.0f && g.codePoint != U' ' && i > start &&
                x + step > maxWidth) {
                // With advances of 10, no kerning and a width of 45, "ab cde" overflows at "d":
                // "ab" is finished and the new line starts at "c". A space that opens the line is
                // not used, as that would finish an empty line.
                if (lastSpace != std::string_view::npos && lastSpace > start) {
                    finish(start, lastSpace);
                    start = lastSpace + 1;
                } else {
                    finish(start, i);
                    start = i;
                }
                lastSpace = std::string_view::npos;
                // Glyphs between the break and this one have moved to the new line, so its width
                // is measured afresh. `step` is too, since this glyph may now come first and lose
                // its kerning.
                x = width(start, i);
                step = g.advance +
                       (i > start ? font_.kerning(glyphs_[i - 1].index, g.index, size_) : 0.0f);
            }
            if (g.codePoint == U' ') {
                lastSpace = i;
            }
            x += step;
        }
        finish(start, glyphs_.size());
        return out;
    }

private:
    const Font& font_;
    const std::vector<Glyph>& glyphs_;
    float size_;
};

float alignX(TextAlignment a, float box, float line) {
    switch (a) {
    case TextAlignment::Top:
    case TextAlignment::Center:
    case TextAlignment::Bottom:
        return (box - line) * 0.5f;
    case TextAlignment::TopRight:
    case TextAlignment::Right:
    case TextAlignment::BottomRight:
        return box - line;
    default:
        return 0.0f;
    }
}

// The top of the block of lines, from the box's bottom.
float alignTop(TextAlignment a, float box, float block) {
    switch (a) {
    case TextAlignment::Left:
    case TextAlignment::Center:
    case TextAlignment::Right:
        // A box of 100 and a block of 40 give 70, leaving 30 above and 30 below.
        return (box + block) * 0.5f;
    case TextAlignment::BottomLeft:
    case TextAlignment::Bottom:
    case TextAlignment::BottomRight:
        return block;
    default:
        return box;
    }
}

} // namespace

LaidOutText layOutText(const Font& font, std::string_view utf8, const TextStyle& style, Vec2 box,
                       GlyphAtlas* atlas, int fontId) {
    LaidOutText out;
    // Such sizes return no quads, a zero size and zero lines.
    if (!(style.pixelSize > 0.0f) || !std::isfinite(style.pixelSize)) {
        return out;
    }
    // Metrics come from the size the bitmaps are made at, so pen and bitmaps agree; `scale`
    // takes both to the size asked for.
    const int raster =
        std::clamp(static_cast<int>(std::lround(style.pixelSize)), 1, kMaxRasterSize);
    const float rasterSize = static_cast<float>(raster);
    // A size of 320 gives raster 160 and scale 2, so a box 600 wide wraps at 300 raster pixels.
    const float scale = style.pixelSize / rasterSize;
    const float maxWidth = box.x / scale;

    std::vector<Glyph> glyphs;
    for (char32_t cp : decodeUtf8(utf8)) {
        // Dropping these makes "\r\n" break once. Newlines stay in the list with no advance, for
        // the breaker to find.
        if (cp == U'\r') {
            continue;
        }
        const int index = cp == U'\n' ? 0 : font.glyphIndex(cp);
        glyphs.push_back({cp, index, cp == U'\n' ? 0.0f : font.advance(index, rasterSize)});
    }
    const LineBreaker breaker(font, glyphs, rasterSize);
    const std::vector<Line> lines = breaker.lines(style.wrap, maxWidth);
    const FontMetrics m = font.metrics(rasterSize);
    const float lineHeight = m.lineHeight() * style.lineSpacing;

    out.lines = static_cast<int>(lines.size());
    for (const Line& line : lines) {
        out.size.x = std::max(out.size.x, line.width * scale);
    }
    out.size.y = lineHeight * static_cast<float>(lines.size()) * scale;
    // The size and line count are complete by now, so measuring needs neither atlas nor `fontId`.
    if (atlas == nullptr) {
        return out;
    }

    const float blockTop = alignTop(style.alignment, box.y / scale, lineHeight * lines.size());
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        // The first baseline lies one ascent below the top of the block.
        const float baseline = blockTop - m.ascent - lineHeight * static_cast<float>(l);
        float pen = alignX(style.alignment, maxWidth, line.width);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (i > line.begin) {
                // Must match the kerning in LineBreaker::width(), or centred and right-aligned
                // lines would drift from their measured place.
                pen += font.kerning(glyphs[i - 1].index, glyphs[i].index, rasterSize);
            }
            const AtlasGlyph& g = atlas->glyph(font, fontId, glyphs[i].index, raster);
            // A glyph with no bitmap makes no quad but still moves the pen below.
            if (g.size.x > 0.0f) {
                const Vec2 min{pen + g.offset.x, baseline + g.offset.y};
                out.quads.push_back(
                    {min * scale, (min + g.size) * scale, g.uvLowerLeft, g.uvUpperRight});
            }
            pen += glyphs[i].advance;
        }
    }
    return out;
}

} // namespace ah
