/*
 * Starts the complete program headless on a temporary data folder and steps it through its own
 * frame function. Setup order matters: options first, then the runtime, then the replacement ad
 * networks, and only then start().
 */
#include "tests/support/GameHarness.h"

#include "platform/input/InputSystem.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

namespace ah::test {

GameHarness::GameHarness(GameHarnessDef def) {
    app::Options o;
    o.headless = true;
    o.dataDir = data_.path();
    o.adSwitchUrl = def.adSwitchUrl;
    runtime_ = std::make_unique<app::Runtime>(o);
    if (def.scriptedAds) {
        auto zorvo = std::make_unique<ScriptedZorvoAds>();
        auto admob = std::make_unique<ScriptedAdmob>();
        // The raw pointers are taken before ownership moves to the runtime, so tests can still
        // reach the networks. They are observers only.
        zorvo_ = zorvo.get();
        admob_ = admob.get();
        runtime_->useAdNetworks(std::move(zorvo), std::move(admob));
    }
    engine().log().setEcho(false);
    const std::string error = runtime_->start();
    EXPECT_EQ(error, "");
}

ScriptedInput& GameHarness::input() {
    return engine().system<InputSystem>().script();
}

void GameHarness::loadScene(const std::string& name, const std::string& json) {
    scenes().addSceneText(name, json);
    loadContentScene(name);
}

void GameHarness::loadContentScene(const std::string& name) {
    const std::string error = scenes().loadNow(name);
    ASSERT_EQ(error, "");
}

void GameHarness::frames(int count) {
    for (int i = 0; i < count; ++i) {
        runtime_->frame();
    }
}

void GameHarness::seconds(double seconds) {
    // Time is checked before each frame; the small slack keeps rounding from adding one more.
    const double end = engine().time().unscaledTime() + seconds - 1e-9;
    while (engine().time().unscaledTime() < end) {
        runtime_->frame();
    }
}

SceneObject& GameHarness::object(const std::string& path) {
    return objectAtPath(scenes(), path);
}

} // namespace ah::test
