#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/SystemFonts.h"
#include "platform/ui/TextLayout.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace ah {

class Log;

// The interface's fonts (regular and bold) and the glyph atlas they share.
class FontLibrary {
public:
    // A font that cannot be read is reported in the log; texts then draw nothing (a missing
    // bold face falls back to the regular one).
    FontLibrary(const InterfaceFonts& files, Log& log);

    const Font* font(bool bold) const;
    GlyphAtlas& atlas() { return atlas_; }
    const GlyphAtlas& atlas() const { return atlas_; }

    // Glyphs placed in the atlas, for drawing.
    LaidOutText layOut(std::string_view utf8, const TextStyle& style, Vec2 box, bool bold);
    // The size the text takes, without touching the atlas; `wrapWidth` 0 means no wrapping.
    Vec2 measure(std::string_view utf8, float pixelSize, bool bold, float wrapWidth = 0.0f) const;

private:
    std::unique_ptr<Font> regular_;
    std::unique_ptr<Font> bold_;
    GlyphAtlas atlas_;
};

} // namespace ah
