#pragma once

#include "platform/engine/Engine.h"

#include <filesystem>
#include <string>

namespace ah::test {

// The object at `path` ("Canvas/HUD/Pages") among the live ones; fails the test without one.
SceneObject& objectAtPath(SceneManager& scenes, const std::string& path);

// The content folder of the source tree (ctest passes it in AH_CONTENT_DIR).
std::filesystem::path contentDir();
// Small content made for tests (tests/fixtures), for templates and scenes no game uses.
std::filesystem::path fixturesDir();

// A headless engine driven at a fixed 60 frames per second.
class EngineHarness {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit EngineHarness(std::uint64_t seed = 1, std::filesystem::path content = contentDir());
    Engine& engine() { return engine_; }
    SceneManager& scenes() { return engine_.scenes(); }

    // Registers the text as scene `name` and loads it now; fails the test on an error.
    void loadScene(const std::string& name, const std::string& json);
    void frames(int count, float dt = kFrame);
    // Runs frames until `seconds` of unscaled time have passed.
    void seconds(double seconds, float dt = kFrame);
    SceneObject& object(const std::string& path);

private:
    Engine engine_;
};

} // namespace ah::test
