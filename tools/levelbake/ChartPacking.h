#pragma once

#include "platform/render/BakedLight.h"
#include "platform/render/LightmapChart.h"
#include "tools/levelbake/LightBaker.h"

#include <vector>

namespace levelbake {

struct ChartLayout {
    std::vector<ah::LightmapPlacement> placements; // one a box
    int width = 0;
    int height = 0;
    float texelsPerMetre = 0.0f; // lower than asked when the map would not fit otherwise
};

// The faces of each box that something could see: a face wholly inside other boxes (a wall's
// top under the ceiling, the side of a wall against the next) is left out.
std::vector<int> visibleFaces(const std::vector<LitBox>& boxes);

// Charts for the visible faces of every box that takes light, packed into one map no larger
// than the phone's GL guarantees (2048 texels a side).
ChartLayout packCharts(const std::vector<LitBox>& boxes, float texelsPerMetre);

// Copies each face's edge texels into its gutter.
void fillGutters(const std::vector<LitBox>& boxes,
                 const std::vector<ah::LightmapPlacement>& placements, ah::BakedLight& light);

} // namespace levelbake
