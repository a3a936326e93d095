#pragma once

#include "platform/engine/FieldTraits.h"
#include "platform/engine/Math.h"
#include "platform/render/BakedLight.h"
#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshData.h"
#include "platform/render/Overlay.h"

#include <cstdint>
#include <vector>

namespace ah {

class Texture;

// What one frame draws, gathered from the scene by the render system and handed to the
// backend. Light and surface colours here are linear, the fog's and the background's are as
// they appear on screen; positions are world space.
struct DrawItem {
    const MeshData* mesh = nullptr;
    std::uint64_t meshSerial = 0; // the backend's key for its copy of the mesh
    Mat4 model{1.0f};
    Bounds bounds; // world space
    const Material* material = nullptr;
    const Texture* texture = nullptr;
    int layer = 0;
    // Merged level geometry: big, overlapping, behind everything else; it gets a depth pass.
    bool isStatic = false;
    // Lit by the scene's light map; the light of the flickering lamp nearest, as it is now.
    bool lightmapped = false;
    Vec3 flickerLight{0.0f};
    // Anything else in a scene with baked light takes the light of the probes around it.
    LightProbe probe;
};

struct LightItem {
    LightType type = LightType::Point;
    Vec3 position{0.0f};
    Vec3 direction{0.0f, 0.0f, -1.0f};
    Vec3 color{1.0f}; // linear, times intensity
    float range = 8.0f;
    float cosOuter = 0.0f;
    float cosInner = 0.0f;
};

struct CameraItem {
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Vec3 position{0.0f};
    Rect viewport; // pixels of its target
    ClearFlags clear = ClearFlags::Color;
    Vec3 clearColor{0.0f}; // as it should appear on screen
    const Texture* target = nullptr;
    LayerMask mask;
    bool fog = true;
};

struct LightingItem {
    Vec3 ambient{0.0f};
    Vec3 fogColor{0.0f};
    float fogStart = 1e6f;
    float fogEnd = 2e6f;
    float fogDensity = 0.0f;
    float exposure = 1.0f;
};

struct RenderFrame {
    Vec2 screen{0.0f};
    std::vector<CameraItem> cameras; // in drawing order
    std::vector<DrawItem> draws;
    std::vector<LightItem> lights;
    LightingItem lighting;
    const OverlayBatch* overlay = nullptr;
    // The scene's light map, or null when it has none (then lamps light everything).
    const Texture* lightmap = nullptr;

    void clear() {
        cameras.clear();
        draws.clear();
        lights.clear();
        overlay = nullptr;
        lightmap = nullptr;
    }
};

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int cameras = 0;
    int staticBatches = 0;
};

// The screen colour the lit shader makes of a linear colour: its tone curve, then sRGB.
Vec3 displayColor(Vec3 linear, float exposure);

} // namespace ah
