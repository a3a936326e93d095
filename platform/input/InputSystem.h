#pragma once

#include "platform/engine/EngineSystem.h"
#include "platform/input/InputFrame.h"
#include "platform/input/InputReplay.h"
#include "platform/input/InputSource.h"
#include "platform/input/Pointer.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/TouchControlLayer.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ah {

class Engine;
class InputRecorder;
class SdlInputDevices;

struct InputSystemDesc {
    // Read the keyboard, mouse, touch screen and gamepads. Headless runs have no devices,
    // only the scripted source (and a replay).
    bool readDevices = true;
};

// The game's input: it reads the devices first thing in every frame (and passes a quit
// request from the window to the engine), and gives the game one picture of the frame's
// input made of the devices, the on-screen controls and the script. The picture is taken
// when the game first asks for it in a frame (so the interface, which polls after this,
// can still press on-screen buttons for the same frame) or at the end of the frame, and
// holds for the rest of the frame. Pointers are taken when the devices are read.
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
    bool key(std::string_view name);
    bool keyDown(std::string_view name);
    bool keyUp(std::string_view name);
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

    // This frame's picture (taken now if it was not yet).
    const InputFrame& frame();
    // A button as the interface sees it while it polls: from the devices and the script
    // (the on-screen controls are the interface's own), or from the replay. It does not
    // take the frame's picture, so the interface's presses still join this frame.
    ButtonState interfaceButton(std::string_view name) const;

    void onPollEvents() override;
    void onFrameEnd() override;

private:
    void takePicture();

    Engine& engine_;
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
    bool pictureTaken_ = true;
    bool replayEnded_ = false;
};

} // namespace ah
