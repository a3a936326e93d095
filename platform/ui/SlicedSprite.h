#pragma once

#include "platform/engine/Math.h"
#include "platform/ui/UiPaint.h"

namespace ah {

struct Sprite;

// Draws a sprite over the box keeping its border at its pixel size (one sprite pixel per
// canvas unit) and stretching the middle: rounded buttons and frames of any size. A sprite
// without a border is stretched whole.
void appendSlicedSprite(UiPaint& paint, const Sprite& sprite, const UiBox& box, Vec4 color);

} // namespace ah
