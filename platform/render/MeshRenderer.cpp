/*
 * Publishes the component's settings by name through the type builder and, on activation,
 * registers it with the render system, if the engine has one, so that it can be drawn.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/engine/Engine.h"
#include "platform/render/RenderSystem.h"

namespace ah {

void MeshRenderer::describe(TypeBuilder<MeshRenderer>& t) {
    t.field("shape", &MeshRenderer::shape)
        .field("size", &MeshRenderer::size)
        .field("center", &MeshRenderer::center)
        .field("material", &MeshRenderer::material)
        .field("isStatic", &MeshRenderer::isStatic)
        .field("lightmap", &MeshRenderer::lightmap);
}

void MeshRenderer::onActivated() {
    if (auto* render = engine().findSystem<RenderSystem>()) {
        render->track(*this);
    }
}

} // namespace ah
