/*
 * Drives the swipe pad and the joystick with scripted fingers and reads the axes they publish.
 * Each press, move or release of the harness runs one frame, so a value read after it belongs to
 * exactly that frame. A pad publishes how far its finger moved since the frame before; a stick
 * publishes where its finger is, for as long as it is held. Sticks can write to the touch layer or
 * to the virtual one, which are read separately.
 */
#include "platform/ui/SwipePad.h"
#include "platform/ui/TouchJoystick.h"
#include "platform/ui/UiRect.h"
#include "tests/platform/ui/UiHarness.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

// The right half of the screen is the swipe pad; a button sits on it at the top right.
const std::string kPad =
    widget("Pad", {400, 0, 400, 600},
           R"({ "type": "Image", "color": [1, 1, 1, 0] }, { "type": "SwipePad" })");
// Covers x 700 to 800 and y 500 to 600, within the pad's area. Scenes list it after the pad, which
// puts it on top.
const std::string kPadButton =
    widget("Pause", {700, 500, 100, 100}, R"({ "type": "Image" }, { "type": "Button" })");

// Reads the touch layer only; values on the virtual layer come from virtualAxis.
float look(UiHarness& ui, const char* axis) {
    return ui.ui().touchControls().axis(axis);
}

TEST(SwipePads, PublishTheFingersMovementOfEachFrame) {
    UiHarness ui;
    ui.load(canvasScene(kPad));
    ui.press({500, 300});
    // The frame of the press has no earlier position to compare with, so it gives no movement.
    EXPECT_EQ(look(ui, "Horizontal1"), 0.0f);
    ui.moveTo({530, 290});
    EXPECT_FLOAT_EQ(look(ui, "Horizontal1"), 30.0f);
    EXPECT_FLOAT_EQ(look(ui, "Vertical1"), -10.0f);
    ui.moveTo({520, 300});
    // Measured from the last frame, not from the press: 520 - 530 = -10, although the finger is
    // still 20 to the right of where it went down.
    EXPECT_FLOAT_EQ(look(ui, "Horizontal1"), -10.0f);
    EXPECT_FLOAT_EQ(look(ui, "Vertical1"), 10.0f);
    ui.frame();
    EXPECT_EQ(look(ui, "Horizontal1"), 0.0f) << "a finger held still publishes nothing";
    ui.release();
    // The release has removed the finger from the harness, so this moves a new pointer for which
    // press was not called.
    ui.moveTo({600, 300});
    EXPECT_EQ(look(ui, "Horizontal1"), 0.0f);
}

TEST(SwipePads, MeasureInCanvasUnitsSoEveryScreenTurnsAlike) {
    // Twice the reference resolution: a swipe of 60 pixels is 30 canvas units.
    UiHarness ui({1600.0f, 1200.0f});
    ui.load(canvasScene(kPad));
    // At a scale of 2 this is the canvas point (500, 300), inside the pad.
    ui.press({1000, 600});
    ui.moveTo({1060, 600});
    EXPECT_FLOAT_EQ(look(ui, "Horizontal1"), 30.0f);
}

TEST(SwipePads, DoNotSeeTouchesThatAWidgetOverThemCatches) {
    UiHarness ui;
    ui.load(canvasScene(kPad + ", " + kPadButton));
    ui.press({750, 550});
    // Both points lie on the button, so the whole swipe belongs to it.
    ui.moveTo({720, 520});
    EXPECT_EQ(look(ui, "Horizontal1"), 0.0f);
    ui.release();
    ui.press({100, 300});
    ui.moveTo({150, 300});
    EXPECT_EQ(look(ui, "Horizontal1"), 0.0f) << "outside the pad";
}

TEST(SwipePads, FollowOnlyTheFingerThatPressedThem) {
    UiHarness ui;
    ui.load(canvasScene(kPad));
    ui.press({500, 300}, 1);
    ui.press({600, 300}, 2);
    ui.moveTo({640, 300}, 2);
    // Finger 2 moved 40 units on the pad, but finger 1 already holds it.
    EXPECT_EQ(look(ui, "Horizontal1"), 0.0f);
    ui.moveTo({510, 300}, 1);
    EXPECT_FLOAT_EQ(look(ui, "Horizontal1"), 10.0f);
}

TEST(SwipePads, PublishNothingWhileHidden) {
    UiHarness ui;
    ui.load(canvasScene(kPad));
    ui.press({500, 300});
    // Hidden in mid-swipe: the pad must let go of the finger, not just stop publishing.
    ui.object("Canvas/Pad").setActive(false);
    ui.moveTo({560, 300});
    EXPECT_EQ(look(ui, "Horizontal1"), 0.0f);
    EXPECT_FALSE(ui.object("Canvas/Pad").getComponent<SwipePad>()->isHeld());
}

