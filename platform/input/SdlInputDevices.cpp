/*
 * Drains SDL's event queue into one DeviceState of keys, sticks, pointers and look motion. pump
 * passes each event to handle, which updates the stored keys, mouse, fingers and gamepads; state
 * gathers them into the result, and consumeEdges then clears what belongs to a single frame. Mouse
 * and finger presses, releases and movement add up until consumeEdges runs. The flag looking_
 * decides whether the mouse turns the view or acts as a pointer, and updateLook works it out again
 * whenever one of its conditions changes.
 */
#include "platform/input/SdlInputDevices.h"

#include "platform/engine/Log.h"
#include "platform/input/InputNames.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <utility>

namespace ah {

namespace {

std::string lowered(const char* text) {
    std::string s = text != nullptr ? text : "";
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string mouseButtonName(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return "mouse left";
    case SDL_BUTTON_MIDDLE:
        return "mouse middle";
    case SDL_BUTTON_RIGHT:
        return "mouse right";
    default:
        return "mouse " + std::to_string(button);
    }
}

float stickValue(Sint16 raw) {
    // The raw range is lopsided: -32768 / 32767 falls just below -1, so the clamp brings it back.
    return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

// The window's size in pixels and how many pixels a window unit is, for turning SDL's
// top-left window coordinates into the engine's bottom-left pixels.
struct Screen {
    Vec2 pixels{0.0f};
    Vec2 pixelsPerUnit{1.0f};
};

// Finds the window an event belongs to. Without a usable id it tries the window under the mouse,
// then the one with the keyboard. Empty when there is none or it has no size, and callers then
// drop the position.
std::optional<Screen> screenOf(Uint32 windowId) {
    SDL_Window* window = windowId != 0 ? SDL_GetWindowFromID(windowId) : nullptr;
    if (window == nullptr) {
        window = SDL_GetMouseFocus();
    }
    if (window == nullptr) {
        window = SDL_GetKeyboardFocus();
    }
    if (window == nullptr) {
        return std::nullopt;
    }
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &pw, &ph);
    // Without a drawable size, a window unit counts as one pixel.
    if (pw <= 0 || ph <= 0) {
        pw = w;
        ph = h;
    }
    if (w <= 0 || h <= 0) {
        return std::nullopt;
    }
    // On a dense display an 800x600 window may have 1600x1200 pixels, which gives 2 pixels per
    // unit on both axes.
    return Screen{{static_cast<float>(pw), static_cast<float>(ph)},
                  {static_cast<float>(pw) / static_cast<float>(w),
                   static_cast<float>(ph) / static_cast<float>(h)}};
}

} // namespace

void SdlInputDevices::ControllerCloser::operator()(_SDL_GameController* controller) const {
    SDL_GameControllerClose(controller);
}

SdlInputDevices::SdlInputDevices(Log& log) : log_(log) {
    // The phone's back key reaches us as a key instead of closing the app behind our back;
    // fingers stay fingers and the mouse stays the mouse.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        log_.error(std::string("input: no event queue: ") + SDL_GetError());
        // ready_ stays false, so pump returns at once and the destructor does not quit an event
        // system that never started.
        return;
    }
    ready_ = true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        // Only a note in the log: keyboard, mouse and touch work without gamepads.
        log_.info(std::string("input: gamepads are not available: ") + SDL_GetError());
    }
}

SdlInputDevices::~SdlInputDevices() {
    // Controllers are closed while their SDL subsystem is still running, so this has to come
    // before the quit calls below.
    gamepads_.clear();
    if (looking_ && SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_SetRelativeMouseMode(SDL_FALSE);
    }
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    if (ready_) {
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
}

bool SdlInputDevices::pump(bool lookAllowed) {
    if (!ready_) {
        return false;
    }
    lookAllowed_ = lookAllowed;
    // Done before the events are read, so this pump's mouse motion is already sorted by the new
    // lookAllowed.
    updateLook();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        handle(event);
    }
    // A quit is reported by one pump and then forgotten; the caller has to act on that true.
    return std::exchange(quit_, false);
}

