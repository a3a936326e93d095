#pragma once

#include "platform/render/BakedLight.h"

#include <nlohmann/json.hpp>
#include <string>

namespace levelbake {

// Bakes the light of a built scene: its static boxes, closed doors and lamps go to the light
// baker, and the scene is told where each box lies in the map, that its lamps are in it, and
// the file beside it that holds the light.
// `sky` is the night outside the windows, linear.
ah::BakedLight bakeSceneLight(nlohmann::json& scene, const std::string& lightFile, ah::Vec3 sky);

} // namespace levelbake
