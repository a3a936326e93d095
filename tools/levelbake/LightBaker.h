#pragma once

#include "platform/engine/Math.h"
#include "platform/render/BakedLight.h"
#include "platform/render/Bounds.h"
#include "platform/render/LightmapChart.h"

#include <vector>

namespace levelbake {

// A box of the level's geometry, as its MeshRenderer draws it: `size` about `center` in the
// space of `world` (a rotation and a translation, no scale).
struct LitBox {
    ah::Mat4 world{1.0f};
    ah::Vec3 size{1.0f};
    ah::Vec3 center{0.0f};
    ah::Vec3 albedo{0.5f}; // linear: the share of light it passes on to the rest of the room
    // False for what only stops light (a closed door): it gets no light map.
    bool takesLight = true;

    ah::Bounds bounds() const {
        const ah::Vec3 h = size * 0.5f;
        return ah::Bounds{center - h, center + h}.transformed(world);
    }
};

// A lamp that never moves. Its light falls off as the renderer's lamps do.
struct Lamp {
    ah::Vec3 position{0.0f};
    ah::Vec3 color{1.0f}; // linear, times its intensity
    float range = 8.0f;
    bool flickers = false;
};

struct LightBakeDesc {
    std::vector<LitBox> boxes;
    std::vector<Lamp> lamps;
    ah::Vec3 ambient{0.0f}; // linear: what every surface gets where its corners let it
    ah::Vec3 sky{0.0f};     // linear: the night outside, seen through the windows
    float texelsPerMetre = 4.0f;
    float probeSpacing = 1.0f;
};

struct LightBakeResult {
    ah::BakedLight light;
    // One a box, in the order given; no chart (an invalid placement) for boxes that take no
    // light and for boxes every face of which is buried.
    std::vector<ah::LightmapPlacement> placements;
};

// Lights the boxes from the lamps with shadows, a soft ambient and the light the walls pass
// on, into a light map and a probe grid.
LightBakeResult bakeLight(const LightBakeDesc& desc);

} // namespace levelbake
