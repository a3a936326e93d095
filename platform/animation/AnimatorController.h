#pragma once

#include "platform/engine/Math.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ah {

// Keyframes of one transform channel, times in seconds from the clip's start.
struct VectorKey {
    float time = 0.0f;
    Vec3 value{0.0f};
};
struct RotationKey {
    float time = 0.0f;
    Quat value = kIdentity;
};

// What a clip does to one object: offsets from the object's rest pose, so a door placed at
// any angle swings about its own hinge and a limb swings about its own joint.
struct TransformTrack {
    std::string path; // relative to the animated object; empty is the object itself
    std::vector<VectorKey> position;
    std::vector<RotationKey> rotation;

    Vec3 positionAt(float time) const;
    Quat rotationAt(float time) const;
};

// A moment of a clip that calls into the game: each component of the animated object that has
// an operation of this name runs it when the clip passes the moment (a stinger as a lunge
// begins, music as a window comes up).
struct ClipEvent {
    float time = 0.0f;
    std::string operation;
};

struct AnimationClip {
    std::string name;
    float duration = 0.0f;
    bool loop = false;
    std::vector<TransformTrack> tracks;
    std::vector<ClipEvent> events; // in time order
};

enum class ParameterKind { Float, Bool };

struct ParameterDef {
    std::string name;
    ParameterKind kind = ParameterKind::Float;
    float defaultFloat = 0.0f;
    bool defaultBool = false;
};

enum class ConditionTest { IsTrue, IsFalse, Greater, Less };

struct Condition {
    int parameter = -1;
    ConditionTest test = ConditionTest::IsTrue;
    float threshold = 0.0f;
};

struct AnimationState {
    std::string name;
    int clip = -1;
    float speed = 1.0f;
    // Playback speed is multiplied by this float parameter when set (the walk's pace).
    int speedParameter = -1;
};

struct StateTransition {
    int from = -1; // -1: from any other state
    int to = -1;
    std::vector<Condition> conditions; // all must hold
    bool afterClipEnds = false;        // also waits for a non-looping clip to finish
    float blendSeconds = 0.0f;
};

// A controller from content/animations/<name>.json: parameters, clips, states and the
// transitions between them. Shared by every animator that names it; never changed.
class AnimatorController {
public:
    // Reads and checks the text; on a problem returns null and an error naming `source` and
    // the place in the data.
    static std::shared_ptr<const AnimatorController> parse(std::string_view text,
                                                           const std::string& name,
                                                           const std::string& source,
                                                           std::string& error);
    static std::shared_ptr<const AnimatorController>
    loadFile(const std::filesystem::path& contentDir, const std::string& name, std::string& error);

    const std::string& name() const { return name_; }
    const std::vector<ParameterDef>& parameters() const { return parameters_; }
    const std::vector<AnimationClip>& clips() const { return clips_; }
    const std::vector<AnimationState>& states() const { return states_; }
    const std::vector<StateTransition>& transitions() const { return transitions_; }
    int initialState() const { return initialState_; }

    int findParameter(std::string_view name, ParameterKind kind) const;
    int findState(std::string_view name) const;
    // Every object path any clip moves, each once.
    std::vector<std::string> animatedPaths() const;

private:
    friend class ControllerReader;

    std::string name_;
    std::vector<ParameterDef> parameters_;
    std::vector<AnimationClip> clips_;
    std::vector<AnimationState> states_;
    std::vector<StateTransition> transitions_;
    int initialState_ = 0;
};

} // namespace ah
