#include "platform/input/InputSystem.h"

#include "platform/input/InputNames.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

using namespace ah::input;

// Builds a new engine with one input system for each test. The member order matters: h is declared
// first because the initializer of input already uses its engine, and the reference is good for as
// long as h lives.
class InputSystemTest : public ::testing::Test {
protected:
    InputSystemTest()
        : input(h.engine().addSystem<InputSystem>(h.engine(), InputSystemDesc{false})) {}
    EngineHarness h;
    InputSystem& input;
};

TEST_F(InputSystemTest, AButtonGoesDownIsHeldAndGoesUpAcrossFrames) {
    struct Expect {
        bool held, down, up;
    };
    std::vector<Expect> seen;
    // Samples the three answers after a frame. The calls sit on both sides of press and release so
    // that the edges can be placed to the exact frame.
    auto look = [&] {
        seen.push_back({input.button(kJump), input.buttonDown(kJump), input.buttonUp(kJump)});
    };
    h.frames(1);
    look();
    input.script().press(kJump);
    h.frames(1);
    look();
    h.frames(1);
    look();
    input.script().release(kJump);
    h.frames(1);
    look();
    h.frames(1);
    look();
    // Rows are frames, columns held, down and up. The press shows as down for one frame while held
    // stays true, and the release shows as up for one frame with held already false.
    const Expect expected[] = {{false, false, false},
                               {true, true, false},
                               {true, false, false},
                               {false, false, true},
                               {false, false, false}};
    ASSERT_EQ(seen.size(), std::size(expected));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].held, expected[i].held) << "frame " << i;
        EXPECT_EQ(seen[i].down, expected[i].down) << "frame " << i;
        EXPECT_EQ(seen[i].up, expected[i].up) << "frame " << i;
    }
}

// Press and release both fall between two frames. Sampling held alone would miss the tap, so the
// edges are kept: down and up are both true in that frame, while held is already false.
TEST_F(InputSystemTest, ATapShorterThanAFrameIsSeenGoingDownAndUp) {
    input.script().tap(kJump);
    input.script().tapKey(kEscape);
    h.frames(1);
    EXPECT_TRUE(input.buttonDown(kJump));
    EXPECT_TRUE(input.buttonUp(kJump));
    EXPECT_FALSE(input.button(kJump));
    EXPECT_TRUE(input.keyDown(kEscape));
    EXPECT_FALSE(input.key(kEscape));
    h.frames(1);
    EXPECT_FALSE(input.buttonDown(kJump));
    EXPECT_FALSE(input.keyDown(kEscape));
}

// Axes are combined by size, not by sum: 0.3 and -0.8 give -0.8. A button is held while at least
// one source holds it, so releasing it on screen gives no up edge until the script lets go too.
TEST_F(InputSystemTest, SourcesCombineTheLargestAxisAndAnyHeldButton) {
    input.script().setAxis(kHorizontal, 0.3f);
    input.onScreenControls().setAxis(kHorizontal, -0.8f);
    input.script().press(kRun);
    input.onScreenControls().press(kRun);
    h.frames(1);
    EXPECT_FLOAT_EQ(input.axis(kHorizontal), -0.8f);
    EXPECT_TRUE(input.buttonDown(kRun));
    input.onScreenControls().release(kRun);
    h.frames(1);
    EXPECT_TRUE(input.button(kRun)) << "the script still holds it";
    EXPECT_FALSE(input.buttonUp(kRun));
    input.script().release(kRun);
    h.frames(1);
    EXPECT_TRUE(input.buttonUp(kRun));
    EXPECT_FLOAT_EQ(input.axis(kHorizontal), -0.8f) << "axes hold until changed";
}

// Stands in for the interface: it polls after the input system and presses an on-screen
// button, or reads input in the middle of the frame and presses another.
class LateWriter final : public EngineSystem {
public:
    explicit LateWriter(InputSystem& input) : input_(input) {}
    // The flag is cleared as it is used, so one request from the test gives one press.
    void onPollEvents() override {
        if (pressDuringPoll) {
            input_.onScreenControls().press(kUse);
            pressDuringPoll = false;
        }
    }
    void onFrame(float) override {
        // Use is read before the press below and eat after it. The second read shows that a press
        // made in mid-frame does not change the answers of that same frame.
        downInFrame = input_.buttonDown(kUse);
        if (pressAfterReading) {
            input_.onScreenControls().press(kEat);
            pressAfterReading = false;
        }
        eatDownInFrame = input_.buttonDown(kEat);
    }
    bool pressDuringPoll = false;
    bool pressAfterReading = false;
    bool downInFrame = false;
    bool eatDownInFrame = false;

private:
    InputSystem& input_;
};

