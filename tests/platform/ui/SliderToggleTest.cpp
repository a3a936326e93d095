/*
 * Checks sliders and toggles from both sides: values set in code or in the scene, and values
 * changed by presses, drags and taps. The two scene builders wire onValueChanged to the probe,
 * whose count shows the bindings made in the scene, while listeners added in code collect the
 * values themselves. Together they show which changes are reported and which stay silent.
 */
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRect.h"
#include "tests/platform/ui/UiHarness.h"
#include "tests/support/LifecycleProbe.h"

#include <cmath>
#include <gtest/gtest.h>

namespace ah::test {
namespace {

// A slider 400 units long from x = 200, with a fill rectangle inside it.
std::string sliderScene(const std::string& sliderFields) {
    // The fields go inside the Slider's object after onValueChanged, so they begin with a comma or
    // are empty. Fill's anchors span the whole gauge and its size adds nothing, so its width
    // follows its anchors alone.
    return R"({ "objects": [ { "name": "Probe", "components": [ { "type": "LifecycleProbe" } ] },
      { "name": "EventSystem", "components": [ { "type": "EventSystem" }, { "type": "PointerKeyboardModule" } ] },
      { "name": "Canvas", "components": [ { "type": "Canvas", "referenceResolution": [800, 600] } ],
        "children": [ )" +
           widget(
               "Gauge", {200, 100, 400, 40},
               R"({ "type": "Image" }, { "type": "Slider", "fillRect": "Canvas/Gauge/Fill",
                      "onValueChanged": [ { "target": "Probe", "operation": "Poke" } ])" +
                   sliderFields + " }",
               R"("children": [ { "name": "Fill", "components": [ { "type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] }, { "type": "Image" } ] } ])") +
           " ] } ] }";
}

TEST(Sliders, KeepTheirValueInRangeAndWholeWhenAsked) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // Whole values go to the nearest number and still stay in range: 3.4 gives 3, 3.6 gives 4, and
    // 12.2 ends at 10. NAN is ignored, so the 0.5 set just before stays.
    const std::vector<Case> cases = {
        {0.0f, 2.3f, false, 2.335f, 2.3f}, {0.0f, 2.3f, false, -0.035f, 0.0f},
        {0.0f, 40.0f, false, 4.9f, 4.9f},  {0.0f, 1.0f, false, 7.0f, 1.0f},
        {5.0f, 40.0f, false, 0.0f, 5.0f},  {0.0f, 10.0f, true, 3.4f, 3.0f},
        {0.0f, 10.0f, true, 3.6f, 4.0f},   {0.0f, 10.0f, true, 12.2f, 10.0f},
        {0.5f, 10.5f, true, 0.6f, 1.0f},   {0.0f, 1.0f, false, NAN, 0.5f},
    };
    UiHarness ui;
    ui.load(sliderScene(""));
    Slider& s = *ui.object("Canvas/Gauge").getComponent<Slider>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "[" << c.min << ", " << c.max << "] whole " << c.whole << " set " << c.set);
        // Back to a known state: rounding goes off first so that 0.5 stays 0.5, and the wide range
        // keeps a new bound from crossing one left by the last case, as a minimum of 5 would cross
        // a maximum of 1.
        s.setWholeNumbers(false);
        s.setMinValue(-1000.0f);
        s.setMaxValue(1000.0f);
        s.setValue(0.5f);
        s.setMinValue(c.min);
        s.setMaxValue(c.max);
        s.setWholeNumbers(c.whole);
        s.setValue(c.set);
        EXPECT_FLOAT_EQ(s.value(), c.expected);
    }
}

TEST(Sliders, ClampTheValueWhenTheRangeShrinksAndTellOnlyRealChanges) {
    UiHarness ui;
    ui.load(sliderScene(R"(, "maxValue": 40, "value": 30)"));
    Slider& s = *ui.object("Canvas/Gauge").getComponent<Slider>();
    auto* probe = ui.object("Probe").getComponent<LifecycleProbe>();
    std::vector<float> heard;
    s.addListener([&](float v) { heard.push_back(v); });
    s.setValue(30.0f);
    EXPECT_TRUE(heard.empty()) << "the same value is no change";
    // Shrinking the range moves 30 down to 1, a real change, so it is reported just like a call to
    // setValue.
    s.setMaxValue(1.0f);
    EXPECT_FLOAT_EQ(s.value(), 1.0f);
    s.setValue(0.25f);
    EXPECT_EQ(heard, (std::vector<float>{1.0f, 0.25f}));
    EXPECT_EQ(probe->pokes, 2);
    s.removeAllListeners();
    s.setValue(0.5f);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(probe->pokes, 3) << "the scene's binding stays";
}

TEST(Sliders, AnOutOfRangeSceneValueIsClampedWithoutAChangeEvent) {
    UiHarness ui;
    ui.load(sliderScene(R"(, "minValue": 0, "maxValue": 1, "value": 4)"));
    EXPECT_FLOAT_EQ(ui.object("Canvas/Gauge").getComponent<Slider>()->value(), 1.0f);
    EXPECT_EQ(ui.object("Probe").getComponent<LifecycleProbe>()->pokes, 0);
}

