/*
 * Builds an engine for tests, loads scenes from JSON text and steps it frame by frame. Frames run
 * only when a test asks for them, and the probe component is registered up front so that scene
 * text can name it.
 */
#include "tests/support/EngineHarness.h"

#include "tests/support/LifecycleProbe.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace ah::test {

std::filesystem::path contentDir() {
    const char* dir = std::getenv("AH_CONTENT_DIR");
    return dir != nullptr ? std::filesystem::path(dir)
                          : std::filesystem::path(AH_SOURCE_CONTENT_DIR);
}

std::filesystem::path fixturesDir() {
    const char* dir = std::getenv("AH_FIXTURES_DIR");
    return dir != nullptr ? std::filesystem::path(dir)
                          : std::filesystem::path(AH_SOURCE_FIXTURES_DIR);
}

EngineHarness::EngineHarness(std::uint64_t seed, std::filesystem::path content)
    : engine_(EngineConfig{std::move(content), seed}) {
    engine_.log().setEcho(false);
    registerProbes(engine_.registry());
}

void EngineHarness::loadScene(const std::string& name, const std::string& json) {
    scenes().addSceneText(name, json);
    const std::string error = scenes().loadNow(name);
    ASSERT_EQ(error, "");
}

void EngineHarness::frames(int count, float dt) {
    for (int i = 0; i < count; ++i) {
        engine_.runFrame(dt);
    }
}

void EngineHarness::seconds(double seconds, float dt) {
    // The 1e-9 slack keeps rounding in the summed time from costing an extra frame. Zero seconds
    // runs no frame.
    const double end = engine_.time().unscaledTime() + seconds - 1e-9;
    while (engine_.time().unscaledTime() < end) {
        engine_.runFrame(dt);
    }
}

SceneObject& objectAtPath(SceneManager& scenes, const std::string& path) {
    for (const auto& o : scenes.objects()) {
        if (o->path() == path) {
            return *o;
        }
    }
    ADD_FAILURE() << "no object " << path;
    // A reference has to be returned and there is no object to refer to, so the whole test process
    // ends here.
    std::abort();
}

SceneObject& EngineHarness::object(const std::string& path) {
    return objectAtPath(scenes(), path);
}

} // namespace ah::test
