#pragma once

#include "tools/levelbake/FloorPlan.h"

#include <nlohmann/json.hpp>
#include <string>

namespace levelbake {

// Turns a floor plan into the scene the engine loads: merged boxes for floors, walls and
// ceilings, stairs as steps, doors with their triggers and locks, props, floor zones, the
// player, the enemy and its patrol, the interface and the minimap. Returns false with an
// error naming the storey and cell when the plan cannot be built or cannot be won.
bool buildLevelScene(const FloorPlan& plan, nlohmann::json& scene, std::string& error);

} // namespace levelbake
