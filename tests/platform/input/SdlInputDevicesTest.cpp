/*
 * Pushes hand-made SDL events into the event queue, runs engine frames, and then checks what the
 * input system reports as axes, buttons, keys, pointers, focus and mouse capture. The helpers only
 * queue events, so a test has to call h.frames() before it reads the result. Edge states such as
 * buttonDown belong to the frame just run, while a held key or stick keeps its value until another
 * event changes it. Several tests therefore spread press, release and check over separate frames.
 */
#include "platform/input/InputNames.h"
#include "platform/input/InputSystem.h"
#include "tests/support/EngineHarness.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace ah::test {
namespace {

using namespace ah::input;

// Events go through SDL's own queue, as the devices would put them there.
class SdlDevices : public ::testing::Test {
protected:
    // input is bound to what addSystem returns on h's engine, so h must stay declared before
    // input: members are initialised in declaration order.
    SdlDevices() : input(h.engine().addSystem<InputSystem>(h.engine(), InputSystemDesc{true})) {}

    // SDL copies the event into its queue, so callers may push one struct twice or change it and
    // push it again. A failed assertion here leaves only this helper; the test itself runs on.
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // Only the scancode is filled in, not the key symbol, so these tests depend on lookup by
    // physical key.
    void key(SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        push(e);
    }
    // Takes SDL's raw range, -32768 to 32767, in which positive Y points down. It shares its which
    // value with padButton, so sticks and buttons appear to come from one pad.
    void stick(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.which = 77;
        e.caxis.axis = static_cast<Uint8>(axis);
        e.caxis.value = value;
        push(e);
    }
    void padButton(SDL_GameControllerButton button, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.which = 77;
        e.cbutton.button = static_cast<Uint8>(button);
        push(e);
    }

    EngineHarness h;
    InputSystem& input;
};

TEST_F(SdlDevices, KeyboardKeysMoveJumpAndGoBack) {
    key(SDL_SCANCODE_W, true);
    key(SDL_SCANCODE_A, true);
    key(SDL_SCANCODE_SPACE, true);
    h.frames(1);
    EXPECT_FLOAT_EQ(input.axis(kVertical), 1.0f);
    EXPECT_FLOAT_EQ(input.axis(kHorizontal), -1.0f);
    EXPECT_TRUE(input.buttonDown(kJump));
    EXPECT_TRUE(input.key("w"));
    // No new event is sent for W, so the vertical axis checked below must come from state
    // remembered since the first frame.
    key(SDL_SCANCODE_SPACE, false);
    key(SDL_SCANCODE_AC_BACK, true);
    h.frames(1);
    EXPECT_TRUE(input.buttonUp(kJump));
    EXPECT_TRUE(input.keyDown(kEscape)) << "the phone's back key is the key escape";
    EXPECT_FLOAT_EQ(input.axis(kVertical), 1.0f) << "W is still held";
}

TEST_F(SdlDevices, GamepadSticksPassTheirDeadZoneAndButtonsPress) {
    stick(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    stick(SDL_CONTROLLER_AXIS_RIGHTX, -32767);
    padButton(SDL_CONTROLLER_BUTTON_A, true);
    padButton(SDL_CONTROLLER_BUTTON_BACK, true);
    h.frames(1);
    EXPECT_NEAR(input.axis(kHorizontal), 1.0f, 1e-3f);
    // No left Y event was sent, so the axis must be exactly zero, whereas the deflected one gets a
    // small tolerance for scaling.
    EXPECT_EQ(input.axis(kVertical), 0.0f);
    EXPECT_LT(input.axis(kHorizontal1), 0.0f);
    EXPECT_LT(input.touchControls().axis(kHorizontal1), 0.0f)
        << "the stick looks in the swipe scheme too";
    EXPECT_TRUE(input.buttonDown(kJump));
    EXPECT_TRUE(input.keyDown(kEscape));
    // 3000 of 32767 is about 0.09 of full travel. The checks below compare exactly with zero, so
    // the dead zone has to remove such a value, not merely shrink it.
    stick(SDL_CONTROLLER_AXIS_LEFTX, 3000);
    stick(SDL_CONTROLLER_AXIS_LEFTY, -3000); // resting a little off centre: inside the dead zone
    padButton(SDL_CONTROLLER_BUTTON_A, false);
    h.frames(1);
    EXPECT_EQ(input.axis(kHorizontal), 0.0f);
    EXPECT_EQ(input.axis(kVertical), 0.0f);
    EXPECT_TRUE(input.buttonUp(kJump));
}

TEST_F(SdlDevices, TabCatchesTheMouseForLookingInBothLayers) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.xrel = 10;
    // SDL counts y downwards, so a negative yrel is a movement up and has to come out as a
    // positive look value.
    motion.motion.yrel = -5;
    push(motion);
    h.frames(1);
    EXPECT_EQ(input.axis(kHorizontal1), 0.0f) << "a free cursor does not look";

    key(SDL_SCANCODE_TAB, true);
    // This frame lets the Tab press take effect before any motion is queued, so the movement below
    // is read with the mouse already caught.
    h.frames(1);
    push(motion);
    push(motion);
    h.frames(1);
    // Both motions of the frame add up: 2 x 10 = 20 across, times 0.04 gives 0.8, and 2 x 5 = 10
    // up gives 0.4. The touch layer scales the first by a further 20, giving 16.
    EXPECT_NEAR(input.axis(kHorizontal1), 20.0f * 0.04f, 1e-5f);
    EXPECT_NEAR(input.axis(kVertical1), 10.0f * 0.04f, 1e-5f) << "moving the mouse up looks up";
    EXPECT_NEAR(input.touchControls().axis(kHorizontal1), 20.0f * 0.04f * 20.0f, 1e-4f);
    h.frames(1);
    EXPECT_EQ(input.axis(kHorizontal1), 0.0f) << "look is this frame's movement only";

    h.engine().time().setTimeScale(0.0f); // a pause window is open
    // One frame runs at time scale zero before the motion is pushed, so the mouse has been let go
    // by the time it moves.
    h.frames(1);
    push(motion);
    h.frames(1);
    EXPECT_EQ(input.axis(kHorizontal1), 0.0f) << "paused, the mouse is let go for the windows";
}

TEST_F(SdlDevices, TheWindowClosingQuitsTheGame) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    h.frames(1);
    EXPECT_TRUE(h.engine().quitRequested());
}

