#pragma once

#include "platform/animation/AnimationSystem.h"
#include "tests/support/EngineHarness.h"

#include <string>

namespace ah::test {

// A headless engine with the animation system and the game's controllers.
class AnimationHarness : public EngineHarness {
public:
    AnimationHarness() {
        engine().addSystem<AnimationSystem>(contentDir());
        registerAnimationComponents(engine().registry());
    }
    Animator& animator(const std::string& path) { return *object(path).getComponent<Animator>(); }
    // How many log lines hold the text.
    int logMentions(const std::string& text) {
        int n = 0;
        for (const LogLine& line : engine().log().lines()) {
            n += line.text.find(text) != std::string::npos;
        }
        return n;
    }
};

// The enemy's joints as bare objects: the animation needs names and pivots, not meshes.
inline std::string enemySkeleton(const std::string& name, float x = 0.0f) {
    return R"({ "name": ")" + name + R"(", "position": [)" + std::to_string(x) +
           R"(, 0, 0], "components": [ { "type": "Animator", "controller": "enemy" } ],
        "children": [ { "name": "Body", "position": [0, 1.05, 0], "children": [
            { "name": "Head", "position": [0, 0.82, 0] },
            { "name": "ArmL", "position": [-0.24, 0.72, 0] },
            { "name": "ArmR", "position": [0.24, 0.72, 0] },
            { "name": "LegL", "position": [-0.11, 0, 0], "children": [ { "name": "Shin", "position": [0, -0.5, 0] } ] },
            { "name": "LegR", "position": [0.11, 0, 0], "children": [ { "name": "Shin", "position": [0, -0.5, 0] } ] } ] } ] })";
}

inline std::string doorObject(const std::string& name, const std::string& placement) {
    return R"({ "name": ")" + name + R"(", )" + placement +
           R"(, "components": [ { "type": "Animator", "controller": "door" } ] })";
}

} // namespace ah::test