// A ring of 200 units centred at (200, 200) with a knob in its middle.
std::string stickScene(const std::string& fields) {
    // The extra fields go straight after the knob's path, so a non-empty string must begin with a
    // comma.
    return canvasScene(widget(
        "Stick", {100, 100, 200, 200},
        R"({ "type": "Image", "sprite": "joystick-ring" }, { "type": "TouchJoystick", "knob": "Canvas/Stick/Knob")" +
            fields + " }",
        R"("children": [ { "name": "Knob", "components": [ { "type": "UiRect", "size": [80, 80] }, { "type": "Image", "sprite": "joystick-knob" } ] } ])"));
}

TEST(Joysticks, GiveTheFingersOffsetOverTheirRangeAtMostOneLong) {
    struct Case {
        Vec2 finger;
        float deadZone;
        Vec2 expected;
    };
    // The range is half the ring's size, 100 units, and longer offsets are cut to length 1: (300,
    // 300) is (1, 1) from the centre and becomes 0.7071 on both axes. Beyond the dead zone the
    // rest is stretched back to the full range: at 260 the offset is 0.6, giving (0.6 - 0.2) / (1
    // - 0.2) = 0.5.
    const std::vector<Case> cases = {
        {{200, 200}, 0.0f, {0.0f, 0.0f}},  {{300, 200}, 0.0f, {1.0f, 0.0f}},
        {{150, 200}, 0.0f, {-0.5f, 0.0f}}, {{200, 120}, 0.0f, {0.0f, -0.8f}},
        {{400, 200}, 0.0f, {1.0f, 0.0f}},  {{300, 300}, 0.0f, {0.70710678f, 0.70710678f}},
        {{210, 200}, 0.2f, {0.0f, 0.0f}},  {{260, 200}, 0.2f, {0.5f, 0.0f}},
        {{300, 200}, 0.2f, {1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "finger " << c.finger.x << ", " << c.finger.y
                                        << " dead zone " << c.deadZone);
        UiHarness ui;
        ui.load(stickScene(R"(, "deadZone": )" + std::to_string(c.deadZone)));
        ui.press({200, 200});
        ui.moveTo(c.finger);
        EXPECT_NEAR(look(ui, "Horizontal1"), c.expected.x, 1e-4f);
        EXPECT_NEAR(look(ui, "Vertical1"), c.expected.y, 1e-4f);
    }
}

TEST(Joysticks, MoveTheKnobWithTheFingerAndLetItGoOnRelease) {
    UiHarness ui;
    ui.load(stickScene(""));
    const UiRect& knob = *ui.object("Canvas/Stick/Knob").getComponent<UiRect>();
    // The offset counts from the ring's centre, not from the point of the press, so pressing
    // off-centre moves the knob at once: 250 - 200 = 50, half the range.
    ui.press({250, 200});
    EXPECT_FLOAT_EQ(knob.anchoredPosition().x, 50.0f);
    EXPECT_FLOAT_EQ(look(ui, "Horizontal1"), 0.5f);
    ui.frame();
    EXPECT_FLOAT_EQ(look(ui, "Horizontal1"), 0.5f) << "a held stick keeps publishing";
    ui.release();
    EXPECT_EQ(knob.anchoredPosition(), Vec2(0.0f));
    EXPECT_EQ(look(ui, "Horizontal1"), 0.0f);
}

TEST(Joysticks, AimedAtTheVirtualLayerPublishThereUnderTheirOwnNames) {
    UiHarness ui;
    ui.load(stickScene(
        R"(, "target": "virtual", "horizontalAxis": "Horizontal", "verticalAxis": "Vertical")"));
    ui.press({200, 200});
    ui.moveTo({200, 300});
    EXPECT_FLOAT_EQ(ui.ui().virtualAxis("Vertical"), 1.0f);
    EXPECT_EQ(ui.ui().virtualAxis("Horizontal"), 0.0f);
    // Neither the default axis name nor the chosen one may appear on the touch layer.
    EXPECT_EQ(look(ui, "Vertical1"), 0.0f);
    EXPECT_EQ(look(ui, "Vertical"), 0.0f);
}

TEST(TouchControls, WorkTogetherUnderTwoFingers) {
    UiHarness ui;
    ui.load(canvasScene(
        kPad + ", " +
        widget(
            "Stick", {100, 100, 200, 200},
            R"({ "type": "Image" }, { "type": "TouchJoystick", "target": "virtual", "horizontalAxis": "Horizontal", "verticalAxis": "Vertical" })")));
    // Pressing at the ring's right edge already gives a full deflection.
    ui.press({300, 200}, 1);
    ui.press({600, 300}, 2);
    ui.moveTo({625, 300}, 2);
    // Finger 1 did not move in this frame, yet the stick still publishes beside the swipe.
    EXPECT_FLOAT_EQ(ui.ui().virtualAxis("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(look(ui, "Horizontal1"), 25.0f);
}

} // namespace
} // namespace ah::test