TEST_F(SdlDevices, FingersBecomePointersInBottomLeftPixels) {
    // Finger positions arrive as fractions of a window, so a real window of known size is needed
    // to turn them into pixels. Machines without a display skip the test.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        GTEST_SKIP() << "no display: " << SDL_GetError();
    }
    SDL_Window* window = SDL_CreateWindow("touch", 0, 0, 400, 200, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 12345;
    finger.tfinger.windowID = SDL_GetWindowID(window);
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;
    push(finger);
    h.frames(1);
    ASSERT_EQ(input.pointers().size(), 1u);
    // SDL's finger id, 12345 here, is not passed through; the first finger down gets the small id
    // 1.
    EXPECT_EQ(input.pointers()[0].id, 1);
    EXPECT_TRUE(input.pointers()[0].pressed);
    // x is 0.25 x 400 = 100. y is flipped: (1 - 0.25) x 200 = 150.
    EXPECT_EQ(input.pointers()[0].position, Vec2(100.0f, 150.0f)) << "y counts up from the bottom";
    // Move and lift are queued for the same frame, so the pointer must report both its last delta,
    // (0.5 - 0.25) x 400 = 100 pixels, and its release. It stays listed for that one frame and is
    // gone in the next.
    finger.type = SDL_FINGERMOTION;
    finger.tfinger.x = 0.5f;
    push(finger);
    finger.type = SDL_FINGERUP;
    push(finger);
    h.frames(1);
    ASSERT_EQ(input.pointers().size(), 1u);
    EXPECT_EQ(input.pointers()[0].delta, Vec2(100.0f, 0.0f));
    EXPECT_TRUE(input.pointers()[0].released);
    h.frames(1);
    EXPECT_TRUE(input.pointers().empty());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(SdlDevices, TheGameCatchesAndFreesTheMouseAndTabFlipsItOnlyWhileRunning) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.xrel = 10;
    input.setMouseCaptured(true);
    h.frames(1);
    EXPECT_TRUE(input.mouseCaptured());
    push(motion);
    h.frames(1);
    EXPECT_GT(input.axis(kHorizontal1), 0.0f);

    // Press and release fall within one frame, so the toggle has to react to the press event
    // itself, not to the key's state at the end of the frame.
    key(SDL_SCANCODE_TAB, true);
    key(SDL_SCANCODE_TAB, false);
    h.frames(1);
    EXPECT_FALSE(input.mouseCaptured()) << "Tab frees it";
    // Tab withdraws the request as well as the capture; otherwise a later frame could catch the
    // mouse again.
    EXPECT_FALSE(input.mouseCaptureWanted());

    // The Tab is sent at time scale zero and the result read after a frame at normal scale, which
    // would expose a toggle that was stored and applied late.
    h.engine().time().setTimeScale(0.0f);
    key(SDL_SCANCODE_TAB, true);
    key(SDL_SCANCODE_TAB, false);
    h.frames(1);
    h.engine().time().setTimeScale(1.0f);
    h.frames(1);
    EXPECT_FALSE(input.mouseCaptured()) << "a Tab while paused changes nothing for later";
    input.setMouseCaptured(true);
    h.frames(1);
    EXPECT_TRUE(input.mouseCaptured());
}

