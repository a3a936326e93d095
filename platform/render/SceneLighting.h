#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

#include <string>

namespace ah {

// The light every surface gets without a lamp, and the fog that swallows what is far off.
// One per scene; the first active one counts. Fog is linear from fogStart to fogEnd, or,
// with a fogDensity above 0, thickens exponentially with distance. Its colour is the colour
// things fade to on screen; nothing wholly past the fog's end is drawn, so give the cameras
// the same background colour. A level baked with its light names the file beside its scene
// that holds it; its ambient is then in the light map and the probes.
class SceneLighting : public Component {
public:
    static void describe(TypeBuilder<SceneLighting>& t) {
        t.field("ambientColor", &SceneLighting::ambientColor)
            .field("ambientIntensity", &SceneLighting::ambientIntensity)
            .field("fogColor", &SceneLighting::fogColor)
            .field("fogStart", &SceneLighting::fogStart)
            .field("fogEnd", &SceneLighting::fogEnd)
            .field("fogDensity", &SceneLighting::fogDensity)
            .field("exposure", &SceneLighting::exposure)
            .field("lightmap", &SceneLighting::lightmap);
    }

    Vec3 ambientColor{0.05f, 0.055f, 0.07f};
    float ambientIntensity = 1.0f;
    Vec3 fogColor{0.02f, 0.022f, 0.03f};
    float fogStart = 4.0f;
    float fogEnd = 28.0f;
    float fogDensity = 0.0f;
    float exposure = 1.0f;
    std::string lightmap;
};

} // namespace ah
