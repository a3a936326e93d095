#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

#include <string_view>

namespace ah {
class Engine;
class ScriptedInput;
class Transform;
} // namespace ah

namespace game {
class FirstPersonController;
}

namespace app {

// The bot's hands on the controls: the movement stick, the look swipe and the buttons of the
// input layer, and nothing else. The stick, the swipe and the run button are let go at the
// start of every frame, so each frame says afresh what it wants.
class BotControls {
public:
    BotControls(ah::Engine& engine, game::FirstPersonController& player);

    void beginFrame();
    // Presses or lets go of the run button as the frame decided.
    void endFrame();

    ah::Vec3 feet() const;
    ah::Vec3 eye() const;
    ah::Vec3 viewForward() const;
    // Degrees to turn left (positive) or right to face the point.
    float yawTo(ah::Vec3 point) const;
    // Swipes the view towards the point, by at most maxDegrees this frame.
    void lookAt(ah::Vec3 point, float maxDegrees);
    // Stick forward (1) or back (-1), and to the right (1) or left (-1).
    void move(float forward, float strafe = 0.0f);
    // The run button drives straight ahead whatever the stick says.
    void run(bool on) { wantRun_ = on; }
    void tap(std::string_view button);
    void hold(std::string_view button);
    void release(std::string_view button);
    void letGoOfEverything();

private:
    ah::Transform& body() const;
    ah::Transform* head() const;
    void swipe(float yawDegrees, float pitchDegrees);

    ah::ScriptedInput& input_;
    ah::Ref<game::FirstPersonController> player_;
    bool running_ = false;
    bool wantRun_ = false;
    // The last frame's turn, to keep a turn about going one way.
    float lastYaw_ = 0.0f;
    bool looked_ = false;
};

} // namespace app
