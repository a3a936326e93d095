/*
 * Checks what the back key does in each scene, and the EventSystemChecker that provides a scene's
 * event system. In a menu the key asks the engine to quit, while in a level it leads to the break
 * between lessons. The harness scripts Esc as a key that goes down and comes up separately,
 * because the tests depend on whether a press is new or still held from the scene before.
 */
#include "platform/engine/Time.h"
#include "platform/input/InputNames.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerKeyboardModule.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>
#include <string>

namespace game {
namespace {

using ah::test::GameHarness;

// A level as far as the back key goes: its exit to the break between lessons.
const char* kLevel =
    R"({ "objects": [ { "name": "Exit", "components": [ { "type": "SceneExit" } ] } ] })";

// Leaves the key down when it returns. A test that wants a second press has to call release()
// first.
void press(GameHarness& game) {
    game.input().pressKey(ah::input::kEscape);
    game.frames(1);
}
void release(GameHarness& game) {
    game.input().releaseKey(ah::input::kEscape);
    game.frames(1);
}

struct BackKeyCase {
    const char* scene;
    bool quits;
    const char* leadsTo; // the scene in play after the press
};

class BackKey : public ::testing::TestWithParam<BackKeyCase> {};

TEST_P(BackKey, DoesWhatEachSceneMeansByIt) {
    GameHarness game;
    // The level is built from the small scene above, while the menu scenes are loaded from the
    // game's content.
    if (std::string(GetParam().scene) == "4") {
        game.loadScene("4", kLevel);
    } else {
        game.loadContentScene(GetParam().scene);
    }
    game.frames(2);
    press(game);
    EXPECT_EQ(game.engine().quitRequested(), GetParam().quits);
    EXPECT_EQ(game.scenes().activeName(), GetParam().leadsTo);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, BackKey,
    ::testing::Values(BackKeyCase{"Boot", false, "Boot"},        // the splash moves on anyway
                      BackKeyCase{"MainMenu", true, "MainMenu"}, // leaves the game
                      BackKeyCase{"Loading", false, "Loading"},  // the level is on its way
                      BackKeyCase{"SchoolSceneMenu", true, "SchoolSceneMenu"},
                      BackKeyCase{"LevelSelect", true, "LevelSelect"},
                      BackKeyCase{"4", false, "SchoolSceneMenu"})); // a level: to the break

TEST(SceneExit, LeavesOncePerPressAtTheFrameOfThePress) {
    GameHarness game;
    game.loadScene("4", kLevel);
    game.frames(1);
    game.input().pressKey(ah::input::kEscape);
    // One frame is enough: the scene has already changed at the end of the frame in which the key
    // went down.
    game.frames(1);
    EXPECT_EQ(game.scenes().activeName(), "SchoolSceneMenu");
}

TEST(SceneExit, LeavesAPausedLevelWithTheClockRunning) {
    GameHarness game;
    game.loadScene("4", kLevel);
    game.frames(1);
    game.engine().time().setTimeScale(0.0f);
    press(game);
    release(game);
    ASSERT_EQ(game.scenes().activeName(), "SchoolSceneMenu");
    // The level was left at time scale 0. If that were carried over, the break's timer would stand
    // still and the level selection would not come up within the 2.6 s below.
    EXPECT_EQ(game.engine().time().timeScale(), 1.0f);
    game.seconds(2.6);
    EXPECT_EQ(game.scenes().activeName(), "LevelSelect") << "the break's timer ran";
}

TEST(MenuButton, TheBackKeyThatLeftTheLevelDoesNotAlsoQuitTheGame) {
    GameHarness game;
    game.loadScene("4", kLevel);
    game.frames(1);
    press(game);
    ASSERT_EQ(game.scenes().activeName(), "SchoolSceneMenu");
    // The key that left the level is held for ten frames in the new scene. Reading whether it is
    // down, and not whether it went down, would quit the game here.
    game.frames(10); // still held
    EXPECT_FALSE(game.engine().quitRequested());
    release(game);
    press(game);
    EXPECT_TRUE(game.engine().quitRequested()) << "a press of its own quits";
}

TEST(MenuButton, QuitsWhateverWindowIsOpen) {
    GameHarness game;
    game.loadContentScene("MainMenu");
    game.frames(1);
    // The window is shown directly, and the key still quits at the first press instead of closing
    // it.
    game.object("Canvas/OptionsWindow").setActive(true);
    press(game);
    EXPECT_TRUE(game.engine().quitRequested());
}

int eventSystems(GameHarness& game) {
    int n = 0;
    for (const auto& o : game.scenes().objects()) {
        // Destroyed objects are passed over, since one may still be in the scene's list and would
        // be counted as a second event system.
        if (!o->destroyed() && o->getComponent<ah::EventSystem>() != nullptr) {
            ++n;
        }
    }
    return n;
}

// Two objects carry the checker, so the one that runs second has to notice the event system added
// by the first. Otherwise the count would be 2.
TEST(EventSystemChecker, AddsOneEventSystemToASceneWithout) {
    GameHarness game;
    game.loadScene("plain", R"({ "objects": [
        { "name": "A", "components": [ { "type": "EventSystemChecker" } ] },
        { "name": "B", "components": [ { "type": "EventSystemChecker" } ] } ] })");
    EXPECT_EQ(eventSystems(game), 1);
    ah::SceneObject& added = game.object("EventSystem");
    ASSERT_NE(added.getComponent<ah::PointerKeyboardModule>(), nullptr);
    EXPECT_TRUE(added.getComponent<ah::PointerKeyboardModule>()->forceActive());
}

TEST(EventSystemChecker, LeavesASceneThatHasOneAlone) {
    GameHarness game;
    game.loadScene("own", R"({ "objects": [
        { "name": "Checks", "components": [ { "type": "EventSystemChecker" } ] },
        { "name": "Input", "components": [ { "type": "EventSystem" }, { "type": "PointerKeyboardModule" } ] } ] })");
    EXPECT_EQ(eventSystems(game), 1);
    // The scene's own event system sits on an object named "Input", so an object named
    // "EventSystem" could come only from the checker.
    EXPECT_EQ(game.scenes().findByName("EventSystem"), nullptr);
}

TEST(EventSystemChecker, GivesEveryMenuSceneItsEventSystem) {
    for (const char* scene : {"Boot", "MainMenu", "Loading", "SchoolSceneMenu", "LevelSelect"}) {
        SCOPED_TRACE(scene);
        // A new harness for each scene, so that no event system from the scene before can be
        // counted.
        GameHarness game;
        game.loadContentScene(scene);
        EXPECT_EQ(eventSystems(game), 1);
    }
}

} // namespace
} // namespace game
