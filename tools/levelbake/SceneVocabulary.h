#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace levelbake {

using Json = nlohmann::json;

// How the baked scene names engine components and their values. What a component or field is
// called here is checked against the game's registry when a level is written.

Json vec(float x, float y, float z);

Json material(const std::string& texture, Json color, float tiling = 1.0f, float specular = 0.1f);
Json glowing(Json material, Json emission, float strength = 1.0f);
Json seeThrough(Json material, float opacity);

Json meshRenderer(const std::string& shape, Json size, Json material, bool isStatic,
                  Json center = nullptr);
Json boxCollider(Json size, Json center = nullptr, bool trigger = false);

Json object(const std::string& name, Json position, Json components = Json::array());
// A static box from its low corner: one collider, one mesh.
Json box(const std::string& name, float x0, float y0, float z0, float sx, float sy, float sz,
         const Json& material);

} // namespace levelbake
