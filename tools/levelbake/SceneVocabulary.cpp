/*
 * Builds the JSON values a baked scene is made of, from vectors and materials up to components and
 * whole objects. Optional fields are written only when they differ from the plain case, so a
 * reader has to supply the default for an absent key.
 */
#include "tools/levelbake/SceneVocabulary.h"

namespace levelbake {

Json vec(float x, float y, float z) {
    return Json::array({x, y, z});
}

Json material(const std::string& texture, Json color, float tiling, float specular) {
    Json m = {{"color", std::move(color)}, {"specular", specular}};
    // Tiling means nothing without a texture, so both keys are left out together.
    if (!texture.empty()) {
        m["texture"] = texture;
        m["tiling"] = Json::array({tiling, tiling});
    }
    return m;
}

// Works on its own copy, so a material shared by several meshes stays as it was.
Json glowing(Json m, Json emission, float strength) {
    m["emission"] = std::move(emission);
    m["emissionStrength"] = strength;
    return m;
}

Json seeThrough(Json m, float opacity) {
    m["opacity"] = opacity;
    return m;
}

Json meshRenderer(const std::string& shape, Json size, Json mat, bool isStatic, Json center) {
    Json r = {{"type", "MeshRenderer"},
              {"shape", shape},
              {"size", std::move(size)},
              {"material", std::move(mat)}};
    if (isStatic) {
        r["isStatic"] = true;
    }
    if (!center.is_null()) {
        r["center"] = std::move(center);
    }
    return r;
}

Json boxCollider(Json size, Json center, bool trigger) {
    Json c = {{"type", "BoxCollider"}, {"size", std::move(size)}};
    if (!center.is_null()) {
        c["center"] = std::move(center);
    }
    if (trigger) {
        c["isTrigger"] = true;
    }
    return c;
}

Json object(const std::string& name, Json position, Json components) {
    return {
        {"name", name}, {"position", std::move(position)}, {"components", std::move(components)}};
}

Json box(const std::string& name, float x0, float y0, float z0, float sx, float sy, float sz,
         const Json& mat) {
    // Positions name the middle of a box: x0 = 2 with sx = 4 gives x = 4, spanning 2 to 6.
    // Collider and mesh therefore need no center.
    return object(name, vec(x0 + sx / 2, y0 + sy / 2, z0 + sz / 2),
                  Json::array({boxCollider(vec(sx, sy, sz)),
                               meshRenderer("Box", vec(sx, sy, sz), mat, true)}));
}

} // namespace levelbake
