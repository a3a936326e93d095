/*
 * Runs the whole program headless with a small level around the canvas template and checks that
 * the canvas, its controller and the player fit together. start registers the level as scene text,
 * starts the runtime and steps two frames; tests then send finger and key input through the
 * scripted input and look at widgets, player fields and the time scale. Objects are looked up by
 * path and the controller is fetched anew on each call, which matters because a restart replaces
 * the scene. Further tables cover the on-screen controls, the button bindings and the layout at
 * several screen sizes, and a last test runs the interface sandbox scene.
 */
#include "app/Runtime.h"
#include "game/interface/UIController.h"
#include "game/player/FirstPersonController.h"
#include "platform/engine/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Concealable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/PlayerRoom.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {
namespace {

using ah::SceneObject;
using ah::Vec2;

// The least of a level the canvas needs: a floor, and the player with its body, its audio
// source and a camera whose only child is the hold point.
std::string levelWithCanvas(const std::string& controllerFields) {
    // The extra fields are pasted straight after the controller's type entry, so a non-empty
    // string must begin with a comma, as in , "pagesCollected": 1. An empty one leaves the
    // template's values alone.
    return R"({ "objects": [
      { "name": "Floor", "position": [0, -0.05, 0],
        "components": [ { "type": "BoxCollider", "size": [20, 0.1, 20] } ] },
      )" + ah::test::barePlayer() +
           R"(,
      { "name": "Canvas", "template": "level_canvas",
        "components": [ { "type": "UIController")" +
           controllerFields + R"( } ] } ] })";
}

// Climbs from the parent upwards, so an object does not count as being under itself. Running out
// of parents means no.
bool isUnder(const SceneObject& object, const SceneObject& ancestor) {
    for (const ah::Transform* t = object.transform().parent(); t != nullptr; t = t->parent()) {
        if (&t->object() == &ancestor) {
            return true;
        }
    }
    return false;
}

// The comparisons are strict, so rectangles that share no more than an edge do not overlap: 0 to
// 100 and 100 to 200 are apart.
bool overlap(const ah::Rect& a, const ah::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

class LevelCanvas : public ::testing::Test {
protected:
    // Holds fatal assertions, which leave just this function. Callers wrap it in
    // ASSERT_NO_FATAL_FAILURE so that a failed start ends the test instead of running on without a
    // runtime or a controller.
    void start(Vec2 screen = {1280, 720}, const std::string& controllerFields = "") {
        app::Options o;
        o.headless = true;
        o.scene = "canvas_level";
        o.dataDir = data.path();
        o.contentDir = ah::test::contentDir();
        o.width = static_cast<int>(screen.x);
        o.height = static_cast<int>(screen.y);
        runtime = std::make_unique<app::Runtime>(o);
        engine().log().setEcho(false);
        // The scene named in the options exists nowhere but in this text, so it has to be
        // registered before the runtime starts and loads it.
        engine().scenes().addSceneText("canvas_level", levelWithCanvas(controllerFields));
        ASSERT_EQ(runtime->start(), "");
        frames(2);
        ASSERT_NE(ui(), nullptr);
    }

    ah::Engine& engine() { return runtime->engine(); }
    ah::ScriptedInput& script() { return engine().system<ah::InputSystem>().script(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime->frame();
        }
    }
    // Searches on each call and keeps nothing, because a restart destroys the old canvas. Null
    // when there is no canvas or it has no controller.
    UIController* ui() {
        SceneObject* canvas = engine().scenes().findByName("Canvas");
        return canvas != nullptr ? canvas->getComponent<UIController>() : nullptr;
    }
    // Needs both a canvas and a player reference that is set; start asserts the first.
    FirstPersonController& player() { return *ui()->player; }
    // Shown or hidden: most of the canvas starts hidden.
    SceneObject& object(const std::string& path) {
        // Goes through the complete object list, hidden objects included, and passes over those
        // already destroyed, which may still be listed under the same path as their successors.
        for (const auto& o : engine().scenes().objects()) {
            if (!o->destroyed() && o->path() == path) {
                return *o;
            }
        }
        // A reference has to be returned, so a wrong path cannot give null. The failure names the
        // path, and the exception ends the test.
        ADD_FAILURE() << "no object " << path;
        throw std::runtime_error(path);
    }
    // In screen pixels, the coordinates that pointers use. The object must have a UiRect.
    Vec2 centreOf(const SceneObject& o) {
        const ah::Rect r = o.getComponent<ah::UiRect>()->screenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // A first touch, which brings up the on-screen sticks and run button of a desktop.
    void touchOnce() {
        script().setPointer(kFinger, {5, 5}, true);
        frames(1);
        release();
    }
    // A finger down on the widget in one frame and up in the next.
    void tap(const SceneObject& o) {
        press(o);
        release();
    }
    // Leaves the finger down after one frame, so that a test can look at what happens while a
    // widget is held; release ends it.
    void press(const SceneObject& o) {
        script().setPointer(kFinger, centreOf(o), true);
        frames(1);
    }
    void release() {
        script().liftPointer(kFinger);
        frames(1);
    }
    float timeScale() { return engine().time().timeScale(); }

    // Presses and releases share one pointer id, which is what ties a lift to the touch it ends.
    static constexpr int kFinger = 7;
    // Declared before the runtime and therefore destroyed after it, so the data directory is still
    // there while the runtime shuts down.
    ah::test::TempDir data;
    std::unique_ptr<app::Runtime> runtime;
};

TEST_F(LevelCanvas, SetsEveryWidgetReferenceOfTheController) {
    ASSERT_NO_FATAL_FAILURE(start());
    UIController& c = *ui();
    // The references have different types, so each is reduced to set or not set beside its name,
    // and a failure can say which one is missing.
    const std::vector<std::pair<const char*, bool>> refs = {
        {"pageTakenNotice", bool(c.pageTakenNotice)},
        {"pagesText", bool(c.pagesText)},
        {"sensitivitySlider", bool(c.sensitivitySlider)},
        {"volumeSlider", bool(c.volumeSlider)},
        {"staminaSlider", bool(c.staminaSlider)},
        {"staminaBar", bool(c.staminaBar)},
        {"throwForceSlider", bool(c.throwForceSlider)},
        {"spawnPoint", bool(c.spawnPoint)},
        {"optionsWindow", bool(c.optionsWindow)},
        {"tasksWindow", bool(c.tasksWindow)},
        {"helpWindow", bool(c.helpWindow)},
        {"introPanel", bool(c.introPanel)},
        {"hud1", bool(c.hud1)},
        {"hud2", bool(c.hud2)},
        {"hud3", bool(c.hud3)},
        {"hud4", bool(c.hud4)},
        {"hud5", bool(c.hud5)},
        {"hud6", bool(c.hud6)},
        {"hud7", bool(c.hud7)},
        {"gameOverWindow", bool(c.gameOverWindow)},
        {"levelCompleteWindow", bool(c.levelCompleteWindow)},
        {"extraPanel", bool(c.extraPanel)},
        {"eatButton", bool(c.eatButton)},
        {"keyIcon", bool(c.keyIcon)},
        {"lockButton", bool(c.lockButton)},
        {"hideButton", bool(c.hideButton)},
        {"leaveHidingButton", bool(c.leaveHidingButton)},
        {"doorButton", bool(c.doorButton)},
        {"takeButton", bool(c.takeButton)},
        {"throwButton", bool(c.throwButton)},
        {"foodText", bool(c.foodText)},
        {"player", bool(c.player)},
    };
    for (const auto& [name, set] : refs) {
        EXPECT_TRUE(set) << name;
    }
    EXPECT_EQ(c.pagesCollected, 0);
    EXPECT_EQ(c.pagesRequired, 3);
    // The player reaches into these, so they must be what they say.
    ASSERT_TRUE(c.staminaSlider && c.staminaBar && c.foodText && c.eatButton);
    // Where one widget shows and hides with another, it has to sit below it in the tree, since
    // hiding a parent hides its children.
    EXPECT_TRUE(isUnder(c.staminaSlider->object(), *c.staminaBar));
    EXPECT_TRUE(isUnder(c.foodText->object(), *c.eatButton)) << "the food count sits on its button";
    EXPECT_TRUE(isUnder(c.sensitivitySlider->object(), *c.optionsWindow));
    EXPECT_TRUE(isUnder(c.volumeSlider->object(), *c.optionsWindow));
    EXPECT_TRUE(isUnder(c.pagesText->object(), *c.hud6)) << "the page counter is a play group";
    EXPECT_NE(c.doorButton->getComponent<ah::Button>(), nullptr);
    EXPECT_NE(c.lockButton->getComponent<ah::Button>(), nullptr);
    // The ends of the sliders must equal the player's own limits, or full deflection would mean
    // something other than the highest value the player works with.
    EXPECT_FLOAT_EQ(c.throwForceSlider->maxValue(), FirstPersonController::kThrowForceMax);
    EXPECT_FLOAT_EQ(c.sensitivitySlider->maxValue(), FirstPersonController::kSensitivityMax);
    EXPECT_FLOAT_EQ(c.volumeSlider->maxValue(), 1.0f);
    const std::vector<SceneObject*> groups = {c.hud1.get(), c.hud2.get(), c.hud3.get(),
                                              c.hud4.get(), c.hud5.get(), c.hud6.get(),
                                              c.hud7.get()};
    // Looks at each of the 21 pairs of the seven groups once. Two references to one object, or a
    // group inside another, would make hiding one take the other along.
    for (std::size_t i = 0; i < groups.size(); ++i) {
        for (std::size_t j = i + 1; j < groups.size(); ++j) {
            EXPECT_NE(groups[i], groups[j]) << "hud" << i + 1 << " and hud" << j + 1;
            EXPECT_FALSE(isUnder(*groups[i], *groups[j]) || isUnder(*groups[j], *groups[i]))
                << "hud" << i + 1 << " and hud" << j + 1 << " hide on their own";
        }
    }
}

TEST_F(LevelCanvas, StartsWithItsWindowsAndContextButtonsHiddenAndItsPlayGroupsShown) {
    ASSERT_NO_FATAL_FAILURE(start());
    UIController& c = *ui();
    const std::vector<std::pair<const char*, SceneObject*>> hidden = {
        {"optionsWindow", c.optionsWindow.get()},
        {"tasksWindow", c.tasksWindow.get()},
        {"helpWindow", c.helpWindow.get()},
        {"gameOverWindow", c.gameOverWindow.get()},
        {"levelCompleteWindow", c.levelCompleteWindow.get()},
        {"extraPanel", c.extraPanel.get()},
        {"doorButton", c.doorButton.get()},
        {"lockButton", c.lockButton.get()},
        {"takeButton", &c.takeButton->object()},
        {"throwButton", &c.throwButton->object()},
        {"hideButton", c.hideButton.get()},
        {"leaveHidingButton", c.leaveHidingButton.get()},
        {"eatButton", c.eatButton.get()},
        {"keyIcon", c.keyIcon.get()},
        {"pageTakenNotice", c.pageTakenNotice.get()},
        {"staminaBar", c.staminaBar.get()},
        {"throwForceSlider", &c.throwForceSlider->object()},
    };
    // Asks about the hierarchy rather than the object's own flag, so a widget inside a hidden
    // parent counts as hidden too.
    for (const auto& [name, o] : hidden) {
        EXPECT_FALSE(o->activeInHierarchy()) << name;
    }
    const std::vector<std::pair<const char*, SceneObject*>> shown = {
        {"hud1", c.hud1.get()}, {"hud2", c.hud2.get()},
        {"hud3", c.hud3.get()}, {"hud4", c.hud4.get()},
        {"hud5", c.hud5.get()}, {"hud6", c.hud6.get()},
        {"hud7", c.hud7.get()}, {"introPanel", c.introPanel.get()},
    };
    for (const auto& [name, o] : shown) {
        EXPECT_TRUE(o->activeSelf()) << name;
    }
    // No scheme was chosen since the program started: looking is by swiping.
    EXPECT_TRUE(object("Canvas/HUD/TouchControls/LookControls/SwipeControls").activeSelf());
    EXPECT_FALSE(object("Canvas/HUD/TouchControls/LookControls/JoystickControls").activeSelf());
    // Without a touch screen the sticks and the run button wait out of sight for a first
    // touch.
    EXPECT_TRUE(object("Canvas/HUD/TouchControls").getComponent<ah::Concealable>()->concealed());
    EXPECT_EQ(c.foodText->text(), "0");
}

TEST_F(LevelCanvas, DropsTheIntroPanelAfterSixSeconds) {
    ASSERT_NO_FATAL_FAILURE(start());
    // With the two frames from start this makes 302, about 5.03 seconds at sixty a second. The 70
    // that follow bring it to 372, or 6.2 seconds, just past the six.
    frames(5 * 60);
    EXPECT_TRUE(ui()->introPanel);
    frames(70);
    EXPECT_FALSE(ui()->introPanel) << "destroyed, so the reference reads as none";
    EXPECT_EQ(engine().scenes().findByName("Canvas/IntroPanel"), nullptr);
}

// A pause window with the button that opens it. Where a key is given it is used in place of the
// tap, and the button is still needed to leave it out of the later taps.
struct PauseWindowCase {
    std::string opener;
    std::string openKey; // empty: tapped
    std::string window;
};
// Googletest uses this operator to print the parameter when a case fails.
std::ostream& operator<<(std::ostream& out, const PauseWindowCase& c) {
    return out << c.window << " by " << (c.openKey.empty() ? "a tap" : c.openKey);
}

class PauseWindows : public LevelCanvas, public ::testing::WithParamInterface<PauseWindowCase> {};

TEST_P(PauseWindows, OpenFromTheirButtonPauseTheGameAndCloseAgain) {
    ASSERT_NO_FATAL_FAILURE(start());
    const PauseWindowCase& p = GetParam();
    SceneObject& window = object("Canvas/" + p.window);
    if (p.openKey.empty()) {
        tap(object(p.opener));
    } else {
        // Goes in through the scripted input under the name of a game button, so the path from key
        // to widget is covered as well.
        script().tap(p.openKey);
        frames(1);
    }
    ASSERT_TRUE(window.activeInHierarchy());
    EXPECT_EQ(timeScale(), 0.0f);
    // The window's backdrop keeps taps from the buttons under it.
    for (const char* other :
         {"Canvas/HUD/PauseButtons/TasksButton", "Canvas/HUD/PauseButtons/HelpButton",
          "Canvas/HUD/PauseButtons/OptionsButton"}) {
        // Compares text and not addresses, because the opener is a std::string.
        if (other != p.opener) {
            tap(object(other));
        }
    }
    // Checks all three windows, so a tap that got through the backdrop would show as a second open
    // window.
    for (const char* w : {"OptionsWindow", "TasksWindow", "HelpWindow"}) {
        EXPECT_EQ(object("Canvas/" + std::string(w)).activeInHierarchy(), w == p.window) << w;
    }
    // Works at a time scale of 0, which shows that the interface still takes taps while the game
    // is paused.
    tap(object("Canvas/" + p.window + "/Panel/CloseButton"));
    EXPECT_FALSE(window.activeInHierarchy());
    EXPECT_EQ(timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    LevelCanvas, PauseWindows,
    ::testing::Values(PauseWindowCase{"Canvas/HUD/PauseButtons/OptionsButton", "", "OptionsWindow"},
                      PauseWindowCase{"Canvas/HUD/PauseButtons/OptionsButton", "Pause",
                                      "OptionsWindow"},
                      PauseWindowCase{"Canvas/HUD/PauseButtons/TasksButton", "", "TasksWindow"},
                      PauseWindowCase{"Canvas/HUD/PauseButtons/HelpButton", "", "HelpWindow"}));

// One drag on an on-screen control and the axis it must move. virtualLayer says which of the two
// input layers has to carry the value, and sign is the direction expected.
struct StickCase {
    std::string control;
    Vec2 drag;
    bool looksByJoystick;
    std::string axis;
    bool virtualLayer; // else the touch layer
    float sign;
};
std::ostream& operator<<(std::ostream& out, const StickCase& c) {
    return out << c.control << " publishing " << c.axis;
}

class OnScreenControls : public LevelCanvas, public ::testing::WithParamInterface<StickCase> {};

TEST_P(OnScreenControls, PublishTheAxesThePlayerReadsOnTheLayerItReadsThemFrom) {
    ASSERT_NO_FATAL_FAILURE(start());
    const StickCase& c = GetParam();
    // The controls stay concealed on a machine without a touch screen until a first touch, so one
    // is made elsewhere on the screen before the drag.
    touchOnce();
    // Both ways of looking lie in the scene, and one is switched on while the other is switched
    // off, as the case asks.
    object("Canvas/HUD/TouchControls/LookControls/SwipeControls").setActive(!c.looksByJoystick);
    object("Canvas/HUD/TouchControls/LookControls/JoystickControls").setActive(c.looksByJoystick);
    frames(1);
    // The finger lands 20 pixels off the centre, and the drag is added to that landing point in
    // the next frame. The control thus sees a press first and a movement after it.
    const Vec2 from = centreOf(object("Canvas/HUD/TouchControls/" + c.control)) + Vec2{0, -20};
    script().setPointer(kFinger, from, true);
    frames(1);
    script().setPointer(kFinger, from + c.drag, true);
    frames(1);
    auto& input = engine().system<ah::InputSystem>();
    // The same axis name is read from both layers: one must carry the value and the other must
    // stay at zero. Publishing on the wrong layer, or on both, fails.
    const float published =
        c.virtualLayer ? input.axis(c.axis) : input.touchControls().axis(c.axis);
    const float elsewhere =
        c.virtualLayer ? input.touchControls().axis(c.axis) : input.axis(c.axis);
    // Multiplying by the sign makes one bound serve both directions: a drag to the left has to
    // publish less than -0.3, which times -1 is above 0.3.
    EXPECT_GT(published * c.sign, 0.3f);
    EXPECT_EQ(elsewhere, 0.0f);
    release();
}

// The move joystick appears twice, once for each of its axes. The swipe area is the one case that
// publishes on the touch layer, and its drag goes to the left, hence the negative sign.
INSTANTIATE_TEST_SUITE_P(
    LevelCanvas, OnScreenControls,
    ::testing::Values(
        StickCase{"MoveJoystick", {80, 0}, false, "Horizontal", true, 1.0f},
        StickCase{"MoveJoystick", {0, 80}, false, "Vertical", true, 1.0f},
        StickCase{"LookControls/SwipeControls", {-60, 0}, false, "Horizontal1", false, -1.0f},
        StickCase{
            "LookControls/JoystickControls/LookJoystick", {0, 80}, true, "Vertical1", true, 1.0f}));

TEST_F(LevelCanvas, OpeningTheOptionsStoresTheSlidersThroughThePlayer) {
    ASSERT_NO_FATAL_FAILURE(start());
    // Changed by code while the window is still closed, so the value can reach the player no other
    // way than through the opening that follows.
    ui()->sensitivitySlider->setValue(12.5f);
    tap(object("Canvas/HUD/PauseButtons/OptionsButton"));
    EXPECT_FLOAT_EQ(player().m_MouseLook.XSensitivity, 12.5f);
}

// Controller fields in the form levelWithCanvas pastes in, and the text the counter must show for
// them. The text also names the case when it fails.
struct PageCase {
    std::string fields;
    std::string shows;
};
std::ostream& operator<<(std::ostream& out, const PageCase& c) {
    return out << c.shows;
}

class PageCounter : public LevelCanvas, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageCounter, ShowsWhatThePlayerWritesAndNothingElse) {
    ASSERT_NO_FATAL_FAILURE(start({1280, 720}, GetParam().fields));
    ah::Text& pages = *ui()->pagesText;
    // Ten frames with fields that differ from the scene's text leave it alone, so nothing
    // refreshes the counter of its own accord.
    frames(10);
    EXPECT_EQ(pages.text(), "0/3") << "the scene's text until the player writes it";
    player().UpdatePagesNumber();
    EXPECT_EQ(pages.text(), GetParam().shows);
    // None of the cases has collected as many pages as it requires, so updating the counter must
    // not win the game.
    EXPECT_FALSE(player().isGameWon);
}

// A field that is not given keeps the template's 0 collected and 3 required, so the first two
// cases each show one default beside the given value.
INSTANTIATE_TEST_SUITE_P(LevelCanvas, PageCounter,
                         ::testing::Values(PageCase{R"(, "pagesCollected": 1)", "1/3"},
                                           PageCase{R"(, "pagesRequired": 5)", "0/5"},
                                           PageCase{R"(, "pagesCollected": 2, "pagesRequired": 4)",
                                                    "2/4"}));

TEST_F(LevelCanvas, HoldsTheRunWhileTheRunButtonIsPressedByFingerOrKey) {
    ASSERT_NO_FATAL_FAILURE(start());
    // The run button is among the controls concealed until a first touch, and it has to be up
    // before a finger can press it.
    touchOnce();
    SceneObject& run = object("Canvas/HUD/TouchControls/RunButton");
    press(run);
    EXPECT_TRUE(player().runHeld);
    release();
    EXPECT_FALSE(player().runHeld);
    // The key goes the same way as the finger: pressed in one frame, read, then let go, with the
    // held state ending in the next.
    script().press("Run");
    frames(1);
    EXPECT_TRUE(player().runHeld);
    script().release("Run");
    frames(1);
    EXPECT_FALSE(player().runHeld);
}

TEST_F(LevelCanvas, ChargesTheThrowGaugeWhileTheThrowButtonIsHeld) {
    ASSERT_NO_FATAL_FAILURE(start());
    SceneObject& button = ui()->throwButton->object();
    // Hidden at the start, when the player holds nothing to throw, so it is switched on by hand
    // and given a frame before the press.
    button.setActive(true);
    frames(1);
    press(button);
    EXPECT_TRUE(player().chargingThrow);
    // Time for the gauge to rise, so that its value can be told from an empty one.
    frames(20);
    EXPECT_TRUE(ui()->throwForceSlider->object().activeInHierarchy());
    EXPECT_GT(ui()->throwForceSlider->value(), 0.0f);
    release();
    EXPECT_FALSE(player().chargingThrow);
    EXPECT_FALSE(ui()->throwForceSlider->object().activeInHierarchy());
    // Letting go hides the gauge, but the force that was charged stays with the player.
    EXPECT_GT(player().throwForce, 0.0f);
}

TEST_F(LevelCanvas, EatsFromTheEatButtonAndCountsTheFoodLeftOnIt) {
    ASSERT_NO_FATAL_FAILURE(start());
    player().foodCount = 2;
    // The food count was set directly, not by picking anything up, so the button has to be shown
    // by hand.
    ui()->eatButton->setActive(true);
    frames(1);
    tap(*ui()->eatButton);
    EXPECT_EQ(player().foodCount, 1);
    EXPECT_EQ(ui()->foodText->text(), "1");
    // The key eats the last piece, from 1 to 0, and with nothing left the button goes out of
    // sight.
    script().tap("Eat");
    frames(1);
    EXPECT_EQ(player().foodCount, 0);
    EXPECT_FALSE(ui()->eatButton->activeInHierarchy());
}

TEST_F(LevelCanvas, BindsEachButtonToItsOperation) {
    ASSERT_NO_FATAL_FAILURE(start());
    struct Case {
        std::string button;
        bool onPlayer;
        std::string operation;
    };
    // Paths are relative to the canvas. The middle value tells whether the operation is called on
    // the player or on the controller.
    const std::vector<Case> cases = {
        {"HUD/PauseButtons/OptionsButton", false, "OpenOptionsWindow"},
        {"HUD/PauseButtons/TasksButton", false, "OpenCurrentTasksWindow"},
        {"HUD/PauseButtons/HelpButton", false, "OpenHelpWindow"},
        {"OptionsWindow/Panel/CloseButton", false, "CloseOptionsWindow"},
        {"TasksWindow/Panel/CloseButton", false, "CloseTasks"},
        {"HelpWindow/Panel/CloseButton", false, "CloseHelpWindow"},
        {"GameOverWindow/Panel/RestartButton", false, "RestartGame"},
        {"GameOverWindow/Panel/MenuButton", false, "ExitToMenu"},
        {"LevelCompleteWindow/Panel/ContinueButton", false, "ContinueGame"},
        {"LevelCompleteWindow/Panel/RestartButton", false, "RestartGame"},
        {"LevelCompleteWindow/Panel/MenuButton", false, "ExitToMenu"},
        {"ContextButtons/HideButton", true, "Hide"},
        {"ContextButtons/LeaveHidingButton", true, "UnHide"},
        {"ContextButtons/EatButton", true, "EatFood"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const ah::Button* b = object("Canvas/" + c.button).getComponent<ah::Button>();
        ASSERT_NE(b, nullptr);
        // Exactly one, so that a click does not run an operation twice or a second one along with
        // it. Being fatal, it also guards the index below.
        ASSERT_EQ(b->sceneBindings().size(), 1u);
        const ah::OperationBinding& binding = b->sceneBindings()[0];
        ASSERT_NE(binding.operation, nullptr);
        EXPECT_EQ(binding.operation->name, c.operation);
        // The two pointers have different classes, and the conditional needs one type, so both are
        // cast to their common base.
        const ah::Component* expected = c.onPlayer ? static_cast<const ah::Component*>(&player())
                                                   : static_cast<const ah::Component*>(ui());
        // Compares identity: the button must act on this level's own player or controller, not
        // just on one of the right class.
        EXPECT_EQ(binding.target.get(), expected);
    }
}

struct RestartCase {
    std::string window;
    std::string key; // empty: tapped
};
std::ostream& operator<<(std::ostream& out, const RestartCase& c) {
    return out << c.window << " by " << (c.key.empty() ? "a tap" : c.key);
}

class EndWindows : public LevelCanvas, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(EndWindows, RestartTheLevelAfresh) {
    ASSERT_NO_FATAL_FAILURE(start());
    // A Ref reads as empty once its object is destroyed, so it can still be asked after the
    // restart, when a plain pointer would dangle.
    ah::Ref<UIController> before(ui());
    // Leaves a trace in the old level; finding 0 afterwards shows that the counter started again.
    before->pagesCollected = 2;
    SceneObject& window = object("Canvas/" + GetParam().window);
    // Shown by hand, so no game has to be lost or won to reach the window.
    window.setActive(true);
    frames(1);
    if (GetParam().key.empty()) {
        tap(object("Canvas/" + GetParam().window + "/Panel/RestartButton"));
    } else {
        script().tap(GetParam().key);
        frames(1);
    }
    // Gives the restart time to replace the scene and to start the new one. The window reference
    // above belongs to the old scene and must not be used from here on.
    frames(2);
    EXPECT_FALSE(before) << "the level's objects went with the old scene";
    ASSERT_NE(ui(), nullptr);
    EXPECT_EQ(ui()->pagesCollected, 0);
    // Looked up again by path, which finds the window of the new level.
    EXPECT_FALSE(object("Canvas/" + GetParam().window).activeSelf());
    EXPECT_EQ(timeScale(), 1.0f);
}

// The game over window is tried by tap and by the Jump key, the level complete window by tap.
INSTANTIATE_TEST_SUITE_P(LevelCanvas, EndWindows,
                         ::testing::Values(RestartCase{"GameOverWindow", ""},
                                           RestartCase{"GameOverWindow", "Jump"},
                                           RestartCase{"LevelCompleteWindow", ""}));

// Everything that may be on screen together during play, for the layout checks.
const std::vector<std::string> kPlayWidgets = {
    "HUD/TouchControls/MoveJoystick",
    "HUD/TouchControls/RunButton",
    "HUD/PauseButtons/TasksButton",
    "HUD/PauseButtons/HelpButton",
    "HUD/PauseButtons/OptionsButton",
    "HUD/PageCounter",
    "HUD/Minimap",
    "HUD/KeyIcon",
    "HUD/StaminaBar",
    "HUD/ThrowPower",
    "HUD/PageTakenNotice",
    "HUD/TouchControls/LookControls/JoystickControls/LookJoystick",
    "ContextButtons/DoorButton",
    "ContextButtons/LockButton",
    "ContextButtons/TakeButton",
    "ContextButtons/ThrowButton",
    "ContextButtons/HideButton",
    "ContextButtons/LeaveHidingButton",
    "ContextButtons/EatButton",
    "IntroPanel",
};

// Buttons that never show together share a place.
bool sharePlace(const std::string& a, const std::string& b) {
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"ContextButtons/DoorButton", "ContextButtons/LockButton"},
        {"ContextButtons/TakeButton", "ContextButtons/ThrowButton"},
        {"ContextButtons/HideButton", "ContextButtons/LeaveHidingButton"},
    };
    for (const auto& [x, y] : pairs) {
        // Tests both orders, so a caller may pass the two paths either way round.
        if ((a == x && b == y) || (a == y && b == x)) {
            return true;
        }
    }
    return false;
}

class ScreenLayout : public LevelCanvas, public ::testing::WithParamInterface<Vec2> {
protected:
    ah::Rect rectOf(const std::string& path) {
        return object("Canvas/" + path).getComponent<ah::UiRect>()->screenRect();
    }
};

TEST_P(ScreenLayout, PutsThePlayWidgetsOnScreenWithoutOverlaps) {
    const Vec2 screen = GetParam();
    ASSERT_NO_FATAL_FAILURE(start(screen));
    for (const std::string& path : kPlayWidgets) {
        // Switches on the widget and all its ancestors up to the root, because one hidden parent
        // would keep it off the screen.
        for (SceneObject* o = &object("Canvas/" + path); o != nullptr;
             o = o->transform().parent() ? &o->transform().parent()->object() : nullptr) {
            o->setActive(true);
        }
    }
    // Lays out directly instead of stepping a frame, so no script runs in between and hides again
    // what was just switched on.
    engine().system<ah::UiSystem>().layout();
    const ah::Rect whole{0, 0, screen.x, screen.y};
    for (std::size_t i = 0; i < kPlayWidgets.size(); ++i) {
        const ah::Rect a = rectOf(kPlayWidgets[i]);
        // With two opposite corners inside the screen the whole rectangle is inside, since both
        // are upright.
        EXPECT_TRUE(whole.contains({a.x, a.y}) && whole.contains({a.x + a.width, a.y + a.height}))
            << kPlayWidgets[i] << " leaves the screen";
        // Starts after the current widget, so each pair is looked at once and no widget is
        // compared with itself.
        for (std::size_t j = i + 1; j < kPlayWidgets.size(); ++j) {
            if (!sharePlace(kPlayWidgets[i], kPlayWidgets[j])) {
                EXPECT_FALSE(overlap(a, rectOf(kPlayWidgets[j])))
                    << kPlayWidgets[i] << " and " << kPlayWidgets[j];
            }
        }
    }
    for (const char* window : {"OptionsWindow", "TasksWindow", "HelpWindow", "GameOverWindow",
                               "LevelCompleteWindow", "ExtraPanel"}) {
        // Windows opened earlier in the loop stay open. That does no harm here, as each panel is
        // held against the screen and not against the others.
        object("Canvas/" + std::string(window)).setActive(true);
        engine().system<ah::UiSystem>().layout();
        const ah::Rect panel = rectOf(std::string(window) + "/Panel");
        EXPECT_TRUE(whole.contains({panel.x, panel.y}) &&
                    whole.contains({panel.x + panel.width, panel.y + panel.height}))
            << window << " leaves the screen";
    }
}

// Desktop windows, a six-inch phone held sideways and a tablet.
INSTANTIATE_TEST_SUITE_P(LevelCanvas, ScreenLayout,
                         ::testing::Values(Vec2{1280, 720}, Vec2{1920, 1080}, Vec2{2400, 1080},
                                           Vec2{2048, 1536}));

// Builds its own runtime instead of using the fixture, because it runs a scene from the content
// directory and not the level made from text above.
TEST(InterfaceSandbox, RunsHeadlessWithoutAnErrorThoughNoMinimapCameraDrawsIntoIt) {
    ah::test::TempDir data;
    app::Options o;
    o.headless = true;
    o.scene = "sandbox_interface";
    o.dataDir = data.path();
    o.contentDir = ah::test::contentDir();
    app::Runtime runtime(o);
    runtime.engine().log().setEcho(false);
    ASSERT_EQ(runtime.start(), "");
    // Two seconds at sixty frames a second, so errors from later frames are caught as well as
    // those from the start.
    for (int i = 0; i < 120; ++i) {
        runtime.frame();
    }
    for (const ah::LogLine& line : runtime.engine().log().lines()) {
        // Reports each error line with its text and goes on to the next, so one run lists them
        // all.
        EXPECT_NE(line.level, ah::LogLevel::Error) << line.text;
    }
    SceneObject* canvas = runtime.engine().scenes().findByName("Canvas");
    ASSERT_NE(canvas, nullptr);
    // The controller must have a player to work with in the sandbox too.
    EXPECT_NE(canvas->getComponent<UIController>()->player, nullptr);
}

} // namespace
} // namespace game
