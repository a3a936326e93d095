/*
 * Checks how keyboard focus moves between widgets, in two layers. The grid tests call the
 * navigator's static functions on bare rectangles, where y grows upwards and the result is an
 * index, with -1 for none. The fixture tests load a menu with a window above it, send steps,
 * submits and back presses through the harness, and read the outcome from the navigator, the two
 * sinks and the probe's count. The fixture runs one frame after loading, so focus is already
 * settled when a test begins.
 */
#include "platform/ui/FocusNavigator.h"

#include "platform/ui/Button.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/Slider.h"
#include "tests/platform/ui/UiHarness.h"
#include "tests/support/LifecycleProbe.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

// A grid of buttons 100 wide and 40 high: three in a row at y 300, two below at y 200, and
// one wide one at the bottom.
const std::vector<Rect> kGrid = {
    {100, 300, 100, 40}, {250, 300, 100, 40}, {400, 300, 100, 40}, // 0 1 2
    {100, 200, 100, 40}, {250, 200, 100, 40},                      // 3 4
    {100, 100, 400, 40},                                           // 5
};

struct StepCase {
    const char* what;
    int from;
    Vec2 direction;
    int expected;
    // GoogleTest finds this function by the argument's type and prints the case's words instead of
    // the raw bytes of the struct.
    friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.what; }
};

class Nearest : public ::testing::TestWithParam<StepCase> {};

TEST_P(Nearest, IsAheadAndClosestWithDistanceAcrossCountedDouble) {
    const StepCase& c = GetParam();
    // The starting rectangle is itself among the candidates, so the -1 cases also show that it
    // does not count as ahead of itself.
    EXPECT_EQ(
        FocusNavigator::nearestToward(kGrid[static_cast<std::size_t>(c.from)], c.direction, kGrid),
        c.expected);
}

// Down from 2, measured between centres, button 4 lies 100 ahead and 150 across, 100 + 2 * 150 =
// 400, while the wide button 5 comes to 200 + 2 * 150 = 500. So 4 wins, although neither centre is
// straight below.
INSTANTIATE_TEST_SUITE_P(
    Table, Nearest,
    ::testing::Values(StepCase{"right along a row", 0, {1, 0}, 1},
                      StepCase{"right again", 1, {1, 0}, 2},
                      StepCase{"nothing past the end of a row", 2, {1, 0}, -1},
                      StepCase{"down to the one below", 1, {0, -1}, 4},
                      StepCase{"down from a lonely corner to the nearest below", 2, {0, -1}, 4},
                      StepCase{"down onto a wide button", 4, {0, -1}, 5},
                      StepCase{"up from a wide button to the nearest above", 5, {0, 1}, 4},
                      StepCase{"up from the top row", 0, {0, 1}, -1},
                      StepCase{"left along the lower row", 4, {-1, 0}, 3}));

TEST(FocusNavigator, StartsAtTheTopLeft) {
    EXPECT_EQ(FocusNavigator::firstInReadingOrder(kGrid), 0);
    // The top-left rectangle comes last here, so index 4 can only come from its position, not from
    // its place in the list.
    const std::vector<Rect> shuffled = {kGrid[5], kGrid[2], kGrid[4], kGrid[1], kGrid[0]};
    EXPECT_EQ(FocusNavigator::firstInReadingOrder(shuffled), 4);
    EXPECT_EQ(FocusNavigator::firstInReadingOrder({}), -1);
}

std::string button(const std::string& name, Rect r, const std::string& poke,
                   const std::string& extra = "") {
    // The extra text is pasted inside the Button's own object, right after onClick, so it has to
    // begin with a comma or be empty.
    return widget(
        name, r,
        R"({ "type": "Image" }, { "type": "Button", "onClick": [ { "target": "Probe", "operation": ")" +
            poke + R"(" } ])" + extra + " }");
}

