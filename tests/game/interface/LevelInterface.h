#pragma once

#include "game/interface/UIController.h"
#include "game/menus/StoredSettings.h"
#include "game/player/FirstPersonController.h"
#include "platform/engine/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/GameHarness.h"
#include "tests/support/PlayerRoom.h"

#include <gtest/gtest.h>
#include <string>

namespace game::test {

// The whole game headless in a level of the least it needs (a floor, the player and the
// level's interface), with the first-run settings, played by a script.
class LevelInterface : public ::testing::Test {
protected:
    void SetUp() override {
        StoredSettings::writeFirstRunDefaults(store());
        game.loadScene("3", R"({ "objects": [
          { "name": "Floor", "position": [0, -0.05, 0],
            "components": [ { "type": "BoxCollider", "size": [20, 0.1, 20] } ] },
          )" + ah::test::barePlayer() +
                                R"(,
          { "name": "Canvas", "template": "level_canvas" } ] })");
        game.frames(2);
    }

    ah::SettingsStore& store() { return game.engine().system<ah::SettingsStore>(); }
    ah::InputSystem& input() { return game.engine().system<ah::InputSystem>(); }
    ah::ScriptedInput& script() { return game.input(); }
    UIController& ui() { return game.component<UIController>("Canvas"); }
    FirstPersonController& player() { return *ui().player; }
    ah::SceneObject& object(const std::string& path) { return game.object("Canvas/" + path); }
    bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
    float timeScale() { return game.engine().time().timeScale(); }

    // A finger (or the mouse, id 0) down on the widget in one frame and up in the next.
    void tap(const std::string& path, int pointer = kFinger) {
        game.engine().system<ah::UiSystem>().layout();
        const ah::Rect r = object(path).getComponent<ah::UiRect>()->screenRect();
        script().setPointer(pointer, {r.x + r.width / 2, r.y + r.height / 2}, true);
        game.frames(1);
        script().setPointer(pointer, {r.x + r.width / 2, r.y + r.height / 2}, false);
        if (pointer != ah::Pointer::kMouse) {
            script().liftPointer(pointer);
        }
        game.frames(1);
    }
    void tapKey(const std::string& key) {
        script().tapKey(key);
        game.frames(1);
    }

    static constexpr int kFinger = 7;
    ah::test::GameHarness game;
};

} // namespace game::test
