#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/EnumField.h"
#include "platform/engine/FieldTraits.h"

#include <string>

namespace ah {

class Engine;
class Texture;

enum class ClearFlags { Color, Depth, Nothing };

template <> struct EnumNames<ClearFlags> {
    static constexpr std::pair<const char*, ClearFlags> values[] = {
        {"Color", ClearFlags::Color},
        {"Depth", ClearFlags::Depth},
        {"Nothing", ClearFlags::Nothing}};
};

// A view into the scene. Enabled cameras draw every frame in rising depth, each into its
// viewport (a part of the screen, in fractions) or into a named texture that the interface
// can show (the minimap). It looks along its object's forward (-z).
class Camera : public Component {
public:
    static void describe(TypeBuilder<Camera>& t);

    float depth = 0.0f;
    // x, y, width, height as fractions of the screen or target; (0, 0) is the bottom left.
    Vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};
    ClearFlags clearFlags = ClearFlags::Color;
    Vec3 backgroundColor{0.0f};
    // Vertical, in degrees.
    float fieldOfView = 60.0f;
    bool orthographic = false;
    // Half the height of the view, in world units, when orthographic.
    float orthographicSize = 5.0f;
    float nearClip = 0.05f;
    float farClip = 200.0f;
    LayerMask cullingMask = LayerMask::all();
    // Off for a view that should not fade with distance, such as the minimap high above.
    bool fog = true;
    // When set, the camera draws into the texture of that name instead of the screen.
    std::string targetTexture;
    Vec2 targetSize{256.0f, 256.0f};

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main(Engine& engine);

    // The ray from the camera through a point in pixels (origin at the bottom left of the
    // screen, or of the target texture). It starts on the near plane.
    Ray screenPointToRay(Vec2 pixel) const;
    // Where a world point appears, in the same pixels.
    Vec2 worldToScreenPoint(Vec3 world) const;
    // Pixels of what the camera draws into: the screen, or the target texture.
    Vec2 targetPixelSize() const;
    Rect pixelRect() const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;

protected:
    void onActivated() override;

private:
    friend class RenderSystem;
    bool tracked_ = false;
};

} // namespace ah
