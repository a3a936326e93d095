/*
 * Runs the game's input through each frame in three steps. onPollEvents reads the devices into
 * fromDevices_, the pointers and the touch layer, or loads a recorded frame whole; onEventsPolled
 * merges the live sources into current_; onFrameEnd records the frame and keeps it as previous_
 * for the next comparison. The game's reads go to current_, while the interface's reads during
 * polling look at the sources directly. Two sets hide keys until they are let go: ignored_ filters
 * device keys before mapping, taken_ only the game's key reads.
 */
#include "platform/input/InputSystem.h"

#include "platform/engine/Engine.h"
#include "platform/input/DeviceMapping.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/SdlInputDevices.h"

#include <cmath>

namespace ah {

InputSystem::InputSystem(Engine& engine, InputSystemDesc desc) : engine_(engine) {
    if (desc.readDevices) {
        devices_ = std::make_unique<SdlInputDevices>(engine_.log());
    }
}

// Defined here because the header only forward-declares SdlInputDevices and InputRecorder, and
// unique_ptr needs the complete types to destroy them.
InputSystem::~InputSystem() = default;

const InputFrame& InputSystem::frame() {
    return current_;
}

float InputSystem::axis(std::string_view name) {
    return frame().axis(name);
}
bool InputSystem::button(std::string_view name) {
    return frame().button(name).held;
}
bool InputSystem::buttonDown(std::string_view name) {
    return frame().button(name).down;
}
bool InputSystem::buttonUp(std::string_view name) {
    return frame().button(name).up;
}
ButtonState InputSystem::gameKey(std::string_view name) {
    const ButtonState state = frame().key(name);
    return taken_.contains(name) ? ButtonState{} : state;
}
bool InputSystem::key(std::string_view name) {
    return gameKey(name).held;
}
bool InputSystem::keyDown(std::string_view name) {
    return gameKey(name).down;
}
bool InputSystem::keyUp(std::string_view name) {
    return gameKey(name).up;
}

void InputSystem::captureKey(BindingSlot slot) {
    capture_ = slot;
    captured_.reset();
}

// Hands the answer over and empties captured_, so a second call gives none until another wait has
// ended.
std::optional<std::string> InputSystem::takeCapturedKey() {
    return std::exchange(captured_, std::nullopt);
}

void InputSystem::setMenuUp(bool up) {
    if (up == menuUp_) {
        return;
    }
    menuUp_ = up;
    if (devices_) {
        for (const auto& [name, state] : devices_->state().keys) {
            // These are the raw device keys, before mapping, because filteredDevices removes them
            // by those names.
            if (state.held) {
                ignored_.insert(name);
            }
        }
    }
}

void InputSystem::setMouseCaptured(bool captured) {
    mouseWanted_ = captured;
    if (devices_) {
        devices_->setCaught(captured);
    }
}

// With devices, they say whether the mouse is looking. Without them the answer is worked out from
// the wish, the running clock and the frame's focus key, where a missing key means focused.
bool InputSystem::mouseCaptured() const {
    if (devices_) {
        return devices_->looking();
    }
    const auto focus = current_.keys.find(input::kFocusLost);
    const bool focused = focus == current_.keys.end() || !focus->second.held;
    return mouseWanted_ && focused && engine_.time().timeScale() > 0.0f;
}

bool InputSystem::touchScreen() const {
    return devices_ && devices_->touchScreen();
}

void InputSystem::takeKey(std::string_view name) {
    taken_.insert(std::string(name));
}

std::optional<std::string> InputSystem::answerToCapture(const SourceButtons& keys) {
    if (!capture_) {
        return std::nullopt;
    }
    for (const auto& [name, key] : keys) {
        // Any back key ends the wait, whatever the slot asks for. The stored answer is then
        // "escape", but the name returned is the key's own, so that the caller can suppress the
        // right entry.
        const bool back = name == input::kEscape || name == "ac back" || name == "gamepad back";
        if (key.wentDown && (back || InputBindings::fits(*capture_, name)) &&
            !name.starts_with("mouse ") && name != input::kFocusLost) {
            captured_ = back ? std::string(input::kEscape) : name;
            capture_.reset();
            return name;
        }
    }
    return std::nullopt;
}

DeviceState InputSystem::filteredDevices() {
    DeviceState state = devices_->state();
    if (std::optional<std::string> answer = answerToCapture(state.keys)) {
        // Added before the loop below, so the key that answered is already hidden in this frame.
        ignored_.insert(*answer);
    }
    for (auto it = ignored_.begin(); it != ignored_.end();) {
        auto key = state.keys.find(*it);
        // A key let go is removed once more together with its release, and only then forgotten. If
        // A is held when a menu closes, its held frames and its release are hidden, and the next
        // press gets through.
        if (key == state.keys.end() || !key->second.held) {
            if (key != state.keys.end()) {
                state.keys.erase(key);
            }
            it = ignored_.erase(it);
        } else {
            state.keys.erase(key);
            ++it;
        }
    }
    return state;
}

std::string InputSystem::startRecording(const std::filesystem::path& path) {
    std::string error;
    // On failure this leaves recorder_ null, so onFrameEnd writes nothing; the text returned stays
    // empty on success.
    recorder_ = InputRecorder::open(path, engine_.config().seed, error);
    return error;
}

void InputSystem::startReplay(InputReplay replay) {
    replay_ = std::move(replay);
    replayEnded_ = false;
}

std::optional<float> InputSystem::replayFrameTime() const {
    if (!replay_ || replay_->finished()) {
        return std::nullopt;
    }
    // Peeking leaves the frame in place, since onPollEvents is what takes it.
    return replay_->peek()->frameTime;
}

void InputSystem::onPollEvents() {
    if (devices_ && devices_->pump(engine_.time().timeScale() > 0.0f)) {
        engine_.log().info("input: the window asked to quit");
        engine_.quit();
    }
    if (devices_) {
        mouseWanted_ = devices_->caught(); // Tab may have flipped it
    }
    // previous_ is the last finished frame, so a taken key stays hidden through the frame of its
    // release. Held in frame 5 and let go in frame 6, it is kept when 6 polls and dropped when 7
    // does.
    std::erase_if(taken_, [this](const std::string& name) { return !previous_.key(name).held; });
    touch_.clear();

    if (replay_) {
        if (devices_) {
            // Live presses are thrown away during a replay, so they do not pile up and arrive once
            // it ends.
            devices_->consumeEdges();
        }
        // A replay gives every frame exactly as recorded; the live sources wait.
        const InputFrame* recorded = replay_->next();
        // A recording without frames gives an empty frame. The end is noted as soon as the last
        // frame is taken, but acted on in onFrameEnd, so that frame is still played.
        current_ = recorded != nullptr ? *recorded : InputFrame{};
        replayEnded_ = recorded == nullptr || replay_->finished();
        pointers_ = current_.pointers;
        ownTouch_ = current_.touchAxes;
        for (const auto& [name, value] : current_.touchAxes) {
            touch_.setAxis(name, value);
        }
        noteLastUsed();
        return;
    }

    AxisValues deviceLook;
    if (devices_) {
        bindings::mapDevices(filteredDevices(), bindings_, menuUp_, fromDevices_, deviceLook);
        menuRepeat_.apply(fromDevices_, engine_.time().unscaledDeltaTime());
        pointers_ = devices_->state().pointers;
        // Must follow the mapping and the pointer copy above, which read this frame's device
        // state.
        devices_->consumeEdges();
    } else {
        fromDevices_.clear();
        pointers_.clear();
    }
    // A script answers a wait for a key as a keyboard would; the answer goes no further.
    if (std::optional<std::string> answer = answerToCapture(script_.keys())) {
        script_.forgetKey(*answer);
    }
    for (const Pointer& p : script_.takePointers()) {
        pointers_.push_back(p);
    }
    // For each look axis the value of larger size wins, as in InputFrame::combine. The cast gives
    // both list elements the same pointer type.
    for (const AxisValues* look :
         {static_cast<const AxisValues*>(&deviceLook), &script_.touchAxes()}) {
        for (const auto& [name, value] : *look) {
            if (std::fabs(value) > std::fabs(touch_.axis(name))) {
                touch_.setAxis(name, value);
            }
        }
    }
    // Copied now, before the on-screen widgets write to the layer, so a recording holds only this
    // part.
    ownTouch_ = touch_.axes();
}

ButtonState InputSystem::interfaceKey(std::string_view name) const {
    // In a replay current_ was already set earlier in this poll, so it is this frame's and not the
    // last one's.
    if (replay_) {
        return current_.key(name);
    }
    ButtonState state;
    // The marks are joined as the sources hold them, without comparing to the previous frame as
    // combine does.
    for (const InputSource* source : {&fromDevices_, static_cast<const InputSource*>(&script_)}) {
        auto it = source->keys().find(name);
        if (it != source->keys().end()) {
            state.held = state.held || it->second.held;
            state.down = state.down || it->second.wentDown;
            state.up = state.up || it->second.wentUp;
        }
    }
    return state;
}

ButtonState InputSystem::interfaceButton(std::string_view name) const {
    if (replay_) {
        return current_.button(name);
    }
    ButtonState state;
    for (const InputSource* source : {&fromDevices_, static_cast<const InputSource*>(&script_)}) {
        auto it = source->buttons().find(name);
        if (it != source->buttons().end()) {
            state.held = state.held || it->second.held;
            state.down = state.down || it->second.wentDown;
            state.up = state.up || it->second.wentUp;
        }
    }
    return state;
}

void InputSystem::takePicture() {
    // The merge has to come before the marks are consumed, or taps on the controls and from the
    // script would vanish. fromDevices_ is written anew by the mapping at each live poll.
    current_.combine(previous_, {&fromDevices_, &controls_, &script_});
    controls_.consumeEdges();
    script_.consumeEdges();
    noteLastUsed();
}

// A pointer press outranks a key press, and mouse movement counts only when neither happened. With
// none of the three, lastUsed_ keeps its value, so an idle frame does not change it.
void InputSystem::noteLastUsed() {
    for (const Pointer& p : pointers_) {
        if (p.pressed) {
            lastUsed_ = p.id == Pointer::kMouse ? InputKind::KeyboardMouse : InputKind::Touch;
            return;
        }
    }
    for (const auto& [name, state] : current_.keys) {
        if (state.down && name != input::kFocusLost) {
            lastUsed_ =
                name.starts_with("gamepad ") ? InputKind::Gamepad : InputKind::KeyboardMouse;
            return;
        }
    }
    for (const Pointer& p : pointers_) {
        if (p.id == Pointer::kMouse && p.delta != Vec2(0.0f)) {
            lastUsed_ = InputKind::KeyboardMouse;
            return;
        }
    }
}

void InputSystem::onEventsPolled() {
    // A replayed frame was set whole while polling.
    if (!replay_) {
        takePicture();
    }
}

void InputSystem::onFrameEnd() {
    if (recorder_) {
        // Works on a copy, because live frames keep their pointers and touch axes outside current_
        // and the time must be added.
        InputFrame record = current_;
        record.frameTime = engine_.time().unscaledDeltaTime();
        record.pointers = pointers_;
        record.touchAxes.clear();
        for (const auto& [name, value] : ownTouch_) {
            if (value != 0.0f) {
                record.touchAxes.emplace(name, value);
            }
        }
        recorder_->write(record);
    }
    // Kept after recording and before the next poll, which needs it both to find edges and to
    // release taken keys.
    previous_ = current_;
    if (replay_ && replayEnded_) {
        engine_.log().info("input: the replay is over after " +
                           std::to_string(replay_->frameCount()) + " frames");
        replay_.reset();
        engine_.quit();
    }
}

} // namespace ah
