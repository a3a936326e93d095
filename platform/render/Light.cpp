/*
 * Gives a light its named data fields and, once activated, hands it to the render system.
 */
#include "platform/render/Light.h"

#include "platform/engine/Engine.h"
#include "platform/render/RenderSystem.h"

namespace ah {

void Light::describe(TypeBuilder<Light>& t) {
    t.field("kind", &Light::kind)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range)
        .field("spotAngle", &Light::spotAngle)
        .field("spotSoftness", &Light::spotSoftness)
        .field("flicker", &Light::flicker)
        .field("baked", &Light::baked);
}

void Light::onActivated() {
    // Without a render system in the engine the light stays untracked, and activation still
    // succeeds.
    if (auto* render = engine().findSystem<RenderSystem>()) {
        render->track(*this);
    }
}

} // namespace ah
