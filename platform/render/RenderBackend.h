#pragma once

#include "platform/engine/Math.h"
#include "platform/render/Image.h"
#include "platform/render/RenderFrame.h"

#include <cstdint>
#include <string>

namespace ah {

class Texture;
class Window;

// Where frames go: a window with a GL context, or nowhere (headless). Nothing above this
// knows which; the null one draws nothing and costs nothing.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // False for the null backend: the render system then gathers nothing at all.
    virtual bool draws() const = 0;
    virtual Vec2 screenSize() = 0;
    virtual void render(const RenderFrame& frame, RenderStats& stats) = 0;
    // Shows the frame just drawn.
    virtual void present() = 0;
    // The frame just drawn, before it is presented; rows from the top.
    virtual Image readScreen() = 0;
    virtual Image readTarget(const Texture& target) = 0;
    // The mesh of that serial is gone; drop the copy.
    virtual void forgetMesh(std::uint64_t serial) = 0;
    // The texture is about to go; drop its copy.
    virtual void forgetTexture(const Texture& texture) = 0;
    virtual Window* window() { return nullptr; }
    // Share of the window's pixels the 3D view is shaded at (0.25 to 1; 0 lets the backend
    // choose); the share in force is read back.
    virtual void setRenderScale(float /*scale*/) {}
    virtual float renderScale() const { return 1.0f; }
    // One line for the log: what draws, and how.
    virtual std::string description() const { return {}; }
};

} // namespace ah
