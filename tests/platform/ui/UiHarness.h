#pragma once

#include "platform/ui/UiInput.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/EngineHarness.h"

#include <map>
#include <string>
#include <vector>

namespace ah::test {

// A headless engine with the interface system, fed by scripted fingers and virtual buttons.
// Each call that changes the input runs one frame with it.
class UiHarness {
public:
    // `drawn` false: as headless, where nothing draws the interface.
    explicit UiHarness(Vec2 screen = {800.0f, 600.0f}, bool drawn = true);

    EngineHarness& engine() { return harness_; }
    UiSystem& ui() { return *ui_; }
    SceneObject& object(const std::string& path) { return harness_.object(path); }
    void load(const std::string& json) { harness_.loadScene("ui", json); }

    void press(Vec2 at, int finger = 0);
    void moveTo(Vec2 at, int finger = 0);
    void release(int finger = 0);
    void releaseAt(Vec2 at, int finger = 0);
    // Press and release in two frames at one place.
    void tap(Vec2 at, int finger = 0);
    void buttonDown(const std::string& name);
    void buttonUp(const std::string& name);
    // A menu step (x right, y up), Enter, or the back key, each in a frame of its own.
    void step(Vec2 direction);
    void submit();
    void back();
    void setScreen(Vec2 size) { screen_ = size; }
    void setFocus(bool focus) { focus_ = focus; }
    void frame() { harness_.frames(1); }

private:
    UiInputFrame next();

    EngineHarness harness_;
    UiSystem* ui_;
    Vec2 screen_;
    bool focus_ = true;
    std::map<int, UiPointer> fingers_;
    std::vector<std::string> down_;
    std::vector<std::string> held_;
    std::vector<std::string> up_;
    std::vector<Vec2> steps_;
    bool submit_ = false;
    bool back_ = false;
};

// A scene with a canvas whose units are screen pixels on the default screen, an event system,
// and `children` (JSON objects, comma separated) under the canvas.
std::string canvasScene(const std::string& children, const std::string& canvasFields = "");

// An object pinned to the canvas's lower-left corner at `r` (canvas units) with a rectangle
// and the given components (JSON objects, comma separated); `more` adds object keys.
std::string widget(const std::string& name, Rect r, const std::string& components,
                   const std::string& more = "");

} // namespace ah::test
