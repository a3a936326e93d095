#pragma once

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Ref.h"
#include "platform/render/Image.h"
#include "platform/render/Overlay.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/StaticBatcher.h"
#include "platform/render/TextureLibrary.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ah {

class Camera;
class ComponentRegistry;
class Engine;
class Light;
class MeshRenderer;
class Window;

struct RenderSettings {
    bool headless = true;
    bool gles = false; // OpenGL ES 3.0, the phone path, instead of OpenGL 3.3 core
    bool fullscreen = false;
    bool vsync = true;
    int width = 1280;
    int height = 720;
    // Share of the window's pixels the 3D view is shaded at (0.25 to 1); 0 lets the renderer
    // choose (full on a graphics card, half on a software rasteriser).
    float renderScale = 0.0f;
    std::string title = "afterhours";
};

// Draws the scene once a frame (stage 6): every enabled camera in rising depth, then the
// interface's overlay on top. It owns the screen size, which cameras and rays use; a
// headless run has a virtual 1280 x 720 screen and draws nothing.
class RenderSystem : public EngineSystem {
public:
    static constexpr int kVirtualWidth = 1280;
    static constexpr int kVirtualHeight = 720;

    // A window and its context, or the null backend when headless. Null and a one-line
    // error (with the hint to run headless) when no window can be opened.
    static std::unique_ptr<RenderBackend> openBackend(const RenderSettings& settings,
                                                      std::string& error);

    RenderSystem(Engine& engine, std::unique_ptr<RenderBackend> backend);
    ~RenderSystem() override;

    Vec2 screenSize() const { return screen_; }
    // The screen size of the engine's renderer, or the virtual screen when it has none (a
    // test of game logic), so cameras and rays always have a screen.
    static Vec2 screenSizeOf(const Engine& engine);
    bool headless() const { return !backend_->draws(); }
    Window* window() { return backend_->window(); }

    // The display settings a player changes while the game runs. Headless they are only
    // remembered.
    bool fullscreen() const;
    void setFullscreen(bool on);
    bool vsync() const { return vsync_; }
    void setVsync(bool on);
    // Share of the pixels the 3D view is shaded at, 0.25 to 1 (0: the renderer chooses);
    // the share in force is read back.
    float renderScale() const { return backend_->draws() ? backend_->renderScale() : renderScale_; }
    void setRenderScale(float scale);
    // How bright the 3D view is drawn: a factor on each scene's exposure, 1 as the scene
    // was lit. The interface is not affected.
    float brightness() const { return brightness_; }
    void setBrightness(float factor);
    TextureLibrary& textures() { return textures_; }
    // The interface hands over its batch for the frame; null draws no overlay.
    void setOverlaySource(std::function<const OverlayBatch*()> source) {
        overlaySource_ = std::move(source);
    }
    // Counts of the last frame drawn.
    const RenderStats& stats() const { return stats_; }

    // The next frame drawn is kept as a picture (for --screenshot and for tests).
    void requestCapture() { captureRequested_ = true; }
    const std::optional<Image>& lastCapture() const { return capture_; }
    // Writes the kept picture; returns an error text, empty on success.
    std::string saveCapture(const std::filesystem::path& path) const;
    // What a camera last drew into its target texture; empty headless.
    Image readTexture(const Texture& target) { return backend_->readTarget(target); }

    // Components announce themselves when activated; only a drawing backend keeps them. A
    // camera's target texture exists from then on, so the interface can show it at start.
    void track(Camera& camera);
    void track(MeshRenderer& renderer);
    void track(Light& light);

    void onRender() override;
    void onSceneLoaded() override { batchesDirty_ = true; }
    void onSceneUnloading() override;

private:
    struct CachedMesh {
        MeshData data;
        Bounds bounds;
        std::uint64_t serial = 0;
    };

    template <class T> static void prune(std::vector<Ref<T>>& list);
    void gatherLighting();
    void gatherLights();
    void gatherDraws();
    void gatherCameras();
    void rebuildBatchesIfNeeded();
    const CachedMesh& meshFor(const MeshKey& key);
    const Texture* textureFor(const Material& material, const MeshRenderer* user);

    Engine& engine_;
    std::unique_ptr<RenderBackend> backend_;
    TextureLibrary textures_;
    Vec2 screen_;
    std::function<const OverlayBatch*()> overlaySource_;
    RenderStats stats_;
    RenderFrame frame_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<MeshRenderer>> renderers_;
    std::vector<Ref<Light>> lights_;
    std::vector<StaticBatch> batches_;
    std::set<const MeshRenderer*> batched_;
    bool batchesDirty_ = true;
    std::map<MeshKey, CachedMesh> meshes_;
    std::set<std::string, std::less<>> reportedTextures_;
    std::uint64_t nextSerial_ = 1;
    bool captureRequested_ = false;
    bool fullscreen_ = false;
    bool vsync_ = true;
    float renderScale_ = 1.0f;
    float brightness_ = 1.0f;
    std::optional<Image> capture_;
};

void registerRenderComponents(ComponentRegistry& registry);

} // namespace ah
