/*
 * Sends simulated pointers and virtual buttons through a whole scene and counts what each click
 * sets off. A click has two kinds of receiver: listeners added in code, counted in local
 * variables, and bindings written in the scene's JSON, seen as pokes on a LifecycleProbe. Input
 * passes through the scene's event system and canvas before it reaches a Button, so hit areas,
 * visibility and overlap take part in the results as much as the button's own state.
 */
#include "platform/ui/Button.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/UiImage.h"
#include "tests/platform/ui/UiHarness.h"
#include "tests/support/LifecycleProbe.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

const std::string kProbe = R"({ "name": "Probe", "components": [ { "type": "LifecycleProbe" } ] })";

// Puts the given widgets on a canvas beside the probe and an event system with its input module,
// without which no tap would be delivered. The argument is pasted into a JSON array, so several
// widgets need commas between them.
std::string sceneWithButtons(const std::string& buttons) {
    return R"({ "objects": [ )" + kProbe + R"(,
      { "name": "EventSystem", "components": [ { "type": "EventSystem" }, { "type": "PointerKeyboardModule" } ] },
      { "name": "Canvas", "components": [ { "type": "Canvas", "referenceResolution": [800, 600] } ],
        "children": [ )" +
           buttons + " ] } ] }";
}

// Covers x 100 to 300 and y 100 to 200. Its scene binding pokes the probe, which gives every click
// a trace that does not depend on listeners.
const std::string kTake = widget(
    "Take", {100, 100, 200, 100},
    R"({ "type": "Image" }, { "type": "Button", "onClick": [ { "target": "Probe", "operation": "Poke" } ] })");

class Buttons : public ::testing::Test {
protected:
    // The fatal assertion keeps a test body from running with a null button, so the tests use the
    // pointer without checking it again.
    void SetUp() override {
        ui.load(sceneWithButtons(kTake));
        take = ui.object("Canvas/Take").getComponent<Button>();
        probe = ui.object("Probe").getComponent<LifecycleProbe>();
        ASSERT_NE(take, nullptr);
    }
    // The harness holds the loaded scene; the two pointers below refer to components inside it and
    // are good only while those live.
    UiHarness ui;
    Button* take = nullptr;
    LifecycleProbe* probe = nullptr;
    const Vec2 inside{150, 150};
};

TEST_F(Buttons, CallEachRunTimeListenerOncePerClick) {
    int first = 0;
    int second = 0;
    take->addListener([&] { ++first; });
    take->addListener([&] { ++second; });
    ui.tap(inside);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    ui.tap(inside);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2);
}

TEST_F(Buttons, StopCallingListenersOnceTheyAreRemovedAndKeepTheSceneBindings) {
    int detached = 0;
    take->addListener([&] { ++detached; });
    ui.tap(inside);
    // Clears the listeners added in code and nothing else. Of the three taps, the first reaches
    // the old listener, the last two reach the new one, and all three reach the scene binding,
    // hence 1, 2 and 3 below.
    take->removeAllListeners();
    int attachedLater = 0;
    take->addListener([&] { ++attachedLater; });
    ui.tap(inside);
    ui.tap(inside);
    EXPECT_EQ(detached, 1);
    EXPECT_EQ(attachedLater, 2);
    EXPECT_EQ(probe->pokes, 3) << "the scene's binding runs on every click";
    // Counts listeners added in code; the scene binding is counted apart, on the next line.
    EXPECT_EQ(take->listenerCount(), 1u);
    EXPECT_EQ(take->sceneBindings().size(), 1u);
}

TEST_F(Buttons, LetAListenerDetachItselfDuringTheClick) {
    int pickUps = 0;
    int addedDuringClick = 0;
    // As a context action does: it takes itself off the button once it has run.
    take->addListener([&] {
        ++pickUps;
        // The button's list is emptied and refilled from inside one of its own calls, so the click
        // in progress must neither trip over the change nor run the newcomer.
        take->removeAllListeners();
        take->addListener([&] { ++addedDuringClick; });
    });
    ui.tap(inside);
    EXPECT_EQ(pickUps, 1);
    EXPECT_EQ(addedDuringClick, 0) << "a listener attached during a click waits for the next one";
    ui.tap(inside);
    EXPECT_EQ(pickUps, 1);
    EXPECT_EQ(addedDuringClick, 1);
}

