#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace ah {
class ComponentRegistry;
}

namespace levelbake {

// Whether every component the baked scene names is a registered type and every value it gives
// one is a field of that type: a component or field renamed in the game stops the bake rather
// than a later load. Returns the first mismatch, with the object's path, or an empty string.
std::string checkComponents(const nlohmann::json& scene, const ah::ComponentRegistry& registry);

} // namespace levelbake
