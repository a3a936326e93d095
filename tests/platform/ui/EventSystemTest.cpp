/*
 * Checks who delivers input to the interface and when a press begins and ends. The first half
 * counts clicks on one button while event systems are doubled, lack their input module, lose focus
 * or are made by code. The second half holds a PointerEvents widget and reads the probe, where a
 * press adds 1 and a release adds 10, so a single total tells how often each was reported.
 */
#include "platform/ui/EventSystem.h"

#include "platform/ui/Button.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/PointerKeyboardModule.h"
#include "tests/platform/ui/UiHarness.h"
#include "tests/support/LifecycleProbe.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

const std::string kProbe = R"({ "name": "Probe", "components": [ { "type": "LifecycleProbe" } ] })";
const std::string kOk =
    widget("Ok", {0, 0, 100, 100}, R"({ "type": "Image" }, { "type": "Button" })");

// Empty roots leave out their comma as well, since a stray one would break the JSON. That is how a
// test gets a scene without an event system.
std::string sceneWith(const std::string& roots, const std::string& canvasChildren) {
    return R"({ "objects": [ )" + kProbe + ", " + roots + (roots.empty() ? "" : ", ") +
           R"({ "name": "Canvas", "components": [ { "type": "Canvas", "referenceResolution": [800, 600] } ], "children": [ )" +
           canvasChildren + " ] } ] }";
}

const std::string kEvents =
    R"({ "name": "EventSystem", "components": [ { "type": "EventSystem" }, { "type": "PointerKeyboardModule" } ] })";

// Taps once and returns how many clicks the button at the path received.
int clicksOn(UiHarness& ui, const std::string& path, Vec2 at) {
    int clicks = 0;
    Button& b = *ui.object(path).getComponent<Button>();
    b.addListener([&] { ++clicks; });
    ui.tap(at);
    // The listener refers to a local variable, so it must be gone before this function returns.
    // This also clears any other listener added to the button in code.
    b.removeAllListeners();
    return clicks;
}

TEST(EventSystems, OnlyTheFirstOfTwoDeliversAndTheOtherTakesOverWhenItGoes) {
    const std::string second =
        R"({ "name": "Spare", "components": [ { "type": "EventSystem" }, { "type": "PointerKeyboardModule" } ] })";
    UiHarness ui;
    ui.load(sceneWith(kEvents + ", " + second, kOk));
    EXPECT_TRUE(ui.engine().engine().log().contains(
        "EventSystem on Spare stays idle: the one on EventSystem delivers the input"));
    EXPECT_TRUE(ui.object("EventSystem").getComponent<EventSystem>()->isInCharge());
    EXPECT_FALSE(ui.object("Spare").getComponent<EventSystem>()->isInCharge());
    EXPECT_EQ(clicksOn(ui, "Canvas/Ok", {50, 50}), 1) << "one click, not one per event system";
    ui.object("EventSystem").setActive(false);
    // The handover happens as soon as the first one is hidden, with no frame in between.
    EXPECT_TRUE(ui.object("Spare").getComponent<EventSystem>()->isInCharge());
    EXPECT_EQ(clicksOn(ui, "Canvas/Ok", {50, 50}), 1);
}

TEST(EventSystems, DeliverNothingWithoutTheirInputModule) {
    UiHarness ui;
    ui.load(sceneWith(R"({ "name": "EventSystem", "components": [ { "type": "EventSystem" } ] })",
                      kOk));
    EXPECT_EQ(clicksOn(ui, "Canvas/Ok", {50, 50}), 0);
    EXPECT_TRUE(ui.engine().engine().log().contains(
        "EventSystem on EventSystem has no active PointerKeyboardModule: no input reaches the "
        "interface"));
}

TEST(EventSystems, IgnoreInputWithoutFocusUnlessForcedActive) {
    for (bool forced : {false, true}) {
        SCOPED_TRACE(forced ? "forced active" : "not forced");
        UiHarness ui;
        ui.load(sceneWith(kEvents, kOk));
        // Forcing is set on the input module, not on the event system, and lets it go on
        // delivering while the window has no focus.
        ui.object("EventSystem").getComponent<PointerKeyboardModule>()->setForceActive(forced);
        ui.setFocus(false);
        EXPECT_EQ(clicksOn(ui, "Canvas/Ok", {50, 50}), forced ? 1 : 0);
    }
}