TEST_F(Buttons, DropAListenerWhoseOwnerWasDestroyed) {
    SceneObject& owner = ui.engine().scenes().createObject("Owner");
    auto& ownerProbe = owner.addComponent<LifecycleProbe>();
    int calls = 0;
    // Naming an owner ties the listener to that component's life, so nobody has to remove it by
    // hand. The plain form used elsewhere has no such tie.
    take->addListener(ownerProbe, [&] { ++calls; });
    ui.tap(inside);
    ui.engine().scenes().destroy(owner);
    // Gives the destruction a frame to take effect before the second tap.
    ui.frame();
    ui.tap(inside);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(take->listenerCount(), 0u);
}

// The change gets both the object and the button, because hiding acts on the object while the
// other two cases act on the component.
struct IgnoredCase {
    const char* what;
    std::function<void(SceneObject&, Button&)> change;
};

TEST_F(Buttons, IgnoreClicksWhenTheyCannotBeUsed) {
    const std::vector<IgnoredCase> cases = {
        {"not interactable", [](SceneObject&, Button& b) { b.setInteractable(false); }},
        {"hidden", [](SceneObject& o, Button&) { o.setActive(false); }},
        {"disabled", [](SceneObject&, Button& b) { b.setEnabled(false); }},
    };
    for (const IgnoredCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case keeps one case's change from silencing the next. The fixture's
        // own scene is left alone here.
        UiHarness fresh;
        fresh.load(sceneWithButtons(kTake));
        SceneObject& object = fresh.object("Canvas/Take");
        Button& button = *object.getComponent<Button>();
        int calls = 0;
        // Attached before the change, so a count of zero comes from the button's state and not
        // from a missing listener. The probe check below shows that the scene binding stays silent
        // too.
        button.addListener([&] { ++calls; });
        c.change(object, button);
        fresh.tap(inside);
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(fresh.object("Probe").getComponent<LifecycleProbe>()->pokes, 0);
    }
}

TEST_F(Buttons, ClickOnlyWhenPressAndReleaseLandOnThem) {
    int calls = 0;
    take->addListener([&] { ++calls; });
    ui.press(inside);
    ui.releaseAt({600, 500});
    EXPECT_EQ(calls, 0) << "released elsewhere";
    ui.press({600, 500});
    ui.releaseAt(inside);
    EXPECT_EQ(calls, 0) << "pressed elsewhere";
    ui.press(inside);
    // The point (280, 190) is still within 100 to 300 by 100 to 200, so the drag ends on the
    // button and counts as a click.
    ui.moveTo({280, 190});
    ui.releaseAt({280, 190});
    EXPECT_EQ(calls, 1) << "moved but stayed on the button";
    // One unit left of the edge at x 100.
    ui.tap({99, 150});
    EXPECT_EQ(calls, 1) << "just outside";
}

TEST_F(Buttons, WorkWhileTheTimeScaleIsZero) {
    int calls = 0;
    take->addListener([&] { ++calls; });
    // Stops game time, as a pause would. Clicks must not wait for scaled time to advance.
    ui.engine().engine().time().setTimeScale(0.0f);
    ui.tap(inside);
    EXPECT_EQ(calls, 1);
}

TEST_F(Buttons, ShowPressedAndDisabledTints) {
    const Graphic* image = take->targetGraphic();
    // The scene names no target graphic, so the button is expected to tint the image on its own
    // object.
    ASSERT_EQ(image, ui.object("Canvas/Take").getComponent<UiImage>());
    EXPECT_EQ(image->tint(), Vec4(1.0f));
    ui.press(inside);
    EXPECT_TRUE(take->isPressed());
    // Only the direction of the change is fixed: pressing lowers red and disabling lowers alpha.
    // The exact tints can change without breaking this test.
    EXPECT_LT(image->tint().r, 1.0f);
    ui.release();
    EXPECT_EQ(image->tint(), Vec4(1.0f));
    take->setInteractable(false);
    EXPECT_LT(image->tint().a, 1.0f);
}

