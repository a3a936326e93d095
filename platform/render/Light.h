#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/EnumField.h"

namespace ah {

enum class LightType { Point, Spot, Directional };

template <> struct EnumNames<LightType> {
    static constexpr std::pair<const char*, LightType> values[] = {
        {"Point", LightType::Point},
        {"Spot", LightType::Spot},
        {"Directional", LightType::Directional}};
};

// A light of the scene ("kind": Point, Spot or Directional). Spot and directional lights shine
// along the object's forward (-z): the player's torch is a spot light on the camera.
class Light : public Component {
public:
    static void describe(TypeBuilder<Light>& t);

    LightType kind = LightType::Point;
    Vec3 color{1.0f};
    float intensity = 1.0f;
    float range = 8.0f;
    // Full opening of a spot light's cone, in degrees.
    float spotAngle = 40.0f;
    // Share of the cone, from its edge inward, over which a spot light fades in.
    float spotSoftness = 0.35f;
    // 0 burns steadily; up to 1 a failing lamp stutters (the same way in every run).
    float flicker = 0.0f;
    // Set by the level baker: the lamp's light is in the scene's light map, and a flickering
    // one only sets how bright the map's flickering share is near it. Lights that move (the
    // torch, the enemy's) light per pixel.
    bool baked = false;

protected:
    void onActivated() override;

private:
    friend class RenderSystem;
    bool tracked_ = false;
};

} // namespace ah