TEST_F(SdlDevices, LosingTheWindowsFocusHoldsTheFocusKeyAndLetsKeysGo) {
    key(SDL_SCANCODE_W, true);
    h.frames(1);
    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    window.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No key-up for W is ever queued, so the axis can only return to zero if losing focus clears
    // the held keys.
    push(window);
    h.frames(1);
    EXPECT_FALSE(input.hasFocus());
    EXPECT_TRUE(input.keyDown(kFocusLost));
    EXPECT_EQ(input.axis(kVertical), 0.0f) << "W's release was sent to the other window";
    window.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    push(window);
    h.frames(1);
    EXPECT_TRUE(input.hasFocus());
    // Phone lifecycle changes are event types of their own, not window events, yet they must drive
    // the same focus state.
    SDL_Event app{};
    app.type = SDL_APP_WILLENTERBACKGROUND;
    push(app);
    h.frames(1);
    EXPECT_FALSE(input.hasFocus()) << "a phone app going to the background";
    app.type = SDL_APP_DIDENTERFOREGROUND;
    push(app);
    h.frames(1);
    EXPECT_TRUE(input.hasFocus());
}

TEST_F(SdlDevices, ACapturedKeyAnswersTheWaitAndReachesNothingElse) {
    input.captureKey(BindingSlot::Keyboard);
    // The pad button is queued ahead of E to show that a wait for a keyboard key passes over it
    // and does not take the first press of whatever device.
    padButton(SDL_CONTROLLER_BUTTON_Y, true);
    key(SDL_SCANCODE_E, true);
    h.frames(1);
    EXPECT_EQ(input.takeCapturedKey(), std::optional<std::string>("e"));
    EXPECT_FALSE(input.takeCapturedKey()) << "given once";
    EXPECT_FALSE(input.button(kUse)) << "the answer does not also act";
    EXPECT_TRUE(input.button(kEat)) << "the pad's Y is no keyboard key: it acts";
    // E is still held here, so the capture must keep it silent until its release, not just for the
    // frame that answered.
    h.frames(1);
    EXPECT_FALSE(input.button(kUse));
    key(SDL_SCANCODE_E, false);
    h.frames(1);
    key(SDL_SCANCODE_E, true);
    h.frames(1);
    EXPECT_TRUE(input.buttonDown(kUse)) << "let go and pressed again, E uses";

    // Escape ends the wait even though it is a keyboard key and the slot asked for is the
    // gamepad's.
    input.captureKey(BindingSlot::Gamepad);
    key(SDL_SCANCODE_ESCAPE, true);
    h.frames(1);
    EXPECT_EQ(input.takeCapturedKey(), std::optional<std::string>("escape")) << "Esc cancels";
    EXPECT_FALSE(input.keyDown(kEscape));
    EXPECT_FALSE(input.capturing());
}

TEST_F(SdlDevices, TheAThatClosesAMenuDoesNotAlsoJump) {
    input.setMenuUp(true);
    padButton(SDL_CONTROLLER_BUTTON_A, true);
    h.frames(1);
    EXPECT_TRUE(input.buttonDown(kSubmit));
    EXPECT_FALSE(input.button(kJump));
    input.setMenuUp(false); // the window it pressed closed
    // A is still down from the menu. With the menu gone it would now mean jump, so it has to stay
    // mute until it is released.
    h.frames(1);
    EXPECT_FALSE(input.button(kJump));
    EXPECT_FALSE(input.button(kSubmit));
    padButton(SDL_CONTROLLER_BUTTON_A, false);
    h.frames(1);
    padButton(SDL_CONTROLLER_BUTTON_A, true);
    h.frames(1);
    EXPECT_TRUE(input.buttonDown(kJump)) << "pressed again in play, A jumps";
}

TEST_F(SdlDevices, AHeldArrowStepsThroughAMenuAgainAndAgain) {
    // Only one key-down is sent and no repeats, so the further steps come from the input system's
    // own timer. One step at once, then at about 0.4, 0.52, 0.64, 0.76, 0.88 and 1.0 s makes six
    // or seven; the bounds leave room for frame rounding.
    key(SDL_SCANCODE_DOWN, true);
    int steps = 0;
    for (int i = 0; i < 60; ++i) { // a second of 60 frames
        h.frames(1);
        steps += input.buttonDown(kNavigateDown) ? 1 : 0;
    }
    // At once, then past 0.4 s about every 0.12 s.
    EXPECT_GE(steps, 6);
    EXPECT_LE(steps, 8);
}

} // namespace
} // namespace ah::test
