#pragma once

#include "app/Runtime.h"
#include "platform/input/ScriptedInput.h"
#include "tests/support/ScriptedAdmob.h"
#include "tests/support/ScriptedZorvoAds.h"
#include "tests/support/TempDir.h"

#include <string>

namespace ah::test {

struct GameHarnessDef {
    // The scripted ad networks instead of the desktop ones, to see which ads were asked for.
    bool scriptedAds = false;
    // Where the ad controller asks the remote switch; by default a loopback port nothing
    // listens on, so no test reaches out to the network.
    std::string adSwitchUrl = "http://127.0.0.1:9/ads.txt";
};

// The whole game, headless: every system and component of the program, a settings store in
// a fresh folder, a fixed 60 frames per second, and input from a script. Like every run, it
// starts with class-wide values of its own.
class GameHarness {
public:
    static constexpr float kFrame = app::Runtime::kHeadlessFrame;

    explicit GameHarness(GameHarnessDef def = {});
    app::Runtime& runtime() { return *runtime_; }
    Engine& engine() { return runtime_->engine(); }
    SceneManager& scenes() { return engine().scenes(); }
    ScriptedInput& input();
    const TempDir& dataDir() const { return data_; }
    // The scripted networks; null unless the harness was made with them.
    ScriptedZorvoAds* zorvo() const { return zorvo_; }
    ScriptedAdmob* admob() const { return admob_; }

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
    ScriptedZorvoAds* zorvo_ = nullptr;
    ScriptedAdmob* admob_ = nullptr;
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
