#pragma once

#include "platform/render/GlHandle.h"
#include "platform/render/GlProgram.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/ShaderSources.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ah {

class Window;

// The forward renderer over OpenGL 3.3 core or OpenGL ES 3.0 (the same shaders, a different
// first line). Meshes and textures are uploaded the first time they are drawn and kept.
class GlRenderBackend final : public RenderBackend {
public:
    // `renderScale` below 1 draws the 3D view into a smaller picture that is stretched to the
    // window, for machines that cannot shade every pixel in time; the overlay stays sharp.
    // 0 chooses: 1 on a graphics card, 0.5 on a software rasteriser.
    static std::unique_ptr<GlRenderBackend> create(std::unique_ptr<Window> window,
                                                   float renderScale, std::string& error);
    ~GlRenderBackend() override;

    bool draws() const override { return true; }
    Vec2 screenSize() override;
    void render(const RenderFrame& frame, RenderStats& stats) override;
    void present() override;
    Image readScreen() override;
    Image readTarget(const Texture& target) override;
    void forgetMesh(std::uint64_t serial) override { meshes_.erase(serial); }
    Window* window() override { return window_.get(); }
    std::string description() const override;
    void setRenderScale(float scale) override;
    float renderScale() const override { return renderScale_; }

private:
    struct Mesh {
        GlVertexArray vao;
        GlBuffer vertices;
        GlBuffer indices;
        GLsizei indexCount = 0;
    };
    struct UploadedTexture {
        GlTexture texture;
        std::uint64_t version = 0;
        const void* pixels = nullptr;
    };
    struct Target {
        GlFramebuffer framebuffer;
        GlTexture color;
        GlRenderbuffer depth;
        int width = 0;
        int height = 0;
    };
    struct LitUniforms {
        GLint model, viewProjection, normalMatrix, tiling, color, emission, specular, ambient,
            cameraPosition, fogColor, fog, exposure, viewport, vignette, lightCount, lightPosition,
            lightColor, lightDirection, lightInner, albedo;
    };

    GlRenderBackend(std::unique_ptr<Window> window, float renderScale);
    bool softwareRasteriser() const;
    void makeTarget(Target& t, int width, int height);
    // The framebuffer screen cameras draw into this frame, sized to the scaled screen.
    GLuint screenFramebuffer(Vec2 screen);
    std::string init();
    void drawCamera(const RenderFrame& frame, const CameraItem& camera, RenderStats& stats,
                    GLuint screen);
    void drawItem(const DrawItem& item, const RenderFrame& frame, RenderStats& stats);
    void drawOverlay(const OverlayBatch& overlay, Vec2 screen);
    Mesh& meshFor(const DrawItem& item);
    GLuint textureFor(const Texture& texture, bool srgb);
    Target& targetFor(const Texture& texture);
    Image readBound(int width, int height);

    std::unique_ptr<Window> window_;
    std::string renderer_;
    float renderScale_ = 1.0f;
    Target scaled_;
    std::unique_ptr<GlProgram> lit_;
    std::unique_ptr<GlProgram> depth_;
    GLint depthModel_ = -1;
    GLint depthViewProjection_ = -1;
    std::unique_ptr<GlProgram> overlay_;
    LitUniforms u_{};
    GlTexture white_;
    GlVertexArray overlayVao_;
    GlBuffer overlayVertices_;
    GlBuffer overlayIndices_;
    std::map<std::uint64_t, Mesh> meshes_;
    std::map<std::pair<std::uint64_t, bool>, UploadedTexture> textures_;
    std::map<std::uint64_t, Target> targets_;
    std::vector<const DrawItem*> opaque_;
    std::vector<std::pair<float, const DrawItem*>> sorted_;
    std::vector<const DrawItem*> transparent_;
    std::vector<int> chosenLights_;
};

} // namespace ah