// Three frames: use pressed during the poll is seen at once; eat pressed after a read is not seen
// in its own frame; one frame later it is. Without this rule two systems could get different
// answers within one frame.
TEST_F(InputSystemTest, APressWhileTheSystemsPollCountsInThisFrameAndOneAfterInTheNext) {
    auto& widgets = h.engine().addSystem<LateWriter>(input);
    widgets.pressDuringPoll = true;
    h.frames(1);
    EXPECT_TRUE(widgets.downInFrame) << "an on-screen press in the poll is seen in its frame";
    widgets.pressAfterReading = true;
    h.frames(1);
    EXPECT_FALSE(widgets.eatDownInFrame) << "the frame's picture was already taken";
    EXPECT_FALSE(input.buttonDown(kEat));
    h.frames(1);
    EXPECT_TRUE(widgets.eatDownInFrame);
}

TEST_F(InputSystemTest, ScriptedPointersMovePressAndLift) {
    input.script().setPointer(3, {100.0f, 50.0f}, true);
    h.frames(1);
    ASSERT_EQ(input.pointers().size(), 1u);
    // A copy, because the list is rebuilt by later frames.
    Pointer p = input.pointers()[0];
    EXPECT_EQ(p.id, 3);
    EXPECT_TRUE(p.down && p.pressed && !p.released);
    input.script().setPointer(3, {130.0f, 40.0f}, true);
    input.script().setPointer(3, {140.0f, 45.0f}, true);
    h.frames(1);
    p = input.pointers()[0];
    EXPECT_EQ(p.position, Vec2(140.0f, 45.0f));
    // The finger goes from (100, 50) by way of (130, 40) to (140, 45), so the delta is (30, -10)
    // plus (10, 5), which is (40, -5).
    EXPECT_EQ(p.delta, Vec2(40.0f, -5.0f)) << "movements within a frame add up";
    EXPECT_FALSE(p.pressed);
    input.script().liftPointer(3);
    h.frames(1);
    ASSERT_EQ(input.pointers().size(), 1u) << "a lifted finger is listed once more";
    EXPECT_TRUE(input.pointers()[0].released);
    EXPECT_FALSE(input.pointers()[0].down);
    // The entry with the released flag is the game's one chance to see the finger go; a frame
    // later the list is empty.
    h.frames(1);
    EXPECT_TRUE(input.pointers().empty());
}

TEST_F(InputSystemTest, TheTouchControlLayerStartsEveryFrameAtRest) {
    input.script().setTouchAxis(kHorizontal1, 12.0f);
    h.frames(1);
    EXPECT_FLOAT_EQ(input.touchControls().axis(kHorizontal1), 12.0f);
    // Written straight into the layer, not through the script, and not repeated. It must be gone
    // after the next frame, or one swipe would keep turning the view.
    input.touchControls().setAxis(kVertical1, 5.0f); // a swipe pad's delta for this frame
    input.script().setTouchAxis(kHorizontal1, 0.0f);
    h.frames(1);
    EXPECT_EQ(input.touchControls().axis(kHorizontal1), 0.0f);
    EXPECT_EQ(input.touchControls().axis(kVertical1), 0.0f);
}

TEST_F(InputSystemTest, NotANumberNeverReachesTheGame) {
    // A NaN fails every ordered comparison, so it could slip through a choice of the larger value.
    // The system has to turn it into 0 before the game reads it.
    input.script().setAxis(kVertical, std::nanf(""));
    h.frames(1);
    EXPECT_EQ(input.axis(kVertical), 0.0f);
}

// Polls after the input, as the interface does, and takes every press of the back key.
class BackTaker final : public EngineSystem {
public:
    explicit BackTaker(InputSystem& input) : input_(input) {}
    void onPollEvents() override {
        // The interface asks through interfaceKey(), which still sees a key that was taken, and
        // then hides that key from the game with takeKey().
        if (on && input_.interfaceKey(kEscape).down) {
            ++taken;
            input_.takeKey(kEscape);
        }
    }
    // Lets a test switch the taking off and hand the key back to the game.
    bool on = true;
    int taken = 0;

private:
    InputSystem& input_;
};

// Taking a key lasts until its release and covers the release itself: no down, no held and no up
// reach the game. Otherwise the game would see a key come up that it had not seen go down.
TEST_F(InputSystemTest, AKeyTheInterfaceTookIsHiddenFromTheGameUntilLetGo) {
    auto& taker = h.engine().addSystem<BackTaker>(input);
    input.script().pressKey(kEscape);
    h.frames(1);
    EXPECT_EQ(taker.taken, 1);
    EXPECT_FALSE(input.keyDown(kEscape));
    EXPECT_FALSE(input.key(kEscape));
    h.frames(1);
    EXPECT_FALSE(input.key(kEscape)) << "still held, still the interface's";
    EXPECT_TRUE(input.interfaceKey(kEscape).held);
    input.script().releaseKey(kEscape);
    h.frames(1);
    EXPECT_FALSE(input.keyUp(kEscape));
    taker.on = false;
    input.script().pressKey(kEscape);
    h.frames(1);
    EXPECT_TRUE(input.keyDown(kEscape)) << "the next press is the game's again";
}

