/*
 * Hand-built DeviceState values go through bindings::mapDevices, and the tests read what it writes
 * into its two outputs: an InputSource with axes, buttons and keys, and an AxisValues map for the
 * touch controls' look. The bindings passed in decide which key drives which action, and the bool
 * says whether a menu is up, which changes what the same keys mean. Several tests map twice into
 * the same outputs, so they also rely on the second call replacing the first call's results
 * instead of adding to them.
 */
#include "platform/input/DeviceMapping.h"

#include "platform/input/InputBindings.h"
#include "platform/input/InputNames.h"

#include <gtest/gtest.h>

namespace ah {
namespace {

using namespace ah::input;

// Shared by the tests that don't rebind. It is const because a binding changed here would leak
// into the tests that run later in the same process.
const InputBindings kDefaults;

// One row of the movement table: the keys held and the raw left stick tilt go in, the two movement
// axes come out.
struct AxisCase {
    const char* what;
    std::vector<std::string> held;
    Vec2 leftStick;
    float horizontal;
    float vertical;
    // GoogleTest finds this by argument-dependent lookup and prints the row's name on a failure
    // instead of the struct's raw bytes.
    friend void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.what; }
};

class MovementAxes : public ::testing::TestWithParam<AxisCase> {};

TEST_P(MovementAxes, ComeFromKeysAndTheLeftStick) {
    const AxisCase& c = GetParam();
    DeviceState devices;
    for (const std::string& key : c.held) {
        devices.keys[key].press();
    }
    // The pair is left stick, then right stick. The right one rests at zero so that look input
    // cannot blur the check on the touch map below.
    devices.gamepads.push_back({c.leftStick, Vec2(0.0f)});
    InputSource out;
    AxisValues touch;
    bindings::mapDevices(devices, kDefaults, false, out, touch);
    EXPECT_NEAR(out.axis(kHorizontal), c.horizontal, 1e-5f);
    EXPECT_NEAR(out.axis(kVertical), c.vertical, 1e-5f);
    EXPECT_TRUE(touch.empty()) << "movement never reaches the touch controls' look";
}

INSTANTIATE_TEST_SUITE_P(
    Table, MovementAxes,
    ::testing::Values(
        AxisCase{"nothing", {}, {0.0f, 0.0f}, 0.0f, 0.0f},
        AxisCase{"W forward", {"w"}, {0.0f, 0.0f}, 0.0f, 1.0f},
        AxisCase{"S back", {"s"}, {0.0f, 0.0f}, 0.0f, -1.0f},
        AxisCase{"A left", {"a"}, {0.0f, 0.0f}, -1.0f, 0.0f},
        AxisCase{"D right, arrow up", {"d", "up"}, {0.0f, 0.0f}, 1.0f, 1.0f},
        AxisCase{"left and right cancel", {"a", "right"}, {0.0f, 0.0f}, 0.0f, 0.0f},
        AxisCase{"d-pad", {"gamepad dpleft", "gamepad dpdown"}, {0.0f, 0.0f}, -1.0f, -1.0f},
        AxisCase{"stick inside the dead zone", {}, {0.15f, -0.1f}, 0.0f, 0.0f},
        AxisCase{"stick at the dead zone's edge", {}, {0.2f, 0.0f}, 0.0f, 0.0f},
        AxisCase{"stick past the dead zone, rescaled", {}, {0.6f, 0.0f}, 0.5f, 0.0f},
        AxisCase{"stick at full tilt", {}, {0.0f, 1.0f}, 0.0f, 1.0f},
        AxisCase{"stick diagonal keeps its direction", {}, {0.6f, 0.8f}, 0.6f, 0.8f},
        AxisCase{"the larger of key and stick wins", {"a"}, {0.6f, 0.0f}, -1.0f, 0.0f},
        AxisCase{"a small key-free tilt", {}, {-0.28f, 0.0f}, -0.1f, 0.0f}));

TEST(DeviceMapping, DeadZoneIsRadial) {
    // Each component alone is inside the zone; together the stick is tilted past it.
    const Vec2 v = bindings::applyDeadZone({0.17f, 0.17f});
    // The length of (0.17, 0.17) is about 0.24, just past 0.2, while (0.1, 0.1) below is about
    // 0.14 and falls to exactly zero. A tilt of 1.2, beyond the stick's unit range, is cut to
    // length 1.
    EXPECT_GT(glm::length(v), 0.0f);
    EXPECT_NEAR(v.x, v.y, 1e-6f);
    EXPECT_EQ(bindings::applyDeadZone({0.1f, 0.1f}), Vec2(0.0f));
    EXPECT_NEAR(glm::length(bindings::applyDeadZone({1.2f, 0.0f})), 1.0f, 1e-6f);
}

// Mouse motion counts in pixels and is scaled once for the look axes. The touch map gets the same
// turn times 20, because its reader divides by 20; changing one factor alone would make the two
// layers turn at different speeds.
TEST(DeviceMapping, MouseLookFeedsBothLookLayersAlike) {
    DeviceState devices;
    devices.mouseLook = true;
    devices.lookMotion = {25.0f, -10.0f};
    InputSource out;
    AxisValues touch;
    bindings::mapDevices(devices, kDefaults, false, out, touch);
    EXPECT_NEAR(out.axis(kHorizontal1), 25.0f * bindings::kMouseLookPerPixel, 1e-6f);
    EXPECT_NEAR(out.axis(kVertical1), -10.0f * bindings::kMouseLookPerPixel, 1e-6f);
    // The swipe scheme divides by 20: the same mouse movement turns the same amount.
    EXPECT_NEAR(touch.at(std::string(kHorizontal1)) / 20.0f, out.axis(kHorizontal1), 1e-6f);
    EXPECT_NEAR(touch.at(std::string(kVertical1)) / 20.0f, out.axis(kVertical1), 1e-6f);
    // At the default sensitivity of 4.9 a pixel turns about a fifth of a degree.
    EXPECT_NEAR(4.9f * bindings::kMouseLookPerPixel, 0.2f, 0.01f);
}

TEST(DeviceMapping, TheRightStickLooksInBothLayersPastItsDeadZone) {
    DeviceState devices;
    devices.gamepads.push_back({Vec2(0.0f), {1.0f, 0.1f}});
    InputSource out;
    AxisValues touch;
    bindings::mapDevices(devices, kDefaults, false, out, touch);
    // Built from the mapper's own helper and constant, so this checks how they are combined. The
    // dead zone's own numbers are checked in DeadZoneIsRadial.
    const Vec2 expected = bindings::applyDeadZone({1.0f, 0.1f}) * bindings::kStickLook;
    EXPECT_NEAR(out.axis(kHorizontal1), expected.x, 1e-6f);
    EXPECT_NEAR(out.axis(kVertical1), expected.y, 1e-6f);
    EXPECT_NEAR(touch.at(std::string(kHorizontal1)), expected.x * 20.0f, 1e-5f);

    // A tilt of about 0.14 lies inside the dead zone. The touch map must then be empty, not hold
    // zeros, and the values left by the first call must be gone.
    devices.gamepads[0].right = {0.1f, -0.1f};
    bindings::mapDevices(devices, kDefaults, false, out, touch);
    EXPECT_EQ(out.axis(kHorizontal1), 0.0f);
    EXPECT_TRUE(touch.empty());
}

// A physical key or pad button by name, and the virtual button it should press.
struct ButtonCase {
    const char* key;
    std::string_view button;
};

TEST(DeviceMapping, KeysAndGamepadButtonsPressTheVirtualButtons) {
    const ButtonCase cases[] = {{"space", kJump},     {"gamepad a", kJump},
                                {"e", kUse},          {"gamepad x", kUse},
                                {"left shift", kRun}, {"gamepad leftshoulder", kRun},
                                {"f", kThrow},        {"gamepad rightshoulder", kThrow},
                                {"q", kEat},          {"gamepad y", kEat},
                                {"h", kHide},         {"gamepad b", kHide},
                                {"p", kPause},        {"gamepad start", kPause}};
    for (const ButtonCase& c : cases) {
        // Fresh state for each row, so the size check below counts what this one key pressed and
        // nothing left from the row before.
        DeviceState devices;
        devices.keys[c.key].press();
        InputSource out;
        AxisValues touch;
        bindings::mapDevices(devices, kDefaults, false, out, touch);
        ASSERT_EQ(out.buttons().count(std::string(c.button)), 1u) << c.key;
        // Buttons are looked up by std::string because at() takes the map's own key type, while
        // the constants are string views.
        const SourceButton b = out.buttons().at(std::string(c.button));
        EXPECT_TRUE(b.held && b.wentDown) << c.key;
        EXPECT_EQ(out.buttons().size(), 1u) << c.key << " presses only " << c.button;
    }
}

// These three land in the source's keys, not in its buttons, so code that listens for the back key
// has one name to ask for.
TEST(DeviceMapping, EscBackKeyAndGamepadBackAreAllTheKeyEscape) {
    for (const char* key : {"escape", "ac back", "gamepad back"}) {
        DeviceState devices;
        devices.keys[key].press();
        InputSource out;
        AxisValues touch;
        bindings::mapDevices(devices, kDefaults, false, out, touch);
        ASSERT_EQ(out.keys().count(std::string(kEscape)), 1u) << key;
        EXPECT_TRUE(out.keys().at(std::string(kEscape)).wentDown) << key;
    }
}

// The mouse button stays down across both calls and mouseLook alone changes, so the difference in
// the result can come from nothing else.
TEST(DeviceMapping, TheLeftButtonThrowsOnlyWhileTheMouseLooks) {
    DeviceState devices;
    devices.keys["mouse left"].press();
    InputSource out;
    AxisValues touch;
    bindings::mapDevices(devices, kDefaults, false, out, touch);
    EXPECT_EQ(out.buttons().count(std::string(kThrow)), 0u) << "a free cursor clicks the interface";
    devices.mouseLook = true;
    bindings::mapDevices(devices, kDefaults, false, out, touch);
    EXPECT_TRUE(out.buttons().at(std::string(kThrow)).held);
}

TEST(DeviceMapping, ChosenKeysDriveTheirActionsAndTheOldOnesNoLonger) {
    InputBindings chosen;
    // ASSERT, not EXPECT: if a bind were refused, the checks below would be testing the default
    // keys.
    ASSERT_TRUE(chosen.bind(kJump, BindingSlot::Keyboard, "j"));
    ASSERT_TRUE(chosen.bind(InputBindings::kMoveForward, BindingSlot::Keyboard, "z"));
    ASSERT_TRUE(chosen.bind(kUse, BindingSlot::Gamepad, "gamepad rightstick"));
    DeviceState devices;
    // New and old keys are held together here, which shows that the chosen ones work. The second
    // half holds just the given-up keys, which shows that the old ones are dead.
    for (const char* key : {"j", "z", "gamepad rightstick", "space", "w"}) {
        devices.keys[key].press();
    }
    InputSource out;
    AxisValues touch;
    bindings::mapDevices(devices, chosen, false, out, touch);
    EXPECT_TRUE(out.buttons().at(std::string(kJump)).held);
    EXPECT_TRUE(out.buttons().at(std::string(kUse)).held);
    EXPECT_FLOAT_EQ(out.axis(kVertical), 1.0f);

    devices.keys.clear();
    devices.keys["space"].press();
    devices.keys["w"].press();
    devices.keys["gamepad x"].press();
    bindings::mapDevices(devices, chosen, false, out, touch);
    EXPECT_EQ(out.buttons().count(std::string(kJump)), 0u) << "Space was given up for J";
    EXPECT_EQ(out.buttons().count(std::string(kUse)), 0u);
    EXPECT_EQ(out.axis(kVertical), 0.0f);
    // W is still held and still does nothing, so the 1.0 comes from the arrow. Binding a movement
    // key replaces the letter, not the arrow beside it.
    devices.keys["up"].press();
    bindings::mapDevices(devices, chosen, false, out, touch);
    EXPECT_FLOAT_EQ(out.axis(kVertical), 1.0f) << "the arrows stay beside the chosen key";
}

// One row of the menu table. The expected steps are compared as an ordered list, so a row with two
// of them would have to follow the order of the loop in the test: up, down, left, right.
struct StepCase {
    const char* what;
    std::vector<std::string> held;
    Vec2 leftStick;
    std::vector<std::string_view> steps;
    friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.what; }
};

class MenuSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(MenuSteps, ComeFromArrowsTheDpadAndTheLeftStick) {
    const StepCase& c = GetParam();
    DeviceState devices;
    for (const std::string& key : c.held) {
        devices.keys[key].press();
    }
    devices.gamepads.push_back({c.leftStick, Vec2(0.0f)});
    InputSource out;
    AxisValues touch;
    // The true means a menu is up, so navigation buttons are expected from the same devices that
    // move the player in play.
    bindings::mapDevices(devices, kDefaults, true, out, touch);
    std::vector<std::string_view> held;
    for (std::string_view step : {kNavigateUp, kNavigateDown, kNavigateLeft, kNavigateRight}) {
        // find() takes the string view directly, without building a string. A direction may be
        // absent from the map altogether, which counts as not held.
        auto it = out.buttons().find(step);
        if (it != out.buttons().end() && it->second.held) {
            held.push_back(step);
        }
    }
    EXPECT_EQ(held, c.steps);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MenuSteps,
    ::testing::Values(StepCase{"nothing", {}, {0.0f, 0.0f}, {}},
                      StepCase{"arrow up", {"up"}, {0.0f, 0.0f}, {kNavigateUp}},
                      StepCase{"d-pad left", {"gamepad dpleft"}, {0.0f, 0.0f}, {kNavigateLeft}},
                      StepCase{"W moves but does not step", {"w"}, {0.0f, 0.0f}, {}},
                      StepCase{"stick down", {}, {0.1f, -0.9f}, {kNavigateDown}},
                      StepCase{"stick right", {}, {0.8f, 0.3f}, {kNavigateRight}},
                      StepCase{"stick diagonal steps one way", {}, {0.7f, 0.69f}, {kNavigateRight}},
                      StepCase{"stick barely tilted", {}, {0.4f, 0.0f}, {}}));

