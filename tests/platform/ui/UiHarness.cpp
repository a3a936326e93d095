/*
 * Turns scripted calls into the input frames that the interface system asks for. A call records
 * its change in the members and runs one engine frame, during which the system fetches the input
 * through next(). Lasting state, such as fingers that are down and buttons held, survives that
 * fetch, while one-frame events are used up by it. The two functions at the end build the JSON
 * scenes to load.
 */
#include "tests/platform/ui/UiHarness.h"

#include "platform/ui/RegisterUiComponents.h"

#include <algorithm>
#include <utility>

namespace ah::test {

UiHarness::UiHarness(Vec2 screen, bool drawn) : screen_(screen) {
    // Component types have to be registered before a scene that names them is loaded.
    registerUiComponents(harness_.engine().registry());
    UiSystemDesc desc;
    desc.drawn = drawn;
    ui_ = &harness_.engine().addSystem<UiSystem>(harness_.engine(), desc);
    // The callback keeps a pointer to this harness, which therefore must not move after
    // construction.
    ui_->setInputSource([this] { return next(); });
}

UiInputFrame UiHarness::next() {
    UiInputFrame f;
    f.screenSize = screen_;
    f.hasFocus = focus_;
    for (const auto& [id, p] : fingers_) {
        f.pointers.push_back(p);
    }
    f.buttonsDown = std::move(down_);
    f.buttonsUp = std::move(up_);
    // Downs are applied before ups, so a name in both lists ends the frame not held.
    for (const std::string& name : f.buttonsDown) {
        held_.push_back(name);
    }
    for (const std::string& name : f.buttonsUp) {
        std::erase(held_, name);
    }
    f.buttonsHeld = held_;
    f.steps = std::move(steps_);
    f.submitDown = std::exchange(submit_, false);
    f.backDown = std::exchange(back_, false);
    // A moved-from vector has no specified content, so the lists are emptied explicitly; otherwise
    // an event could be reported twice.
    steps_.clear();
    down_.clear();
    up_.clear();
    // Runs after the pointers were copied into the frame: a released finger is reported once and
    // then forgotten, and a press counts as new for one frame only.
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        if (it->second.released) {
            it = fingers_.erase(it);
        } else {
            it->second.pressed = false;
            ++it;
        }
    }
    return f;
}

void UiHarness::press(Vec2 at, int finger) {
    fingers_[finger] = UiPointer{finger, at, true, true, false};
    frame();
}

void UiHarness::moveTo(Vec2 at, int finger) {
    fingers_[finger].position = at;
    frame();
}

void UiHarness::release(int finger) {
    UiPointer& p = fingers_[finger];
    // The entry may just have been created by the lookup above, so it needs its id. The position
    // stays at the finger's last place.
    p.id = finger;
    p.down = false;
    p.released = true;
    frame();
}

void UiHarness::releaseAt(Vec2 at, int finger) {
    // No frame runs between the two, so the system sees the move and the release together.
    fingers_[finger].position = at;
    release(finger);
}

void UiHarness::tap(Vec2 at, int finger) {
    press(at, finger);
    release(finger);
}

void UiHarness::buttonDown(const std::string& name) {
    down_.push_back(name);
    frame();
}

void UiHarness::buttonUp(const std::string& name) {
    up_.push_back(name);
    frame();
}

void UiHarness::step(Vec2 direction) {
    steps_.push_back(direction);
    frame();
}

void UiHarness::submit() {
    submit_ = true;
    frame();
}

void UiHarness::back() {
    back_ = true;
    frame();
}

std::string canvasScene(const std::string& children, const std::string& canvasFields) {
    // The canvas fields follow the resolution directly and must begin with a comma when given.
    return R"({ "objects": [
      { "name": "EventSystem", "components": [ { "type": "EventSystem" }, { "type": "PointerKeyboardModule" } ] },
      { "name": "Canvas", "components": [ { "type": "Canvas", "referenceResolution": [800, 600])" +
           canvasFields + R"( } ],
        "children": [ )" +
           children + R"( ] } ] })";
}

std::string widget(const std::string& name, Rect r, const std::string& components,
                   const std::string& more) {
    auto n = [](float v) { return std::to_string(v); };
    // Commas before the components and extra keys are added only when there are some, as JSON
    // allows no trailing comma; callers pass both without a leading one.
    return R"({ "name": ")" + name +
           R"(", "components": [ { "type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [)" +
           n(r.x) + ", " + n(r.y) + R"(], "size": [)" + n(r.width) + ", " + n(r.height) + "] }" +
           (components.empty() ? "" : ", " + components) + " ]" +
           (more.empty() ? "" : ", " + more) + " }";
}

} // namespace ah::test
