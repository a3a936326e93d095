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

    // Every triangle after this call samples `texture`; null draws plain colour.
    void setTexture(const Texture* texture, bool alphaOnly);

    // Inline: a busy interface frame appends thousands of these.
    std::uint32_t vertex(Vec2 position, Vec2 uv, Vec4 color) {
        // Field by field: a whole vertex built on the stack and copied stalls on the copy.
        OverlayVertex& v = batch_.vertices.emplace_back();
        v.position = position;
        v.uv = uv;
        v.color = color;
        return static_cast<std::uint32_t>(batch_.vertices.size() - 1);
    }
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        if (batch_.draws.empty()) {
            setTexture(nullptr, false);
        }
        batch_.indices.push_back(a);
        batch_.indices.push_back(b);
        batch_.indices.push_back(c);
        batch_.draws.back().indexCount += 3;
    }
    // An axis-aligned rectangle; uv at its lower-left and upper-right corners.
    void quad(Vec2 min, Vec2 max, Vec2 uvLowerLeft, Vec2 uvUpperRight, Vec4 color) {
        const std::uint32_t a = vertex(min, uvLowerLeft, color);
        vertex({max.x, min.y}, {uvUpperRight.x, uvLowerLeft.y}, color);
        vertex(max, uvUpperRight, color);
        vertex({min.x, max.y}, {uvLowerLeft.x, uvUpperRight.y}, color);
        if (batch_.draws.empty()) {
            setTexture(nullptr, false);
        }
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
            batch_.indices.push_back(a + i);
        }
        batch_.draws.back().indexCount += 6;
    }

private:
    OverlayBatch& batch_;
};

} // namespace ah