// One device state is mapped twice and differs just in the menu flag. In play A jumps and B hides;
// in a menu they become submit and the back key, and the play buttons must vanish, or closing a
// menu with B would also hide the player.
TEST(DeviceMapping, WhileAMenuIsUpThePadsAAndBPressAndGoBack) {
    DeviceState devices;
    devices.keys["gamepad a"].press();
    devices.keys["gamepad b"].press();
    InputSource out;
    AxisValues touch;
    bindings::mapDevices(devices, kDefaults, false, out, touch);
    EXPECT_TRUE(out.buttons().at(std::string(kJump)).wentDown);
    EXPECT_TRUE(out.buttons().at(std::string(kHide)).wentDown);
    EXPECT_EQ(out.buttons().count(std::string(kSubmit)), 0u);
    EXPECT_EQ(out.keys().count(std::string(kEscape)), 0u);

    bindings::mapDevices(devices, kDefaults, true, out, touch);
    EXPECT_EQ(out.buttons().count(std::string(kJump)), 0u) << "A presses, it does not jump";
    EXPECT_EQ(out.buttons().count(std::string(kHide)), 0u);
    EXPECT_TRUE(out.buttons().at(std::string(kSubmit)).wentDown);
    EXPECT_TRUE(out.keys().at(std::string(kEscape)).wentDown) << "B is the back key";
}

// Submit from Enter does not depend on the menu flag, unlike submit from the pad's A.
TEST(DeviceMapping, EnterPressesTheButtonInFocusInPlayAndInMenus) {
    for (const bool menu : {false, true}) {
        DeviceState devices;
        devices.keys["return"].press();
        InputSource out;
        AxisValues touch;
        bindings::mapDevices(devices, kDefaults, menu, out, touch);
        EXPECT_TRUE(out.buttons().at(std::string(kSubmit)).wentDown) << menu;
    }
}

} // namespace
} // namespace ah
