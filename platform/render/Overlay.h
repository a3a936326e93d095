#pragma once

#include "platform/engine/Math.h"

#include <cstdint>
#include <vector>

namespace ah {

class Texture;

// Screen-space triangles drawn over the 3D view, in order: the interface builds one batch
// per frame and the renderer draws it. Positions are pixels with (0, 0) at the bottom left
// and y up, like every screen point in the engine.
struct OverlayVertex {
    Vec2 position{0.0f};
    Vec2 uv{0.0f};
    Vec4 color{1.0f};
};

struct OverlayDraw {
    const Texture* texture = nullptr; // null: plain colour
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    // Glyph atlases hold coverage in the alpha channel only.
    bool alphaOnly = false;
};

struct OverlayBatch {
    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<OverlayDraw> draws;
    void clear() {
        vertices.clear();
        indices.clear();
        draws.clear();
    }
};

} // namespace ah
