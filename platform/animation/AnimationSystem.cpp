#include "platform/animation/AnimationSystem.h"

#include "platform/engine/ComponentRegistry.h"

namespace ah {

ControllerRef AnimationSystem::controller(const std::string& name, std::string& error) {
    if (auto it = controllers_.find(name); it != controllers_.end()) {
        return it->second;
    }
    ControllerRef loaded = AnimatorController::loadFile(contentDir_, name, error);
    if (loaded) {
        controllers_.emplace(name, loaded);
    }
    return loaded;
}

void AnimationSystem::add(Animator& animator) {
    animators_.emplace_back(&animator);
}

void AnimationSystem::onLateFrame(float dt) {
    // Index loop: nothing here adds animators, but a pose change never reaches a hook either.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < animators_.size(); ++i) {
        Animator* a = animators_[i].get();
        if (a == nullptr || !a->isActiveAndEnabled()) {
            if (a != nullptr) {
                a->registered_ = false; // listed again when it is next activated
            }
            continue;
        }
        a->advance(dt);
        animators_[kept++] = animators_[i];
    }
    animators_.resize(kept);
}

void registerAnimationComponents(ComponentRegistry& registry) {
    registry.add<Animator>("Animator");
}

} // namespace ah
