#include "platform/ui/Font.h"

#include "platform/engine/FileRead.h"

#include <stb_truetype.h>

namespace ah {

struct Font::Impl {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float scale(float pixelSize) const { return stbtt_ScaleForMappingEmToPixels(&info, pixelSize); }
};

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

std::unique_ptr<Font> Font::load(const std::filesystem::path& path, std::string& error) {
    // Large enough for a font with every script in it.
    constexpr std::size_t kMaxFontBytes = 64u << 20;
    std::string why;
    const std::optional<std::string> bytes = readFile(path, kMaxFontBytes, why);
    if (!bytes) {
        error = "cannot open font file " + path.string() + ": " + why;
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->data.assign(bytes->begin(), bytes->end());
    // The reader trusts the tables it is given, so only fonts that ship with the game or the
    // system come here, and a file too short for a font header is refused outright.
    if (impl->data.size() < 12 || stbtt_GetFontOffsetForIndex(impl->data.data(), 0) < 0 ||
        stbtt_InitFont(&impl->info, impl->data.data(),
                       stbtt_GetFontOffsetForIndex(impl->data.data(), 0)) == 0) {
        error = path.string() + " is not a TrueType font";
        return nullptr;
    }
    return std::unique_ptr<Font>(new Font(std::move(impl)));
}

FontMetrics Font::metrics(float pixelSize) const {
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &lineGap);
    const float s = impl_->scale(pixelSize);
    return {ascent * s, descent * s, lineGap * s};
}

int Font::glyphIndex(char32_t codePoint) const {
    return stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codePoint));
}

float Font::advance(int glyph, float pixelSize) const {
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&impl_->info, glyph, &advance, &bearing);
    return advance * impl_->scale(pixelSize);
}

float Font::kerning(int left, int right, float pixelSize) const {
    return stbtt_GetGlyphKernAdvance(&impl_->info, left, right) * impl_->scale(pixelSize);
}

GlyphBitmap Font::rasterize(int glyph, float pixelSize) const {
    const float s = impl_->scale(pixelSize);
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    stbtt_GetGlyphBitmapBox(&impl_->info, glyph, s, s, &x0, &y0, &x1, &y1);
    GlyphBitmap out;
    out.width = x1 - x0;
    out.height = y1 - y0;
    if (out.width <= 0 || out.height <= 0) {
        out.width = 0;
        out.height = 0;
        return out;
    }
    // The box is given with y down from the baseline.
    out.offset = {static_cast<float>(x0), static_cast<float>(-y1)};
    out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
    stbtt_MakeGlyphBitmap(&impl_->info, out.coverage.data(), out.width, out.height, out.width, s, s,
                          glyph);
    return out;
}

} // namespace ah