TEST(ButtonsUnderOneAnother, OnlyTheTopmostRaycastTargetIsHit) {
    // Back, then Front drawn over it where they overlap (x 150 to 200).
    const std::string back =
        widget("Back", {100, 100, 100, 100}, R"({ "type": "Image" }, { "type": "Button" })");
    const std::string front =
        widget("Front", {150, 100, 100, 100}, R"({ "type": "Image" }, { "type": "Button" })");
    for (bool frontCatches : {true, false}) {
        SCOPED_TRACE(frontCatches ? "front is a raycast target" : "front lets pointers through");
        UiHarness ui;
        ui.load(canvasScene(back + ", " + front));
        int backClicks = 0;
        int frontClicks = 0;
        ui.object("Canvas/Back").getComponent<Button>()->addListener([&] { ++backClicks; });
        ui.object("Canvas/Front").getComponent<Button>()->addListener([&] { ++frontClicks; });
        ui.object("Canvas/Front").getComponent<Graphic>()->setRaycastTarget(frontCatches);
        // x 175 lies in both widgets, Back spanning 100 to 200 and Front 150 to 250. Front takes
        // the tap unless it has stopped being a raycast target; then the tap falls through to
        // Back.
        ui.tap({175, 150});
        EXPECT_EQ(frontClicks, frontCatches ? 1 : 0);
        EXPECT_EQ(backClicks, frontCatches ? 0 : 1);
        ui.tap({120, 150});
        // x 120 touches Back alone, which adds one click to its count: 0 + 1 when Front caught the
        // first tap, 1 + 1 when it let it through.
        EXPECT_EQ(backClicks, frontCatches ? 1 : 2);
    }
}

TEST(ButtonsUnderSeveralFingers, AreClickedEachByItsOwnFinger) {
    UiHarness ui;
    ui.load(canvasScene(
        widget("Left", {0, 0, 100, 100}, R"({ "type": "Image" }, { "type": "Button" })") + ", " +
        widget("Right", {700, 0, 100, 100}, R"({ "type": "Image" }, { "type": "Button" })")));
    int left = 0;
    int right = 0;
    ui.object("Canvas/Left").getComponent<Button>()->addListener([&] { ++left; });
    ui.object("Canvas/Right").getComponent<Button>()->addListener([&] { ++right; });
    // The last argument tells the fingers apart. Both are down at once, so lifting finger 1 must
    // click Left without ending or clicking the press that finger 2 holds on Right.
    ui.press({50, 50}, 1);
    ui.press({750, 50}, 2);
    ui.release(1);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 0);
    ui.release(2);
    EXPECT_EQ(right, 1);
}

TEST(ButtonsWithAVirtualButtonName, OnlyTheFirstShownInteractableOneIsClicked) {
    const std::string buttons =
        widget("First", {0, 0, 50, 50},
               R"({ "type": "Image" }, { "type": "Button", "virtualButton": "Use" })") +
        ", " +
        widget("Second", {100, 0, 50, 50},
               R"({ "type": "Image" }, { "type": "Button", "virtualButton": "Use" })") +
        ", " +
        widget("Other", {200, 0, 50, 50},
               R"({ "type": "Image" }, { "type": "Button", "virtualButton": "Jump" })");
    // The prepare step brings the freshly loaded scene into the case's state; the two numbers are
    // the clicks then expected on First and Second.
    struct Case {
        const char* what;
        std::function<void(UiHarness&)> prepare;
        int first, second;
    };
    const std::vector<Case> cases = {
        {"both shown", [](UiHarness&) {}, 1, 0},
        {"first hidden", [](UiHarness& ui) { ui.object("Canvas/First").setActive(false); }, 0, 1},
        {"first not interactable",
         [](UiHarness& ui) {
             ui.object("Canvas/First").getComponent<Button>()->setInteractable(false);
         },
         0, 1},
        {"both hidden",
         [](UiHarness& ui) {
             ui.object("Canvas/First").setActive(false);
             ui.object("Canvas/Second").setActive(false);
         },
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiHarness ui;
        ui.load(canvasScene(buttons));
        int first = 0;
        int second = 0;
        int other = 0;
        ui.object("Canvas/First").getComponent<Button>()->addListener([&] { ++first; });
        ui.object("Canvas/Second").getComponent<Button>()->addListener([&] { ++second; });
        ui.object("Canvas/Other").getComponent<Button>()->addListener([&] { ++other; });
        // Runs with the listeners already attached and before the virtual button goes down, so the
        // choice between First and Second is made in the prepared state.
        c.prepare(ui);
        // No pointer is involved: the name alone picks the button. First and Second share "Use"
        // and at most one of them may answer, while Other listens to "Jump" and must stay at zero.
        ui.buttonDown("Use");
        ui.buttonUp("Use");
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
        EXPECT_EQ(other, 0);
    }
}

} // namespace
} // namespace ah::test
