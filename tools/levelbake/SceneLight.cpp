/*
 * Gathers from a scene's JSON what the light baker needs, runs the bake and writes the outcome
 * back into the same JSON. Gather walks the object tree depth first, carrying the world transform
 * down, and fills a bake description while keeping pointers to the components that supplied it.
 * bakeSceneLight then writes through those pointers, so the scene's arrays must not grow, shrink
 * or be replaced between the walk and the write-back.
 */
#include "tools/levelbake/SceneLight.h"

#include "platform/render/Material.h"
#include "platform/render/ProceduralTextures.h"
#include "tools/levelbake/LightBaker.h"

#include <map>

namespace levelbake {

using ah::Vec3;
using Json = nlohmann::json;

namespace {

// A missing key, a value that is not an array or a wrong length gives the fallback, but a
// three-element array holding a string makes get throw.
Vec3 vec3(const Json& j, const char* key, Vec3 fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 3) {
        return fallback;
    }
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

float number(const Json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// What the scene holds that the light cares about, and where to write back what it found.
class Gather {
public:
    void walk(Json& object, const ah::Mat4& parent, bool scaled) {
        if (object.value("layer", "") == "Minimap" || !object.value("active", true)) {
            return; // the minimap's plan is seen by its camera alone; hidden things by no one
        }
        const ah::Mat4 world =
            parent * glm::translate(ah::Mat4(1.0f), vec3(object, "position", Vec3(0.0f))) *
            glm::mat4_cast(ah::fromEulerDegrees(vec3(object, "rotation", Vec3(0.0f))));
        // The world matrix leaves scale out, so a static box on or below a scaled object would be
        // baked at the wrong size; component() passes over such boxes. The key's presence is
        // enough, even with a scale of 1.
        scaled = scaled || object.contains("scale");
        if (auto it = object.find("components"); it != object.end()) {
            for (Json& c : *it) {
                component(c, *it, world, scaled);
            }
        }
        if (auto it = object.find("children"); it != object.end()) {
            for (Json& child : *it) {
                walk(child, world, scaled);
            }
        }
    }

    LightBakeDesc desc;
    std::vector<Json*> boxRenderers; // one a box of desc (null for doors)
    std::vector<Json*> lamps;
    Json* lighting = nullptr;

private:
    void component(Json& c, const Json& siblings, const ah::Mat4& world, bool scaled) {
        const std::string type = c.value("type", "");
        if (type == "MeshRenderer" && c.value("isStatic", false) &&
            c.value("shape", "Box") == "Box" && !scaled) {
            const Json& m = c.value("material", Json::object());
            const Vec3 albedo = ah::srgbToLinear(vec3(m, "color", Vec3(1.0f))) *
                                textureMean(m.value("texture", ""));
            desc.boxes.push_back(
                {world, vec3(c, "size", Vec3(1.0f)), vec3(c, "center", Vec3(0.0f)), albedo, true});
            boxRenderers.push_back(&c);
        } else if (type == "BoxCollider" && closedDoor(siblings)) {
            desc.boxes.push_back({world, vec3(c, "size", Vec3(1.0f)), vec3(c, "center", Vec3(0.0f)),
                                  Vec3(0.3f), false});
            // A door's collider has no renderer to write to, yet the null must be pushed: index b
            // has to mean the same box in desc.boxes, here and in the placements.
            boxRenderers.push_back(nullptr);
        } else if (type == "Light" && c.value("kind", "Point") == "Point") {
            // The defaults are the Light component's own.
            const Vec3 color =
                ah::srgbToLinear(vec3(c, "color", Vec3(1.0f))) * number(c, "intensity", 1.0f);
            // Column 3 of the matrix is the translation: a lamp at (2, 0, 0) under an unrotated
            // parent at (10, 0, 0) is baked at (12, 0, 0).
            desc.lamps.push_back({Vec3(world[3]), color, number(c, "range", 8.0f),
                                  number(c, "flicker", 0.0f) > 0.0f});
            lamps.push_back(&c);
        } else if (type == "SceneLighting" && lighting == nullptr) {
            // The first one met counts, a parent's components coming before its children's; with
            // none, desc.ambient keeps its initial value.
            lighting = &c;
            desc.ambient = ah::srgbToLinear(vec3(c, "ambientColor", Vec3(0.05f, 0.055f, 0.07f))) *
                           number(c, "ambientIntensity", 1.0f);
        }
    }

    // A surface's average colour, the same for every box that wears it.
    Vec3 textureMean(const std::string& name) {
        auto it = means_.find(name);
        if (it == means_.end()) {
            // A texture with no known mean counts as white, which leaves the material's colour
            // unchanged in the product; that answer is cached too.
            it = means_.emplace(name, ah::proceduralTextureMean(name).value_or(Vec3(1.0f))).first;
        }
        return it->second;
    }

    std::map<std::string, Vec3> means_;

    // A door's leaf stops light while it is shut, which is how the level starts.
    static bool closedDoor(const Json& components) {
        for (const Json& c : components) {
            if (c.value("type", "") == "DoorContrScript") {
                // A door without the field counts as shut.
                return !c.value("isOpen", false);
            }
        }
        return false;
    }
};

} // namespace

ah::BakedLight bakeSceneLight(Json& scene, const std::string& lightFile, Vec3 sky) {
    Gather g;
    for (Json& object : scene["objects"]) {
        g.walk(object, ah::Mat4(1.0f), false);
    }
    g.desc.sky = sky;
    LightBakeResult result = bakeLight(g.desc);
    for (std::size_t b = 0; b < g.boxRenderers.size(); ++b) {
        const ah::LightmapPlacement& p = result.placements[b];
        if (g.boxRenderers[b] != nullptr && p.valid()) {
            (*g.boxRenderers[b])["lightmap"] = {{"at", {p.at.x, p.at.y}}, {"faces", p.faces}};
        }
    }
    for (Json* lamp : g.lamps) {
        (*lamp)["baked"] = true;
    }
    if (g.lighting != nullptr) {
        (*g.lighting)["lightmap"] = lightFile;
    }
    // A plain return would copy the light, since it is a member of a local and not the local
    // itself.
    return std::move(result.light);
}

} // namespace levelbake
