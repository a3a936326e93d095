/*
 * Turns a camera's fields and its object's transform into a pixel rectangle, matrices and
 * conversions between pixels and world points. The other methods build on pixelRect, which in turn
 * asks targetPixelSize whether the camera draws to a texture or the screen. Extreme field values
 * are clamped on use, while the fields themselves stay as they were set.
 */
#include "platform/render/Camera.h"

#include "platform/engine/Engine.h"
#include "platform/render/RenderSystem.h"

#include <glm/gtc/matrix_transform.hpp>

namespace ah {

void Camera::describe(TypeBuilder<Camera>& t) {
    t.field("depth", &Camera::depth)
        .field("viewport", &Camera::viewport)
        .field("clearFlags", &Camera::clearFlags)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("fieldOfView", &Camera::fieldOfView)
        .field("orthographic", &Camera::orthographic)
        .field("orthographicSize", &Camera::orthographicSize)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("cullingMask", &Camera::cullingMask)
        .field("targetTexture", &Camera::targetTexture)
        .field("targetSize", &Camera::targetSize);
}

void Camera::onActivated() {
    if (auto* render = engine().findSystem<RenderSystem>()) {
        render->track(*this);
    }
}

Camera* Camera::main(Engine& engine) {
    // With several candidates the first in the order of findAllByTag wins, then the first
    // component on that object.
    for (SceneObject* o : engine.scenes().findAllByTag("MainCamera")) {
        for (Camera* c : o->getComponents<Camera>()) {
            if (c->isActiveAndEnabled()) {
                return c;
            }
        }
    }
    return nullptr;
}

Vec2 Camera::targetPixelSize() const {
    if (!targetTexture.empty()) {
        return glm::max(glm::round(targetSize), Vec2(1.0f));
    }
    // Without a renderer (a test of game logic) cameras still see the virtual screen.
    const RenderSystem* render = engine().findSystem<RenderSystem>();
    return render != nullptr ? render->screenSize()
                             : Vec2(RenderSystem::kVirtualWidth, RenderSystem::kVirtualHeight);
}

Rect Camera::pixelRect() const {
    const Vec2 size = targetPixelSize();
    const Vec4 v = glm::clamp(viewport, Vec4(0.0f), Vec4(1.0f));
    // A viewport of (0.5, 0, 0.5, 1) on 1280 by 720 gives (640, 0, 640, 720). At least one pixel
    // each way keeps the aspect ratio and the divisions by width and height finite.
    return {v.x * size.x, v.y * size.y, std::max(v.z * size.x, 1.0f), std::max(v.w * size.y, 1.0f)};
}

Mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    // The object's scale is left out, so scaling it does not distort the view.
    return glm::inverse(glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation()));
}

Mat4 Camera::projectionMatrix() const {
    const Rect r = pixelRect();
    const float aspect = r.width / r.height;
    // A perspective needs a near plane above zero and a far plane beyond it.
    const float nearZ = std::max(nearClip, 1e-4f);
    const float farZ = std::max(farClip, nearZ + 1e-3f);
    if (orthographic) {
        const float h = std::max(orthographicSize, 1e-4f);
        return glm::ortho(-h * aspect, h * aspect, -h, h, nearZ, farZ);
    }
    return glm::perspective(glm::radians(glm::clamp(fieldOfView, 1.0f, 179.0f)), aspect, nearZ,
                            farZ);
}

Ray Camera::screenPointToRay(Vec2 pixel) const {
    const Rect r = pixelRect();
    // Maps the rectangle to -1 to 1 on both axes, so its middle becomes (0, 0).
    const Vec2 ndc{(pixel.x - r.x) / r.width * 2.0f - 1.0f,
                   (pixel.y - r.y) / r.height * 2.0f - 1.0f};
    const Mat4 inverse = glm::inverse(projectionMatrix() * viewMatrix());
    // Depth -1 is the near plane and 1 the far plane in GL clip space. Going through both points
    // serves perspective and orthographic views alike.
    Vec4 nearPoint = inverse * Vec4(ndc, -1.0f, 1.0f);
    Vec4 farPoint = inverse * Vec4(ndc, 1.0f, 1.0f);
    const Vec3 a = Vec3(nearPoint) / nearPoint.w;
    const Vec3 b = Vec3(farPoint) / farPoint.w;
    return {a, glm::normalize(b - a)};
}

Vec2 Camera::worldToScreenPoint(Vec3 world) const {
    const Rect r = pixelRect();
    const Vec4 clip = projectionMatrix() * viewMatrix() * Vec4(world, 1.0f);
    // A w close to zero is replaced to avoid dividing by it. A point behind a perspective camera
    // has a negative w and still gets a pixel, so the result does not tell whether the point is in
    // view.
    const Vec2 ndc = Vec2(clip) / (std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f);
    return {r.x + (ndc.x * 0.5f + 0.5f) * r.width, r.y + (ndc.y * 0.5f + 0.5f) * r.height};
}

} // namespace ah