// The kind of device changes on use and stays when nothing happens, even after the finger has
// gone. Key names decide between keyboard and pad, so the gamepad prefix matters here.
TEST_F(InputSystemTest, TheLastDeviceUsedFollowsFingersKeysTheMouseAndPads) {
    EXPECT_EQ(input.lastUsed(), InputKind::None);
    input.script().setPointer(3, {100.0f, 100.0f}, true);
    h.frames(1);
    EXPECT_EQ(input.lastUsed(), InputKind::Touch);
    input.script().liftPointer(3);
    h.frames(2);
    EXPECT_EQ(input.lastUsed(), InputKind::Touch) << "nothing else was used since";
    input.script().tapKey("w");
    h.frames(1);
    EXPECT_EQ(input.lastUsed(), InputKind::KeyboardMouse);
    input.script().tapKey("gamepad a");
    h.frames(1);
    EXPECT_EQ(input.lastUsed(), InputKind::Gamepad);
    // The first position gives the mouse a starting point; the second, 20 units further on, is the
    // movement that the check is about.
    input.script().setPointer(Pointer::kMouse, {10.0f, 10.0f}, false);
    h.frames(1);
    input.script().setPointer(Pointer::kMouse, {30.0f, 10.0f}, false);
    h.frames(1);
    EXPECT_EQ(input.lastUsed(), InputKind::KeyboardMouse) << "the mouse moved";
}

// Lost focus is modelled as a key that is held for as long as the window is out of focus, so
// scripts can produce it like other keys. It must not count as keyboard use, which is why
// lastUsed() stays None.
TEST_F(InputSystemTest, FocusIsLostWhileTheFocusKeyIsHeld) {
    h.frames(1);
    EXPECT_TRUE(input.hasFocus());
    input.script().pressKey(kFocusLost);
    h.frames(1);
    EXPECT_FALSE(input.hasFocus());
    EXPECT_TRUE(input.keyDown(kFocusLost)) << "the frame the focus goes";
    EXPECT_EQ(input.lastUsed(), InputKind::None) << "losing focus is no use of a device";
    input.script().releaseKey(kFocusLost);
    h.frames(1);
    EXPECT_TRUE(input.hasFocus());
}

TEST_F(InputSystemTest, TheMouseLooksWhileWantedNotPausedAndFocusedAndNotAfterALoad) {
    h.frames(1);
    EXPECT_FALSE(input.mouseCaptured());
    input.setMouseCaptured(true);
    h.frames(1);
    EXPECT_TRUE(input.mouseCaptured());
    h.engine().time().setTimeScale(0.0f);
    // Read right after the time scale changes, with no frame in between: the pause is looked up at
    // the moment of asking. The wish itself survives, so the mouse is caught again once time runs.
    // A loaded scene, by contrast, drops the wish.
    EXPECT_FALSE(input.mouseCaptured()) << "paused, the windows need the cursor";
    EXPECT_TRUE(input.mouseCaptureWanted());
    h.engine().time().setTimeScale(1.0f);
    input.script().pressKey(kFocusLost);
    h.frames(1);
    EXPECT_FALSE(input.mouseCaptured());
    input.script().releaseKey(kFocusLost);
    h.frames(1);
    EXPECT_TRUE(input.mouseCaptured());
    h.loadScene("next", R"({"objects": []})");
    EXPECT_FALSE(input.mouseCaptureWanted()) << "a new scene starts with the mouse free";
}

TEST_F(InputSystemTest, AScriptedKeyAnswersAWaitForAKeyAndGoesNoFurther) {
    // Waits for a key that fits the slot. R does not fit, so it goes on to the game and the wait
    // continues; the pad's Y ends the wait and is hidden, so choosing a button does not also
    // trigger its action.
    input.captureKey(BindingSlot::Gamepad);
    input.script().tapKey("r");
    h.frames(1);
    EXPECT_TRUE(input.capturing()) << "a keyboard key is no gamepad button";
    EXPECT_TRUE(input.keyDown("r"));
    input.script().tapKey("gamepad y");
    h.frames(1);
    EXPECT_EQ(input.takeCapturedKey(), std::optional<std::string>("gamepad y"));
    EXPECT_FALSE(input.keyDown("gamepad y"));
}

} // namespace
} // namespace ah::test
