#pragma once

#include "platform/animation/AnimatorController.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ah {

using ControllerRef = std::shared_ptr<const AnimatorController>;

// Scene files name a controller ("controller": "door"); it is read and checked while the
// scene loads, so a broken controller file stops the load with the file and the place.
template <> struct FieldTraits<ControllerRef> { static const FieldCodec& codec(); };

// Plays an animation controller on its object and the object's descendants. The game
// sets named parameters; the animation system advances every animator after the late frame,
// on game time, with or without a window.
class Animator : public Component {
public:
    static void describe(TypeBuilder<Animator>& t);

    // Unknown names are reported in the log once each and otherwise ignored.
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;

    const AnimatorController* controller() const { return controller_.get(); }
    // For objects built in code; restarts in the controller's first state.
    void setController(ControllerRef controller);
    // Empty without a controller.
    const std::string& currentState() const;
    bool inTransition() const { return blendSeconds_ > 0.0f && blendElapsed_ < blendSeconds_; }
    // Seconds of clip time played in the current state.
    float stateTime() const { return stateTime_; }

    // One step of the controller: transitions, clip time, then the pose.
    void advance(float dt);

protected:
    void onActivated() override;

private:
    friend class AnimationSystem;

    struct Pose {
        Vec3 position{0.0f};
        Quat rotation = kIdentity;
    };
    struct Target {
        Ref<SceneObject> object;
        Pose rest;
        bool restTaken = false;
        bool movesPosition = false;
        bool movesRotation = false;
    };

    void reset();
    void bind();
    bool holds(const Condition& condition) const;
    bool clipEnded() const;
    void enter(int state, float blendSeconds);
    void sample(int state, float time, std::vector<Pose>& out) const;
    void apply();
    void callEvents(const AnimationClip& clip, float from, float to);
    void warnOnce(std::string_view name, const std::string& what) const;
    void warnNoParameter(std::string_view name, const char* kind) const;

    ControllerRef controller_;
    std::vector<float> floats_;
    std::vector<char> bools_;
    std::vector<Target> targets_;
    std::vector<std::vector<int>> trackTargets_; // per clip, per track: index into targets_
    bool bound_ = false;
    int state_ = -1;
    float stateTime_ = 0.0f;
    float blendSeconds_ = 0.0f;
    float blendElapsed_ = 0.0f;
    std::vector<Pose> pose_; // offsets last applied, per target
    std::vector<Pose> from_; // offsets when the running blend began
    std::vector<Pose> scratch_;
    bool registered_ = false; // in the animation system's list
    mutable std::vector<std::string> warned_;
};

} // namespace ah
