/*
 * Plays level 1 headless with a scripted finger and keys, and checks what is shown, stored, heard
 * and left in the player's state. Each test starts from a loaded level that has already had one
 * touch. Input is set first and frames are run after it, because the game reacts when a frame
 * runs. Waits are of two kinds: game.seconds passes even while an open window holds the game
 * still, whereas runTo counts game time.
 */
#include "game/interface/ControlTypeScript.h"
#include "game/menus/StoredSettings.h"
#include "game/player/FirstPersonController.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "platform/input/InputNames.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiRect.h"
#include "tests/support/GameHarness.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace game {
namespace {

using ah::test::GameHarness;

// Level 1 as the game builds it, played through its interface with a finger, with the
// settings the main menu writes on the first run. The first touch brings up the on-screen
// controls, as on a desktop with a touch screen.
class PlayingLevelOne : public ::testing::Test {
protected:
    // The settings go in before the level loads, so its starting code finds them. Press and lift
    // get separate frames, so that the game sees a finger go down and then come up.
    void SetUp() override {
        StoredSettings::writeFirstRunDefaults(game.engine().system<ah::SettingsStore>());
        game.loadContentScene("1");
        game.frames(2);
        game.input().setPointer(kFinger, {5, 5}, true);
        game.frames(1);
        game.input().liftPointer(kFinger);
        game.frames(1);
    }

