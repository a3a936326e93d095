#pragma once

#include "platform/input/DeviceState.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace ah {

class Log;

// The keyboard, mouse, touch screen and gamepads through SDL's event queue. It owns the
// event and game controller subsystems while it lives and opens gamepads as they are
// plugged in. The mouse looks around while it is caught (by the game, or by the player with
// Tab) and the game is not paused, so the pause windows can be clicked, or while the right
// button is held. Losing the keyboard to another window, or the app going to the background,
// holds the key "focus lost" until the focus comes back.
class SdlInputDevices {
public:
    explicit SdlInputDevices(Log& log);
    ~SdlInputDevices();
    SdlInputDevices(const SdlInputDevices&) = delete;
    SdlInputDevices& operator=(const SdlInputDevices&) = delete;

    // Whether SDL's event queue could be started; without it nothing arrives.
    bool ready() const { return ready_; }
    // Reads every waiting event. `lookAllowed` is false while the game is paused. Returns
    // true when the window or the system asks the game to quit.
    bool pump(bool lookAllowed);
    // One event, as pump() reads it.
    void handle(const SDL_Event& event);

    const DeviceState& state();
    void setCaught(bool caught);
    bool caught() const { return caught_; }
    bool looking() const { return looking_; }
    // A screen that is touched directly (not a touch pad) is connected.
    bool touchScreen() const;
    // After the frame took this frame's presses, releases and movement.
    void consumeEdges();

private:
    struct ControllerCloser {
        void operator()(_SDL_GameController* controller) const;
    };
    struct Gamepad {
        std::unique_ptr<_SDL_GameController, ControllerCloser> controller;
        GamepadSticks sticks;
        std::vector<std::string> held;
    };
    struct Finger {
        std::int64_t sdlId = 0;
        Pointer pointer;
        bool lifted = false;
    };

    void setLook(bool look);
    void loseFocus();
    void gainFocus();
    void updateLook();
    void gamepadButton(int instance, const std::string& name, bool down);
    int freeFingerId() const;

    Log& log_;
    bool ready_ = false;
    bool quit_ = false;
    DeviceState state_;
    std::map<int, Gamepad> gamepads_;
    std::vector<Finger> fingers_;
    Pointer mouse_;
    bool mouseInside_ = false;
    bool focused_ = true;
    bool caught_ = false;    // Tab caught the mouse for looking
    bool rightHeld_ = false; // looking while the right button is held
    bool lookAllowed_ = true;
    bool looking_ = false;
    bool relativeFailed_ = false;
};

} // namespace ah
