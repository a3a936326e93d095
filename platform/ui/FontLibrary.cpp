/*
 * Loads the interface's two faces and lays out text with them, either placing glyphs in the shared
 * atlas for drawing or only measuring.
 */
#include "platform/ui/FontLibrary.h"

#include "platform/engine/Log.h"

namespace ah {

FontLibrary::FontLibrary(const InterfaceFonts& files, Log& log) {
    std::string error;
    regular_ = Font::load(files.regular, error);
    if (regular_ == nullptr) {
        log.error("interface font not loaded, texts will not be drawn: " + error);
    }
    bold_ = Font::load(files.bold, error);
    // Reported only when the regular face loaded, as the message promises a fallback to it.
    if (bold_ == nullptr && regular_ != nullptr) {
        log.error("bold interface font not loaded, bold texts use the regular one: " + error);
    }
}

const Font* FontLibrary::font(bool bold) const {
    return bold && bold_ != nullptr ? bold_.get() : regular_.get();
}

LaidOutText FontLibrary::layOut(std::string_view utf8, const TextStyle& style, Vec2 box,
                                bool bold) {
    const Font* f = font(bold);
    if (f == nullptr) {
        return {};
    }
    // The id follows the face really used, so bold text that falls back to the regular face shares
    // its glyphs under id 0.
    const int fontId = f == bold_.get() ? 1 : 0;
    const std::uint64_t before = atlas_.generation();
    LaidOutText out = layOutText(*f, utf8, style, box, &atlas_, fontId);
    // Without the second pass, the early glyphs would keep texture coordinates from before the
    // reset.
    if (atlas_.generation() != before) {
        // The atlas started over part way: the first glyphs of this text went with it.
        out = layOutText(*f, utf8, style, box, &atlas_, fontId);
    }
    return out;
}

Vec2 FontLibrary::measure(std::string_view utf8, float pixelSize, bool bold,
                          float wrapWidth) const {
    const Font* f = font(bold);
    if (f == nullptr) {
        return Vec2{0.0f};
    }
    TextStyle style;
    style.pixelSize = pixelSize;
    style.wrap = wrapWidth > 0.0f;
    return layOutText(*f, utf8, style, {wrapWidth, 0.0f}, nullptr, 0).size;
}

} // namespace ah