void SdlInputDevices::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        quit_ = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        loseFocus();
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        gainFocus();
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // The system's own key repeat is dropped, so a held key counts as one press.
        if (e.key.repeat != 0) {
            break;
        }
        // The name comes from the key's place on the board, not from the letter the layout puts
        // there. Keys that SDL has no name for are skipped, or they would all share the empty
        // name.
        const std::string name = lowered(SDL_GetScancodeName(e.key.keysym.scancode));
        if (name.empty()) {
            break;
        }
        if (e.type == SDL_KEYDOWN) {
            state_.keys[name].press();
            // Paused, the mouse is free for the windows whatever Tab says; flipping the wish
            // unseen would only surprise the player when the game goes on.
            if (e.key.keysym.scancode == SDL_SCANCODE_TAB && lookAllowed_) {
                caught_ = !caught_;
                updateLook();
            }
        } else if (auto it = state_.keys.find(name); it != state_.keys.end()) {
            it->second.release();
        }
        break;
    }
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        if (looking_) {
            // SDL counts y downwards, so the sign is turned to make an upward move positive. The
            // steps of several events add up until consumeEdges.
            state_.lookMotion +=
                Vec2(static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel));
        } else if (auto screen = screenOf(e.motion.windowID)) {
            // With 1200 pixels of height and 2 pixels per unit, a mouse at y 100 lands at 1200 -
            // 200 = 1000 from the bottom.
            const Vec2 at{static_cast<float>(e.motion.x) * screen->pixelsPerUnit.x,
                          screen->pixels.y -
                              static_cast<float>(e.motion.y) * screen->pixelsPerUnit.y};
            mouse_.delta += at - mouse_.position;
            mouse_.position = at;
            mouseInside_ = true;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        const std::string name = mouseButtonName(e.button.button);
        if (down) {
            state_.keys[name].press();
        } else if (auto it = state_.keys.find(name); it != state_.keys.end()) {
            it->second.release();
        }
        if (e.button.button == SDL_BUTTON_RIGHT) {
            // The view turns for as long as the right button is down, without changing what
            // caught_ says.
            rightHeld_ = down;
            updateLook();
        } else if (e.button.button == SDL_BUTTON_LEFT && !looking_) {
            mouse_.pressed = mouse_.pressed || (down && !mouse_.down);
            mouse_.released = mouse_.released || (!down && mouse_.down);
            mouse_.down = down;
        }
        break;
    }
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_ENTER:
            mouseInside_ = true;
            break;
        case SDL_WINDOWEVENT_LEAVE:
            mouseInside_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            loseFocus();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            gainFocus();
            break;
        default:
            break;
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        auto screen = screenOf(e.tfinger.windowID);
        if (!screen) {
            break;
        }
        // Finger positions run from 0 to 1 across the window, so they are scaled by its full size:
        // y 0.25 of 1200 pixels becomes 900 from the bottom.
        const Vec2 at{e.tfinger.x * screen->pixels.x, (1.0f - e.tfinger.y) * screen->pixels.y};
        // Lifted fingers are left out of the search, because SDL may use an id again while the old
        // touch still waits to be listed.
        auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) {
            return f.sdlId == e.tfinger.fingerId && !f.lifted;
        });
        if (e.type == SDL_FINGERDOWN) {
            if (it == fingers_.end()) {
                Finger f;
                f.sdlId = e.tfinger.fingerId;
                f.pointer.id = freeFingerId();
                f.pointer.position = at;
                f.pointer.down = true;
                f.pointer.pressed = true;
                fingers_.push_back(f);
            }
            break;
        }
        if (it == fingers_.end()) {
            break;
        }
        it->pointer.delta += at - it->pointer.position;
        it->pointer.position = at;
        if (e.type == SDL_FINGERUP) {
            it->pointer.down = false;
            it->pointer.released = true;
            // The finger stays in the list so that state can show its release; consumeEdges
            // removes it.
            it->lifted = true;
        }
        break;
    }
    case SDL_CONTROLLERDEVICEADDED: {
        SDL_GameController* opened = SDL_GameControllerOpen(e.cdevice.which);
        if (opened == nullptr) {
            log_.info(std::string("input: a gamepad could not be opened: ") + SDL_GetError());
            break;
        }
        // For this event, which is a device index, while the later events carry the instance id.
        // The map is therefore keyed by the instance id, or those events would not find their
        // gamepad.
        const int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(opened));
        Gamepad pad;
        // From here the pad owns the handle, and ControllerCloser closes it when the entry goes.
        pad.controller.reset(opened);
        const char* name = SDL_GameControllerName(opened);
        log_.info(std::string("input: gamepad connected: ") + (name != nullptr ? name : "unnamed"));
        gamepads_[instance] = std::move(pad);
        break;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        auto pad = gamepads_.find(e.cdevice.which);
        if (pad == gamepads_.end()) {
            break;
        }
        // A copy is needed, since gamepadButton erases from the very list being walked.
        const std::vector<std::string> held = pad->second.held;
        for (const std::string& button : held) {
            // The buttons are let go before the entry is erased: gamepadButton looks the gamepad
            // up with [] and would otherwise create it again. A button that another gamepad still
            // holds stays down.
            gamepadButton(e.cdevice.which, button, false);
        }
        gamepads_.erase(pad);
        log_.info("input: gamepad disconnected");
        break;
    }
    case SDL_CONTROLLERAXISMOTION: {
        GamepadSticks& sticks = gamepads_[e.caxis.which].sticks;
        const float v = stickValue(e.caxis.value);
        switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            sticks.left.x = v;
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            // SDL gives positive values for a stick pulled down, and the sign is turned so that up
            // is positive.
            sticks.left.y = -v;
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            sticks.right.x = v;
            break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            sticks.right.y = -v;
            break;
        default:
            break;
        }
        break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const char* button = SDL_GameControllerGetStringForButton(
            static_cast<SDL_GameControllerButton>(e.cbutton.button));
        if (button != nullptr) {
            gamepadButton(e.cbutton.which, "gamepad " + lowered(button),
                          e.type == SDL_CONTROLLERBUTTONDOWN);
        }
        break;
    }
    default:
        break;
    }
}