TEST(EventSystems, MadeByCodeInASceneWithoutOneDeliverTouches) {
    UiHarness ui;
    ui.load(sceneWith("", kOk));
    EXPECT_EQ(clicksOn(ui, "Canvas/Ok", {50, 50}), 0) << "no event system yet";
    SceneManager& scenes = ui.engine().scenes();
    // Shows that the lost tap comes from a missing event system, not from an idle one.
    ASSERT_EQ(scenes.findComponent<EventSystem>(), nullptr);
    SceneObject& made = scenes.createObject("EventSystem");
    made.addComponent<EventSystem>();
    made.addComponent<PointerKeyboardModule>().setForceActive(true);
    EXPECT_EQ(scenes.findComponent<EventSystem>(), made.getComponent<EventSystem>());
    EXPECT_EQ(clicksOn(ui, "Canvas/Ok", {50, 50}), 1);
}

// Down adds 1 to the probe, up adds 10.
const std::string kRun =
    widget("Run", {0, 0, 100, 100},
           R"({ "type": "Image" }, { "type": "PointerEvents", "virtualButton": "Run",
                                     "onPointerDown": [ { "target": "Probe", "operation": "Poke" } ],
                                     "onPointerUp": [ { "target": "Probe", "operation": "PokeWith", "argument": 10 } ] })");

// Offers the Run widget to hold and an ordinary button beside it, with the probe starting at zero
// for each test.
class HoldButtons : public ::testing::Test {
protected:
    void SetUp() override {
        ui.load(sceneWith(kEvents, kRun + ", " +
                                       widget("Ok", {200, 0, 100, 100},
                                              R"({ "type": "Image" }, { "type": "Button" })")));
        probe = ui.object("Probe").getComponent<LifecycleProbe>();
    }
    UiHarness ui;
    LifecycleProbe* probe = nullptr;
};

TEST_F(HoldButtons, TellPressAndRelease) {
    ui.press({50, 50});
    EXPECT_EQ(probe->pokes, 1);
    ui.moveTo({60, 60});
    EXPECT_EQ(probe->pokes, 1);
    ui.releaseAt({500, 500});
    // 1 for the press and 10 for the release. The release goes to the widget that took the press,
    // wherever the finger is lifted.
    EXPECT_EQ(probe->pokes, 11) << "released off the button, still a release";
}

TEST_F(HoldButtons, AreReleasedEvenWhenHiddenWhileHeld) {
    ui.press({50, 50});
    // Hiding alone must not swallow the release, or whatever the press started would go on for
    // ever.
    ui.object("Canvas/Run").setActive(false);
    ui.release();
    EXPECT_EQ(probe->pokes, 11);
}

TEST_F(HoldButtons, AreReleasedWhenTheirFingerIsLost) {
    ui.press({50, 50}, 3);
    ASSERT_EQ(probe->pokes, 1);
    // The device drops the touch without a release; the next frame no longer lists it.
    ui.ui().setInputSource([] { return UiInputFrame{}; });
    ui.frame();
    EXPECT_EQ(probe->pokes, 11);
    // The press is forgotten as well as released, so the lost finger leaves nothing behind in the
    // event system.
    EXPECT_EQ(ui.object("EventSystem").getComponent<EventSystem>()->pressCount(), 0u);
}

TEST_F(HoldButtons, StayHeldWhileAnyFingerHoldsThem) {
    ui.press({20, 20}, 1);
    ui.press({80, 80}, 2);
    // Only the first finger down and the last one up are reported. Reporting each finger would
    // give 2 here and 22 at the end.
    EXPECT_EQ(probe->pokes, 1);
    ui.release(1);
    EXPECT_EQ(probe->pokes, 1);
    ui.release(2);
    EXPECT_EQ(probe->pokes, 11);
}

TEST_F(HoldButtons, FollowTheirVirtualButton) {
    ui.buttonDown("Run");
    EXPECT_EQ(probe->pokes, 1);
    EXPECT_TRUE(ui.object("Canvas/Run").getComponent<PointerEvents>()->isHeld());
    ui.frame();
    ui.buttonUp("Run");
    EXPECT_EQ(probe->pokes, 11);
    ui.buttonDown("Run");
    // The second press has brought the total to 12. No buttonUp follows, so the 10 that makes 22
    // can only come from the loss of focus.
    ui.setFocus(false);
    ui.frame();
    EXPECT_EQ(probe->pokes, 22) << "losing focus lets go of what the keyboard held";
}

} // namespace
} // namespace ah::test