TEST(Sliders, FollowAPressAndADragAlongThem) {
    UiHarness ui;
    ui.load(sliderScene(R"(, "minValue": 0, "maxValue": 40)"));
    Slider& s = *ui.object("Canvas/Gauge").getComponent<Slider>();
    // The gauge runs from x = 200 to 600, so a point's value is (x - 200) / 400 * 40: 10 at 300,
    // 30 at 500. Beyond the ends it is held at 40 or 0, and the drag goes on though the pointer
    // has left the slider.
    ui.press({300, 120}); // a quarter of the way along
    EXPECT_NEAR(s.value(), 10.0f, 1e-3f);
    ui.moveTo({500, 130});
    EXPECT_NEAR(s.value(), 30.0f, 1e-3f);
    ui.moveTo({900, 400}); // far past the end, off the slider
    EXPECT_FLOAT_EQ(s.value(), 40.0f);
    ui.moveTo({100, 0});
    EXPECT_FLOAT_EQ(s.value(), 0.0f);
    ui.release();
    ui.moveTo({500, 120});
    EXPECT_FLOAT_EQ(s.value(), 0.0f) << "a finger that is not pressing moves nothing";
}

TEST(Sliders, DraggedWithWholeNumbersStepAndStretchTheirFill) {
    UiHarness ui;
    ui.load(sliderScene(R"(, "minValue": 0, "maxValue": 4, "wholeNumbers": true)"));
    Slider& s = *ui.object("Canvas/Gauge").getComponent<Slider>();
    // 0.6 * 4 = 2.4 rounds to 2, and 0.66 * 4 = 2.64 to 3. The fill follows the rounded value, not
    // the finger: 3 / 4 = 0.75, and 0.75 of 400 is 300.
    ui.press({200 + 400 * 0.6f, 120});
    EXPECT_FLOAT_EQ(s.value(), 2.0f);
    ui.moveTo({200 + 400 * 0.66f, 120});
    EXPECT_FLOAT_EQ(s.value(), 3.0f);
    const UiRect& fill = *ui.object("Canvas/Gauge/Fill").getComponent<UiRect>();
    EXPECT_FLOAT_EQ(fill.anchorMax().x, 0.75f);
    // The anchor changes at once, but the rectangle on screen comes from layout, so a frame has to
    // run first.
    ui.frame();
    EXPECT_NEAR(fill.screenRect().width, 300.0f, 1e-3f);
}

TEST(Sliders, IgnorePointersWhenNotInteractable) {
    UiHarness ui;
    ui.load(sliderScene(R"(, "interactable": false)"));
    ui.press({500, 120});
    ui.moveTo({550, 120});
    EXPECT_FLOAT_EQ(ui.object("Canvas/Gauge").getComponent<Slider>()->value(), 0.0f);
}

std::string toggleScene(const std::string& fields) {
    return R"({ "objects": [ { "name": "Probe", "components": [ { "type": "LifecycleProbe" } ] },
      { "name": "EventSystem", "components": [ { "type": "EventSystem" }, { "type": "PointerKeyboardModule" } ] },
      { "name": "Canvas", "components": [ { "type": "Canvas", "referenceResolution": [800, 600] } ],
        "children": [ )" +
           widget(
               "Mute", {10, 10, 50, 50},
               R"({ "type": "Image" }, { "type": "Toggle", "checkmark": "Canvas/Mute/Mark",
                      "onValueChanged": [ { "target": "Probe", "operation": "Poke" } ])" +
                   fields + " }",
               R"("children": [ { "name": "Mark", "components": [ { "type": "Image", "sprite": "checkmark" } ] } ])") +
           " ] } ] }";
}

TEST(Toggles, FlipOnAClickAndShowTheirCheckmarkWhileOn) {
    UiHarness ui;
    ui.load(toggleScene(""));
    Toggle& t = *ui.object("Canvas/Mute").getComponent<Toggle>();
    SceneObject& mark = ui.object("Canvas/Mute/Mark");
    EXPECT_FALSE(mark.activeSelf()) << "off at start, so the mark is hidden";
    std::vector<bool> heard;
    t.addListener([&](bool on) { heard.push_back(on); });
    ui.tap({30, 30});
    EXPECT_TRUE(t.isOn());
    EXPECT_TRUE(mark.activeSelf());
    ui.tap({30, 30});
    EXPECT_FALSE(t.isOn());
    EXPECT_FALSE(mark.activeSelf());
    // The toggle is already off, so this is no change: neither the listener nor the probe hears a
    // third event.
    t.setIsOn(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_EQ(ui.object("Probe").getComponent<LifecycleProbe>()->pokes, 2);
}

TEST(Toggles, StayAsTheyAreWhenNotInteractable) {
    UiHarness ui;
    ui.load(toggleScene(R"(, "isOn": true, "interactable": false)"));
    // The tap lands on the same point that flips an interactable toggle in the test above. The
    // mark shows from loading on, because the scene sets isOn.
    ui.tap({30, 30});
    EXPECT_TRUE(ui.object("Canvas/Mute").getComponent<Toggle>()->isOn());
    EXPECT_TRUE(ui.object("Canvas/Mute/Mark").activeSelf());
}

} // namespace
} // namespace ah::test
