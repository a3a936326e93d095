#pragma once

#include "platform/animation/Animator.h"
#include "platform/engine/EngineSystem.h"
#include "platform/engine/Ref.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace ah {

class ComponentRegistry;

// Advances every active animator after the late frame (stage 5), on game time, so a paused
// game holds its poses. Controllers are read once per name and shared.
class AnimationSystem : public EngineSystem {
public:
    explicit AnimationSystem(std::filesystem::path contentDir)
        : contentDir_(std::move(contentDir)) {}

    // The controller content/animations/<name>.json; null and an error when it is bad.
    ControllerRef controller(const std::string& name, std::string& error);
    void add(Animator& animator);
    std::size_t animatorCount() const { return animators_.size(); }

    void onLateFrame(float dt) override;

private:
    std::filesystem::path contentDir_;
    std::map<std::string, ControllerRef, std::less<>> controllers_;
    std::vector<Ref<Animator>> animators_;
};

void registerAnimationComponents(ComponentRegistry& registry);

} // namespace ah