void SdlInputDevices::gamepadButton(int instance, const std::string& name, bool down) {
    std::vector<std::string>& held = gamepads_[instance].held;
    // Removing the name first keeps it in the list at most once, even if a press arrives twice.
    std::erase(held, name);
    if (down) {
        held.push_back(name);
    }
    // Two gamepads can hold the same button; it is let go when neither does.
    const bool anyHeld = std::any_of(gamepads_.begin(), gamepads_.end(), [&](const auto& pad) {
        return std::find(pad.second.held.begin(), pad.second.held.end(), name) !=
               pad.second.held.end();
    });
    SourceButton& key = state_.keys[name];
    // If two gamepads hold "gamepad a" and one lets go, the other's list still has the name, so
    // the shared key is not released.
    if (anyHeld) {
        key.press();
    } else {
        key.release();
    }
}

// Gives the lowest number from 1 up that is not in use; 0 belongs to the mouse. Lifted fingers
// still count: with 1 just lifted and 2 down, a new touch gets 3, and 1 is free again after
// consumeEdges.
int SdlInputDevices::freeFingerId() const {
    for (int id = 1;; ++id) {
        if (std::none_of(fingers_.begin(), fingers_.end(),
                         [id](const Finger& f) { return f.pointer.id == id; })) {
            return id;
        }
    }
}

void SdlInputDevices::loseFocus() {
    // Keys let go while another window has the keyboard never send their release.
    focused_ = false;
    // updateLook lets the right button win without asking about focus, so a stale true here would
    // keep the mouse held.
    rightHeld_ = false;
    for (auto& [name, key] : state_.keys) {
        // Gamepad buttons keep their state, while keyboard keys and mouse buttons are let go.
        if (name.rfind("gamepad ", 0) != 0) {
            key.release();
        }
    }
    // Pressed after the loop, which would otherwise release it again.
    state_.keys[std::string(input::kFocusLost)].press();
    updateLook();
}

void SdlInputDevices::gainFocus() {
    // caught_ was left alone when focus went, so a mouse that was caught before is caught again
    // here if looking is allowed.
    focused_ = true;
    if (auto it = state_.keys.find(input::kFocusLost); it != state_.keys.end()) {
        it->second.release();
    }
    updateLook();
}

void SdlInputDevices::setCaught(bool caught) {
    // This is only a wish: it takes effect while looking is allowed and the window has focus, and
    // is remembered until then.
    caught_ = caught;
    updateLook();
}

bool SdlInputDevices::touchScreen() const {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        // Direct devices are touched where the picture is; a laptop's touchpad is not one of them
        // and does not count.
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) {
            return true;
        }
    }
    return false;
}

void SdlInputDevices::updateLook() {
    // A caught mouse needs both permission and focus, while the right button needs neither. With
    // looking not allowed, a drag with the right button still turns the view.
    setLook((caught_ && lookAllowed_ && focused_) || rightHeld_);
}

void SdlInputDevices::setLook(bool look) {
    // Callers ask on every pump, so an unchanged answer must not reach SDL or end a press again.
    if (look == looking_) {
        return;
    }
    looking_ = look;
    if (look && mouse_.down) {
        // The cursor goes away; the interface sees the press end rather than hang.
        mouse_.down = false;
        mouse_.released = true;
    }
    // Only a window can hold the mouse; without video SDL has no mouse to hold.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return;
    }
    // A failure is logged once rather than at each switch. looking_ keeps its new value either
    // way, so motion still turns the view.
    if (SDL_SetRelativeMouseMode(look ? SDL_TRUE : SDL_FALSE) != 0 && !relativeFailed_) {
        relativeFailed_ = true;
        log_.info(std::string("input: the mouse cannot be held by the window: ") + SDL_GetError());
    }
}

// Gathers the current values without using up any presses, so a second call before the next pump
// or consumeEdges gives the same result. The reference points at a member that later calls change;
// copy it to keep it.
const DeviceState& SdlInputDevices::state() {
    state_.mouseLook = looking_;
    state_.gamepads.clear();
    for (const auto& [instance, pad] : gamepads_) {
        state_.gamepads.push_back(pad.sticks);
    }
    state_.pointers.clear();
    if (mouseInside_ && !looking_) {
        state_.pointers.push_back(mouse_);
    } else if (mouse_.released) {
        state_.pointers.push_back(mouse_);
    }
    for (const Finger& f : fingers_) {
        state_.pointers.push_back(f.pointer);
    }
    return state_;
}

// Call this after the frame's state has been used. Positions, held buttons and stick values stay,
// and only the changes are cleared.
void SdlInputDevices::consumeEdges() {
    forgetEdges(state_.keys);
    state_.lookMotion = Vec2(0.0f);
    mouse_.delta = Vec2(0.0f);
    mouse_.pressed = false;
    mouse_.released = false;
    // Lifted fingers have been listed with their release by now, and dropping them frees their
    // ids.
    std::erase_if(fingers_, [](const Finger& f) { return f.lifted; });
    for (Finger& f : fingers_) {
        f.pointer.delta = Vec2(0.0f);
        f.pointer.pressed = false;
        f.pointer.released = false;
    }
}

} // namespace ah
