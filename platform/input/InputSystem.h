#pragma once

#include "platform/engine/EngineSystem.h"
#include "platform/input/DeviceState.h"
#include "platform/input/InputBindings.h"
#include "platform/input/InputFrame.h"
#include "platform/input/InputNames.h"
#include "platform/input/InputReplay.h"
#include "platform/input/InputSource.h"
#include "platform/input/MenuRepeat.h"
#include "platform/input/Pointer.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/TouchControlLayer.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ah {

class Engine;
class InputRecorder;
class SdlInputDevices;

// Which kind of device the player used last.
enum class InputKind { None, Touch, KeyboardMouse, Gamepad };

struct InputSystemDesc {
    // Read the keyboard, mouse, touch screen and gamepads. Headless runs have no devices,
    // only the scripted source (and a replay).
    bool readDevices = true;
};

// The game's input: it reads the devices first thing in every frame (and passes a quit
// request from the window to the engine), and gives the game one picture of the frame's
// input made of the devices, the on-screen controls and the script. The picture is taken
// once every system has polled (onEventsPolled), so what the bot and the interface's
// on-screen controls write while polling counts in the same frame; it holds for the rest of
// the frame, and a write after it joins the next. Pointers are taken when the devices are
// read.
class InputSystem final : public EngineSystem {
public:
    explicit InputSystem(Engine& engine, InputSystemDesc desc = {});
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The virtual-axis layer: "Horizontal", "Vertical", "Horizontal1", "Vertical1", ...
    float axis(std::string_view name);
    bool button(std::string_view name);
    bool buttonDown(std::string_view name);
    bool buttonUp(std::string_view name);
    // Keys by name: "escape" (also the phone's and a gamepad's back button), "w", "space", ...
    // A key the interface took (takeKey) reads as not pressed until it is let go.
    bool key(std::string_view name);
    bool keyDown(std::string_view name);
    bool keyUp(std::string_view name);

    // The keys the player chose for the game's actions; they apply from the next frame.
    InputBindings& bindings() { return bindings_; }
    const InputBindings& bindings() const { return bindings_; }
    // Waits for the next key of that device (Esc gives "escape", whichever the device); the
    // key is the player's answer and reaches nothing else. A new call replaces the wait.
    void captureKey(BindingSlot slot);
    void cancelCapture() { capture_.reset(); }
    bool capturing() const { return capture_.has_value(); }
    // The key the wait ended with, once; none while waiting or when nothing was asked.
    std::optional<std::string> takeCapturedKey();

    // A menu is up: the gamepad's A presses the button in focus and B is the back key. The
    // keys held when this changes do nothing more until let go, so the A that closed a
    // window does not also jump.
    void setMenuUp(bool up);
    bool menuUp() const { return menuUp_; }

    // The mouse looks around (the window holds it, there is no cursor) while the game wants
    // it to and is not paused, or while the right button is held. Tab flips the wish while
    // the game runs. Loading a scene lets the mouse go.
    void setMouseCaptured(bool captured);
    bool mouseCaptureWanted() const { return mouseWanted_; }
    // Whether the mouse is looking now.
    bool mouseCaptured() const;

    // The window has the keyboard (the app is in front, on a phone): no "focus lost" key.
    bool hasFocus() { return !key(input::kFocusLost); }
    // The device the player touched last, from this frame's picture.
    InputKind lastUsed() const { return lastUsed_; }
    // The device has a touch screen (a phone, or a desktop with one).
    bool touchScreen() const;
    // The mouse and every finger on the screen, for the interface.
    const std::vector<Pointer>& pointers() const { return pointers_; }

    // The on-screen touch controls' layer; cleared at the start of every frame, then the
    // mouse and the right stick add their look to it before the widgets write theirs.
    TouchControlLayer& touchControls() { return touch_; }
    // Where the on-screen joystick and buttons publish virtual axes and buttons.
    InputSource& onScreenControls() { return controls_; }
    // Input for tests and the bot.
    ScriptedInput& script() { return script_; }

    // --record: every frame from now on is written to `path`. Returns an error text.
    std::string startRecording(const std::filesystem::path& path);
    // --replay: from the next frame on the game sees the recording's frames instead of the
    // devices and sources; after the last one the engine is asked to quit.
    void startReplay(InputReplay replay);
    bool replaying() const { return replay_.has_value(); }
    // The next replayed frame's time, for the frame loop to run at; none when not replaying.
    std::optional<float> replayFrameTime() const;

    // This frame's picture; while the systems poll, still the last frame's.
    const InputFrame& frame();
    // A button as the interface sees it while it polls, before the frame's picture: from
    // the devices and the script (the on-screen controls are the interface's own), or from
    // the replay.
    ButtonState interfaceButton(std::string_view name) const;
    // A key as the interface sees it, likewise; keys it took included.
    ButtonState interfaceKey(std::string_view name) const;
    // The interface acted on this press (the back key of a menu): the game's own reads do
    // not see the key until it is let go.
    void takeKey(std::string_view name);

    void onPollEvents() override;
    void onEventsPolled() override;
    void onFrameEnd() override;
    void onSceneUnloading() override { setMouseCaptured(false); }

private:
    void takePicture();
    // The devices' keys less those that must do nothing now (a captured key, or one held
    // when a menu came or went), until they are let go.
    DeviceState filteredDevices();
    // The key among these that ends the wait for one (it is then the captured key).
    std::optional<std::string> answerToCapture(const SourceButtons& keys);
    ButtonState gameKey(std::string_view name);
    void noteLastUsed();

    Engine& engine_;
    InputBindings bindings_;
    MenuRepeat menuRepeat_;
    bool menuUp_ = false;
    bool mouseWanted_ = false;
    std::optional<BindingSlot> capture_;
    std::optional<std::string> captured_;
    // Device keys that do nothing until they are let go.
    std::set<std::string, std::less<>> ignored_;
    // Keys the interface took, hidden from the game's reads until let go.
    std::set<std::string, std::less<>> taken_;
    InputKind lastUsed_ = InputKind::None;
    std::unique_ptr<SdlInputDevices> devices_;
    std::unique_ptr<InputRecorder> recorder_;
    std::optional<InputReplay> replay_;
    InputSource fromDevices_;
    InputSource controls_;
    ScriptedInput script_;
    TouchControlLayer touch_;
    // What this system put on the touch layer itself (mouse and stick look, script); the
    // on-screen widgets add theirs later and do so again from replayed pointers.
    AxisValues ownTouch_;
    std::vector<Pointer> pointers_;
    InputFrame current_;
    InputFrame previous_;
    bool replayEnded_ = false;
};

} // namespace ah