// A menu of two buttons and a slider, and a window above it (hidden at first) with two
// buttons side by side, the right one its cancel button.
std::string menuScene() {
    // Locked lies between Play and Volume so that steps have something to pass over. The arguments
    // 10 and 100 let the one shared count tell which window button ran.
    return R"({ "objects": [ { "name": "Probe", "components": [ { "type": "LifecycleProbe" } ] },
      { "name": "EventSystem", "components": [ { "type": "EventSystem" }, { "type": "PointerKeyboardModule" } ] },
      { "name": "Canvas", "components": [ { "type": "Canvas", "referenceResolution": [800, 600] } ],
        "children": [
          { "name": "Menu", "components": [ { "type": "FocusScope" } ], "children": [ )" +
           button("Play", {300, 400, 200, 50}, "Poke") + ", " +
           button("Locked", {300, 300, 200, 50}, "Poke", R"(, "interactable": false)") + ", " +
           widget("Volume", {300, 200, 200, 30},
                  R"({ "type": "Image" }, { "type": "Slider", "value": 0.5 })") +
           R"( ] },
          { "name": "Window", "active": false,
            "components": [ { "type": "FocusScope", "cancelButton": "Canvas/Window/Close" } ],
            "children": [ )" +
           widget("Shade", {0, 0, 800, 600}, R"({ "type": "Image" })") + ", " +
           button(
               "Ok", {200, 250, 150, 50}, "PokeWith",
               R"(, "onClick": [ { "target": "Probe", "operation": "PokeWith", "argument": 10 } ])") +
           ", " +
           button(
               "Close", {450, 250, 150, 50}, "PokeWith",
               R"(, "onClick": [ { "target": "Probe", "operation": "PokeWith", "argument": 100 } ])") +
           " ] } ] } ] }";
}

class Focus : public ::testing::Test {
protected:
    Focus() {
        // The sinks are set before the scene loads, so the first report of a menu showing already
        // reaches menuUp.
        ui.ui().setMenuSink([this](bool up) { menuUp = up; });
        ui.ui().setBackTakenSink([this] { ++backsTaken; });
        ui.load(menuScene());
        ui.frame();
    }
    InteractiveWidget* focused() { return ui.ui().navigator().focused(); }
    SceneObject& at(const std::string& path) { return ui.object("Canvas/" + path); }
    int pokes() { return ui.object("Probe").getComponent<LifecycleProbe>()->pokes; }

    UiHarness ui;
    bool menuUp = false;
    int backsTaken = 0;
};

TEST_F(Focus, StartsOnTheFirstButtonAndShowsOnlyOnceAKeyIsUsed) {
    EXPECT_TRUE(menuUp);
    EXPECT_EQ(focused(), at("Menu/Play").getComponent<Button>());
    EXPECT_FALSE(ui.ui().navigator().highlighted());
    ui.step({0, -1});
    EXPECT_EQ(focused(), at("Menu/Play").getComponent<Button>()) << "the first step only shows";
    EXPECT_TRUE(ui.ui().navigator().highlighted());
    ui.step({0, -1});
    EXPECT_EQ(focused(), at("Menu/Volume").getComponent<Slider>())
        << "a button that cannot be pressed is passed over";
    ui.moveTo({10, 10});
    ui.moveTo({20, 10});
    EXPECT_FALSE(ui.ui().navigator().highlighted()) << "the mouse moved";
}

TEST_F(Focus, EnterPressesTheWidgetInFocusAndASliderTakesItsSteps) {
    ui.submit();
    EXPECT_EQ(pokes(), 1);
    ui.step({0, -1});
    ui.step({0, -1});
    Slider& volume = *at("Menu/Volume").getComponent<Slider>();
    // One step is worth 0.05: 0.5 becomes 0.55, and two steps back give 0.45.
    ui.step({1, 0});
    EXPECT_FLOAT_EQ(volume.value(), 0.55f);
    ui.step({-1, 0});
    ui.step({-1, 0});
    EXPECT_FLOAT_EQ(volume.value(), 0.45f);
    EXPECT_EQ(focused(), &volume) << "steps along it stay on it";
    ui.step({0, 1});
    EXPECT_EQ(focused(), at("Menu/Play").getComponent<Button>());
}

TEST_F(Focus, AWindowAboveTakesTheFocusAndItsCancelButtonTheBackKey) {
    ui.back();
    EXPECT_EQ(backsTaken, 0) << "the menu has no cancel button: the back key is the scene's";
    at("Window").setActive(true);
    ui.frame();
    EXPECT_EQ(focused(), at("Window/Ok").getComponent<Button>());
    ui.step({1, 0});
    ui.step({1, 0});
    EXPECT_EQ(focused(), at("Window/Close").getComponent<Button>());
    // Play's centre is higher than Close's, so this step would find it if the menu's widgets were
    // among the candidates.
    ui.step({0, 1});
    EXPECT_EQ(focused(), at("Window/Close").getComponent<Button>())
        << "the menu below is out of reach";
    ui.back();
    EXPECT_EQ(backsTaken, 1);
    // Exactly 100 means that Close's own click operation ran and Ok's did not.
    EXPECT_EQ(pokes(), 100);
    at("Window").setActive(false);
    ui.frame();
    EXPECT_EQ(focused(), at("Menu/Play").getComponent<Button>()) << "back to the menu";
    EXPECT_TRUE(menuUp);
    at("Menu").setActive(false);
    ui.frame();
    EXPECT_FALSE(menuUp) << "no menu shows: play";
    EXPECT_EQ(focused(), nullptr);
}

TEST_F(Focus, AWidgetThatGoesHandsTheFocusToItsNearestNeighbour) {
    ui.step({0, -1});
    ui.step({0, -1});
    ASSERT_EQ(focused(), at("Menu/Volume").getComponent<Slider>());
    // Made pressable first, Locked is the nearest, 110 away between centres against 210 for Play.
    // Otherwise Play would be both nearest and first in reading order, and the test could not tell
    // the two rules apart.
    at("Menu/Locked").getComponent<Button>()->setInteractable(true);
    at("Menu/Volume").setActive(false);
    ui.frame();
    EXPECT_EQ(focused(), at("Menu/Locked").getComponent<Button>());
}

TEST_F(Focus, TheFrameRoundTheFocusIsDrawnOnlyWhileItShows) {
    ui.ui().onLateFrame(0.0f);
    const std::size_t hidden = ui.ui().overlay().vertices.size();
    ui.step({0, -1});
    ui.ui().layout();
    // Cut into nine, the frame has 4 * 4 = 16 corner vertices; the widgets add the same number as
    // before.
    ui.ui().onLateFrame(0.0f);
    EXPECT_EQ(ui.ui().overlay().vertices.size(), hidden + 16) << "one sliced frame";
}

} // namespace
} // namespace ah::test
