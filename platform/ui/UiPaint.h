#pragma once

#include "platform/engine/Math.h"

#include <functional>
#include <string_view>

namespace ah {

class FontLibrary;
class Log;
class SpriteLibrary;
class Texture;
class UiDrawList;

// Finds a texture by name: the renderer's, such as a camera's render target.
using TextureLookup = std::function<const Texture*(std::string_view)>;

// Where a graphic lies at this frame's layout.
struct UiBox {
    Rect screen;              // pixels
    Vec2 pixelsPerUnit{1.0f}; // screen pixels per canvas unit, scales included
};

// What a graphic draws with.
struct UiPaint {
    UiDrawList& list;
    const SpriteLibrary& sprites;
    FontLibrary& fonts;
    const TextureLookup& textures;
    Log& log;
};

} // namespace ah
