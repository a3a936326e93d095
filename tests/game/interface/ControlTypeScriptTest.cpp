/*
 * Follows a choice between two control schemes from the stored setting to the buttons, their marks
 * and the two on-screen control sets. The buttons, the stored value and the class-wide current
 * scheme change at once, while the sets go through a switch: both are hidden after 1.1 seconds of
 * game time and the chosen one appears 1.1 seconds later. start stores a scheme, loads the level
 * and notes the time, and runTo steps to a moment counted from there, so the checks sit about 0.05
 * seconds either side of each change.
 */
#include "game/interface/ControlTypeScript.h"

#include "game/menus/StoredSettings.h"
#include "platform/engine/Time.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>
#include <optional>

namespace game {
namespace {

using ah::test::GameHarness;

// The scheme selection of a level: two buttons, each with its mark as first child, and the
// two on-screen control sets, shown as the scene saved them.
const char* kLevel = R"({ "objects": [
  { "name": "Canvas", "components": [ { "type": "Canvas" },
      { "type": "ControlTypeScript", "joystickButton": "./Joystick", "swipeButton": "./Swipe",
        "swipeControls": "./SwipeControls", "joystickControls": "./JoystickControls" } ],
    "children": [
      { "name": "Joystick", "components": [ { "type": "Image" }, { "type": "Button" } ],
        "children": [ { "name": "Mark", "active": false } ] },
      { "name": "Swipe", "components": [ { "type": "Image" }, { "type": "Button" } ],
        "children": [ { "name": "Mark" } ] },
      { "name": "SwipeControls" },
      { "name": "JoystickControls" } ] } ] })";

class SchemeSelection : public ::testing::Test {
protected:
    // Stores the scheme (none: the key stays missing) and starts the level.
    void start(std::optional<int> stored) {
        // Must come before the scene is loaded, since the script reads the stored scheme when the
        // level starts.
        if (stored) {
            StoredSettings::set(store(), StoredSettings::kContrType, *stored);
        }
        game.loadScene("2", kLevel);
        game.frames(1);
        // Taken after the first frame, in which the script starts its own switch, so this is the
        // zero from which the delays are counted.
        start_ = game.engine().time().gameTime();
    }
    ah::SettingsStore& store() { return game.engine().system<ah::SettingsStore>(); }
    ControlTypeScript& script() { return game.component<ControlTypeScript>("Canvas"); }
    // Returns a reference into state kept per engine, not in a component. Tests can therefore set
    // it before a level exists and read it after the level has gone.
    int& currentControlType() {
        return ControlTypeScript::classWide(game.engine()).currentControlType;
    }
    ah::Button& button(const char* name) {
        return game.component<ah::Button>(std::string("Canvas/") + name);
    }
    bool shown(const char* path) { return game.object(std::string("Canvas/") + path).activeSelf(); }
    // Runs on to `seconds` of game time after the level started.
    void runTo(double seconds) {
        // The small tolerance keeps a rounding error in the summed frame times from costing one
        // more frame. The loop relies on game time moving on, so it must not be entered with the
        // game paused before the moment asked for.
        while (game.engine().time().gameTime() - start_ < seconds - 1e-6) {
            game.frames(1);
        }
    }
    double start_ = 0.0;
    GameHarness game;
};

TEST_F(SchemeSelection, ALevelWithNoStoredSchemeRunsTheSwipeScheme) {
    // Starts from the other scheme, so that finding swipe afterwards shows the start really wrote
    // it.
    currentControlType() = ControlTypeScript::kJoystick;
    start(std::nullopt);
    EXPECT_EQ(currentControlType(), ControlTypeScript::kSwipe);
    EXPECT_TRUE(shown("Swipe/Mark"));
    EXPECT_FALSE(shown("Joystick/Mark"));
    EXPECT_FALSE(button("Swipe").interactable());
    EXPECT_TRUE(button("Joystick").interactable());

    runTo(1.05);
    EXPECT_TRUE(shown("SwipeControls")) << "the sets keep their scene state for 1.1 s";
    EXPECT_TRUE(shown("JoystickControls"));
    runTo(1.15);
    EXPECT_FALSE(shown("SwipeControls"));
    EXPECT_FALSE(shown("JoystickControls"));
    // Both sets stay hidden for a second 1.1 seconds: the chosen one is still away at 2.15 and
    // back at 2.25, around 2.2.
    runTo(2.15);
    EXPECT_FALSE(shown("SwipeControls"));
    runTo(2.25);
    EXPECT_TRUE(shown("SwipeControls"));
    EXPECT_FALSE(shown("JoystickControls"));
}

