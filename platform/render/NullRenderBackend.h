#pragma once

#include "platform/render/RenderBackend.h"

namespace ah {

// Draws nothing and reads back nothing: headless runs and most tests.
class NullRenderBackend final : public RenderBackend {
public:
    explicit NullRenderBackend(Vec2 screen) : screen_(screen) {}
    bool draws() const override { return false; }
    Vec2 screenSize() override { return screen_; }
    void render(const RenderFrame&, RenderStats&) override {}
    void present() override {}
    Image readScreen() override { return {}; }
    Image readTarget(const Texture&) override { return {}; }
    void forgetMesh(std::uint64_t) override {}
    void forgetTexture(const Texture&) override {}

private:
    Vec2 screen_;
};

} // namespace ah
