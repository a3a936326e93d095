#pragma once

#include "platform/engine/Math.h"
#include "platform/render/Overlay.h"

#include <cstdint>

namespace ah {

// Appends widget geometry to the frame's overlay batch, opening a new draw only when the
// texture changes, so neighbouring widgets on one atlas cost one draw.
class UiDrawList {
public:
    explicit UiDrawList(OverlayBatch& batch) : batch_(batch) {}

    void setTexture(const Texture* texture, bool alphaOnly);
    std::uint32_t vertex(Vec2 position, Vec2 uv, Vec4 color);
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // An axis-aligned rectangle; uv at its lower-left and upper-right corners.
    void quad(Vec2 min, Vec2 max, Vec2 uvLowerLeft, Vec2 uvUpperRight, Vec4 color);

private:
    OverlayBatch& batch_;
};

} // namespace ah