TEST_F(SchemeSelection, TheButtonsChooseAndStoreTheScheme) {
    start(ControlTypeScript::kSwipe);
    button("Joystick").click();
    EXPECT_EQ(StoredSettings::get(store(), StoredSettings::kContrType),
              ControlTypeScript::kJoystick);
    EXPECT_EQ(currentControlType(), ControlTypeScript::kJoystick) << "at once";
    EXPECT_FALSE(button("Joystick").interactable());
    EXPECT_TRUE(shown("Joystick/Mark"));
    EXPECT_TRUE(button("Swipe").interactable());
    EXPECT_FALSE(shown("Swipe/Mark"));
    // The click came right after the start, so its switch and the start's own run almost together.
    // 2.3 seconds is past the end of both.
    runTo(2.3);
    EXPECT_FALSE(shown("SwipeControls"));
    EXPECT_TRUE(shown("JoystickControls"));

    // The button of the current scheme is not interactable, so the click has no effect.
    button("Joystick").click();
    EXPECT_EQ(currentControlType(), ControlTypeScript::kJoystick)
        << "the scheme in force cannot be chosen again";
    button("Swipe").click();
    EXPECT_EQ(currentControlType(), ControlTypeScript::kSwipe);
    EXPECT_EQ(StoredSettings::get(store(), StoredSettings::kContrType), ControlTypeScript::kSwipe);
}

TEST_F(SchemeSelection, TwoQuickChoicesBothSwitchAndTheLastOneIsShown) {
    start(ControlTypeScript::kSwipe);
    runTo(2.3); // the start's own switch is over
    // runTo counts from the start of the level, so the moment of the first choice is kept as an
    // offset to add to.
    const double first = game.engine().time().gameTime() - start_;
    script().ChooseJoystContr();
    runTo(first + 0.5);
    // Called on the script itself, half a second into the first switch. The first switch is due at
    // 1.1 and 2.2 after the first choice, the second at 1.6 and 2.7.
    script().ChooseSwContr();
    runTo(first + 1.15);
    EXPECT_FALSE(shown("SwipeControls")) << "the first switch hides both at 1.1 s";
    EXPECT_FALSE(shown("JoystickControls"));
    // Put both up by hand, to see the second switch take them down at 1.6 s.
    game.object("Canvas/SwipeControls").setActive(true);
    game.object("Canvas/JoystickControls").setActive(true);
    runTo(first + 1.55);
    EXPECT_TRUE(shown("JoystickControls"));
    runTo(first + 1.65);
    EXPECT_FALSE(shown("SwipeControls"));
    EXPECT_FALSE(shown("JoystickControls"));
    runTo(first + 2.25);
    EXPECT_TRUE(shown("SwipeControls")) << "the first switch reads the scheme stored by then";
    EXPECT_FALSE(shown("JoystickControls"));
    // Past 2.7, where the second switch ends too; it shows the same set again and changes nothing.
    runTo(first + 2.8);
    EXPECT_TRUE(shown("SwipeControls"));
    EXPECT_FALSE(shown("JoystickControls"));
    EXPECT_EQ(currentControlType(), ControlTypeScript::kSwipe);
}

TEST_F(SchemeSelection, AStoredValueTheGameNeverWritesChangesNothingButHidesBothSets) {
    // Preset to something other than swipe, so that an unchanged value can be told from a fallback
    // to the default.
    currentControlType() = ControlTypeScript::kJoystick;
    // 2 is neither scheme, so no mark is shown and no button is disabled.
    start(2);
    EXPECT_FALSE(shown("Swipe/Mark"));
    EXPECT_FALSE(shown("Joystick/Mark"));
    EXPECT_TRUE(button("Swipe").interactable()) << "left as the scene has it";
    EXPECT_TRUE(button("Joystick").interactable());
    EXPECT_EQ(currentControlType(), ControlTypeScript::kJoystick);
    runTo(1.15);
    EXPECT_FALSE(shown("SwipeControls"));
    EXPECT_FALSE(shown("JoystickControls"));
    // Well past 2.2 seconds, when a known scheme would have brought its set back.
    runTo(3.0);
    EXPECT_FALSE(shown("SwipeControls"));
    EXPECT_FALSE(shown("JoystickControls"));
}

TEST_F(SchemeSelection, AChoiceWhilePausedReachesTheSetsOnlyAfterTheGameResumes) {
    start(ControlTypeScript::kSwipe);
    runTo(2.3);
    game.engine().time().setTimeScale(0.0f);
    script().ChooseJoystContr();
    EXPECT_EQ(currentControlType(), ControlTypeScript::kJoystick);
    // Five seconds is more than twice the whole switch, yet the sets stay as they were, because
    // the delays are counted in game time.
    game.seconds(5.0);
    EXPECT_TRUE(shown("SwipeControls"));
    EXPECT_FALSE(shown("JoystickControls"));
    game.engine().time().setTimeScale(1.0f);
    // The full 2.2 seconds still have to pass after resuming; none of the paused time has counted.
    game.seconds(2.3);
    EXPECT_FALSE(shown("SwipeControls"));
    EXPECT_TRUE(shown("JoystickControls"));
}

TEST_F(SchemeSelection, TheSchemeOutlivesTheLevel) {
    start(ControlTypeScript::kJoystick);
    // The new level has no such script, so the value can come from nowhere but the class-wide
    // state.
    game.loadScene("3", R"({ "objects": [ { "name": "Empty" } ] })");
    game.frames(1);
    EXPECT_EQ(currentControlType(), ControlTypeScript::kJoystick);
}

} // namespace
} // namespace game
