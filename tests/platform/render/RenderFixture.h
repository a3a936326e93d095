/*
 * Shared support for the rendering tests: an engine harness with render and animation systems, a
 * check for a display, and helpers that read captured pictures. A drawing test first skips itself
 * without a display, then builds the harness, loads a scene, and calls capture to get pixels for
 * pixelAt and brightness. Tests that need no picture can use the same harness with other settings.
 */
#pragma once

#include "platform/animation/AnimationSystem.h"
#include "platform/engine/ContentConfig.h"
#include "platform/render/Camera.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"
#include "tests/support/EngineHarness.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace ah::test {

// A variable that is set but empty counts as no display.
inline bool displayAvailable() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display != nullptr && *display != '\0') || (wayland != nullptr && *wayland != '\0');
}

// Skips a drawing test where there is no display; CI starts Xvfb, so there they run.
#define AH_SKIP_WITHOUT_DISPLAY()                                                                  \
    do {                                                                                           \
        if (!::ah::test::displayAvailable()) {                                                     \
            GTEST_SKIP() << "no display (DISPLAY is not set): drawing tests need one; run them "   \
                            "under xvfb-run -a -s \"-screen 0 1280x720x24\"";                      \
        }                                                                                          \
    } while (false)

// An engine with the render and animation systems, drawing into a real window (or headless).
class RenderHarness : public EngineHarness {
public:
    explicit RenderHarness(RenderSettings settings) {
        std::string error;
        auto backend = RenderSystem::openBackend(settings, error);
        if (!backend) {
            ADD_FAILURE() << "the window did not open: " << error;
            backend = std::make_unique<NullRenderBackend>(Vec2(1280, 720));
        }
        engine().addSystem<AnimationSystem>(contentDir());
        render_ = &engine().addSystem<RenderSystem>(engine(), std::move(backend));
        // Scene text names components by type, so these must be registered before a scene that
        // uses them is loaded.
        registerRenderComponents(engine().registry());
        registerAnimationComponents(engine().registry());
        SceneConfig config;
        EXPECT_EQ(applyContentConfig(engine(), config), "") << "the layer names templates use";
    }
    static RenderSettings window(bool gles) {
        RenderSettings s;
        s.headless = false;
        s.gles = gles;
        s.vsync = false;
        s.width = 320;
        s.height = 180;
        s.renderScale = 1.0f; // every pixel, so the checks read what was shaded
        return s;
    }
    RenderSystem& render() { return *render_; }
    // Draws one more frame and keeps it.
    const Image& capture() {
        // The request must come before the frame, as it is that frame which gets captured.
        render_->requestCapture();
        frames(1);
        return *render_->lastCapture();
    }

private:
    // Not owned here: it points at the system that the engine returned from addSystem.
    RenderSystem* render_;
};

// Image rows count from the top while callers count from the bottom: in a picture 180 high, 177
// reads row 2. Both coordinates must lie inside the picture. Channels come back as 0 to 1, and
// alpha is dropped.
inline Vec3 pixelAt(const Image& image, int x, int yFromBottom) {
    const std::uint8_t* p = image.at(x, image.height - 1 - yFromBottom);
    return Vec3(p[0], p[1], p[2]) / 255.0f;
}

// The weights add up to 1, so a grey of 0.5 has brightness 0.5 and white has 1.
inline float brightness(Vec3 c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

// Used as a test name suffix, where GoogleTest accepts only letters, digits and underscores.
inline const char* contextName(bool gles) {
    return gles ? "OpenGLES30" : "OpenGL33Core";
}

} // namespace ah::test
