#pragma once

#include "app/Runtime.h"
#include "platform/input/ScriptedInput.h"
#include "tests/support/TempDir.h"

#include <string>

namespace ah::test {

// The whole game, headless: every system and component of the program, a settings store in
// a fresh folder, a fixed 60 frames per second, and input from a script.
class GameHarness {
public:
    static constexpr float kFrame = app::Runtime::kHeadlessFrame;

    GameHarness();
    app::Runtime& runtime() { return *runtime_; }
    Engine& engine() { return runtime_->engine(); }
    SceneManager& scenes() { return engine().scenes(); }
    ScriptedInput& input();
    const TempDir& dataDir() const { return data_; }

    // Registers `json` as scene `name` (a level scene is named by its number) and loads it.
    void loadScene(const std::string& name, const std::string& json);
    // Loads a scene of the game's content (or baked levels) by name.
    void loadContentScene(const std::string& name);
    void frames(int count);
    void seconds(double seconds);
    SceneObject& object(const std::string& path);
    template <class T> T& component(const std::string& path);

private:
    TempDir data_;
    std::unique_ptr<app::Runtime> runtime_;
};

template <class T> T& GameHarness::component(const std::string& path) {
    T* c = object(path).getComponent<T>();
    if (c == nullptr) {
        ADD_FAILURE() << path << " has no such component";
        std::abort();
    }
    return *c;
}

} // namespace ah::test