    ah::SceneObject& object(const std::string& path) { return game.object("Canvas/" + path); }
    bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
    // A rect with x 100 and width 40 gives 120. The object must carry a UiRect, since the result
    // of getComponent is used unchecked.
    ah::Vec2 centreOf(const std::string& path) {
        const ah::Rect r = object(path).getComponent<ah::UiRect>()->screenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void tap(const std::string& path) {
        game.input().setPointer(kFinger, centreOf(path), true);
        game.frames(1);
        game.input().liftPointer(kFinger);
        game.frames(1);
    }
    double gameTime() { return game.engine().time().gameTime(); }
    // Runs on until `seconds` of game time have passed since `from`.
    void runTo(double from, double seconds) {
        // Frame steps add up with rounding, so the small margin keeps a sum that falls a hair
        // short from costing an extra frame. With a time scale of 0 this loop never ends, so
        // windows that stop the game must be closed first.
        while (gameTime() - from < seconds - 1e-6) {
            game.frames(1);
        }
    }
    // Reads the store rather than the running state, which shows that a choice was saved as well
    // as applied.
    int storedScheme() {
        return StoredSettings::get(game.engine().system<ah::SettingsStore>(),
                                   StoredSettings::kContrType);
    }

    // Differs from the mouse's id 0, so presses count as touches.
    static constexpr int kFinger = 7;
    // These paths start below the canvas; object() puts "Canvas/" in front.
    static constexpr const char* kSwipeSet = "HUD/TouchControls/LookControls/SwipeControls";
    static constexpr const char* kJoystickSet = "HUD/TouchControls/LookControls/JoystickControls";
    static constexpr const char* kSwipeButton = "OptionsWindow/Panel/ControlsRow/SwipeButton";
    static constexpr const char* kJoystickButton = "OptionsWindow/Panel/ControlsRow/JoystickButton";
    GameHarness game;
};

TEST_F(PlayingLevelOne, ChoosingTheJoystickInTheOptionsWindowSwapsTheLookControlsOnGameTime) {
    // The level's own switch at its start has settled on the swipe scheme.
    game.seconds(2.5);
    ASSERT_TRUE(shown(kSwipeSet));
    ASSERT_FALSE(shown(kJoystickSet));
    ASSERT_EQ(ControlTypeScript::classWide(game.engine()).currentControlType,
              ControlTypeScript::kSwipe);

    tap("HUD/PauseButtons/OptionsButton");
    ASSERT_TRUE(shown("OptionsWindow"));
    EXPECT_TRUE(shown(std::string(kSwipeButton) + "/Mark"));
    EXPECT_FALSE(shown(std::string(kJoystickButton) + "/Mark"));
    tap(kJoystickButton);
    // The switch starts with the click and waits on game time, which stands while the
    // window is open.
    const double clicked = gameTime();
    EXPECT_EQ(ControlTypeScript::classWide(game.engine()).currentControlType,
              ControlTypeScript::kJoystick)
        << "the look reads the joystick at once";
    EXPECT_EQ(storedScheme(), ControlTypeScript::kJoystick);
    EXPECT_FALSE(shown(std::string(kSwipeButton) + "/Mark"));
    EXPECT_TRUE(shown(std::string(kJoystickButton) + "/Mark"));
    // The chosen scheme's button is locked and the other one is free, so the two swap roles with
    // each choice.
    EXPECT_FALSE(object(kJoystickButton).getComponent<ah::Button>()->interactable());
    EXPECT_TRUE(object(kSwipeButton).getComponent<ah::Button>()->interactable());

    // The game stands still while the window is open, and so do the control sets.
    game.seconds(3.0);
    // Three seconds is longer than the 2.25 the whole switch is given below, so a switch running
    // on real time would already show here.
    EXPECT_TRUE(shown(kSwipeSet));
    EXPECT_FALSE(shown(kJoystickSet));

    tap("OptionsWindow/Panel/CloseButton");
    ASSERT_FALSE(shown("OptionsWindow"));
    // Measured from the click, so the frames spent closing the window count, while the seconds
    // spent inside it add nothing. The checks on either side put the swipe set's exit between 1.05
    // and 1.15 and the joystick's entry between 2.15 and 2.25, with neither shown in the gap.
    runTo(clicked, 1.05);
    EXPECT_TRUE(shown(kSwipeSet));
    runTo(clicked, 1.15);
    EXPECT_FALSE(shown(kSwipeSet));
    EXPECT_FALSE(shown(kJoystickSet));
    runTo(clicked, 2.15);
    EXPECT_FALSE(shown(kJoystickSet));
    runTo(clicked, 2.25);
    EXPECT_FALSE(shown(kSwipeSet));
    ASSERT_TRUE(shown(kJoystickSet));

    // And the joystick that came up turns the player.
    const ah::Transform& player = game.object("Player").transform();
    // A copy, because the transform reference follows the player as it turns.
    const ah::Quat before = player.rotation();
    const ah::Vec2 stick = centreOf(std::string(kJoystickSet) + "/LookJoystick");
    game.input().setPointer(kFinger, stick, true);
    game.frames(1);
    // The finger lands on the middle first and then drags 80 to the right, held for 20 frames so
    // that the turn can build up.
    game.input().setPointer(kFinger, stick + ah::Vec2{80, 0}, true);
    game.frames(20);
    game.input().liftPointer(kFinger);
    game.frames(1);
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot is
    // the cosine of half the angle, so 0.9999 asks for a turn of more than about 1.6 degrees.
    EXPECT_LT(std::abs(glm::dot(before, player.rotation())), 0.9999f) << "the player turned";
}

TEST_F(PlayingLevelOne, TheBackKeyLeavesTheLevelForTheBreakEvenFromAnOpenWindow) {
    for (bool windowOpen : {false, true}) {
        SCOPED_TRACE(windowOpen ? "options open" : "playing");
        // Loaded anew in each round, since the round before ended in another scene.
        game.loadContentScene("1");
        game.frames(2);
        if (windowOpen) {
            tap("HUD/PauseButtons/OptionsButton");
            // Makes sure time really stands, or the check for a scale of 1 after leaving would
            // prove nothing.
            ASSERT_EQ(game.engine().time().timeScale(), 0.0f);
        }
        game.input().pressKey(ah::input::kEscape);
        game.frames(1);
        game.input().releaseKey(ah::input::kEscape);
        EXPECT_EQ(game.scenes().activeName(), "SchoolSceneMenu");
        EXPECT_EQ(game.engine().time().timeScale(), 1.0f);
        EXPECT_FALSE(game.engine().quitRequested());
        // Lets the key's release be taken in before the next round presses it again.
        game.frames(1);
    }
}

TEST_F(PlayingLevelOne, TheRoundButtonsAnswerOnlyInsideTheirCircle) {
    game.seconds(6.5); // the intro panel has gone
    const ah::Rect r =
        object("HUD/TouchControls/RunButton").getComponent<ah::UiRect>()->screenRect();
    auto& player = game.component<FirstPersonController>("Player");
    for (const bool corner : {true, false}) {
        SCOPED_TRACE(corner ? "in a corner of its square" : "in its middle");
        // With a side of 100 the corner point is (6, 6), 44 from the middle each way and so about
        // 62 away: inside the square but outside the circle of radius 50.
        const ah::Vec2 at = corner ? ah::Vec2{r.x + r.width * 0.06f, r.y + r.height * 0.06f}
                                   : ah::Vec2{r.x + r.width / 2, r.y + r.height / 2};
        game.input().setPointer(kFinger, at, true);
        game.frames(2);
        EXPECT_EQ(player.runHeld, !corner);
        game.input().liftPointer(kFinger);
        // Run must be let go before the next round, so that one press can't colour the other's
        // result.
        game.frames(2);
    }
}

TEST_F(PlayingLevelOne, TheLevelCompleteWindowComesUpWithMusic) {
    // Wins by a direct call, with no need to play the level through; the window is then expected
    // within 5.1 seconds of game time.
    game.component<FirstPersonController>("Player").WinGame();
    const double won = gameTime();
    runTo(won, 5.1);
    ASSERT_TRUE(shown("LevelCompleteWindow"));
    game.frames(1);
    const auto& music = *object("LevelCompleteWindow").getComponent<ah::AudioSource>();
    EXPECT_TRUE(music.isPlaying());
    ASSERT_TRUE(music.clip);
    EXPECT_EQ(music.clip->name(), "menu_music");
}

TEST_F(PlayingLevelOne, TheEnemysCatchSoundsFromWhereItStands) {
    ah::SceneObject& catchObject = game.object("Enemy/Catch");
    const auto& voice = *catchObject.getComponent<ah::AudioSource>();
    game.seconds(1.0);
    EXPECT_FALSE(voice.isPlaying()) << "nothing is heard before the catch";
    // Switching the object on stands in for a real catch, so the enemy need not reach the player.
    catchObject.setActive(true);
    game.frames(2);
    EXPECT_TRUE(voice.isPlaying());
    ASSERT_TRUE(voice.clip);
    EXPECT_EQ(voice.clip->name(), "caught");
    EXPECT_TRUE(voice.spatial);
}

TEST_F(PlayingLevelOne, HasOneEventSystem) {
    int found = 0;
    for (const auto& o : game.scenes().objects()) {
        // Destroyed objects may still be in the list and are passed over; inactive ones do count.
        if (!o->destroyed() && o->getComponent<ah::EventSystem>() != nullptr) {
            ++found;
        }
    }
    EXPECT_EQ(found, 1) << "the canvas brings its own; the check adds none beside it";
}

} // namespace
} // namespace game
