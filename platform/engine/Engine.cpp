#include "platform/engine/Engine.h"

#include "platform/engine/Component.h"

#include <algorithm>

namespace ah {

Engine::Engine(EngineConfig config)
    : config_(std::move(config)), random_(config_.seed), scheduler_(time_, log_),
      scenes_(std::make_unique<SceneManager>(*this, config_.contentDir)) {}

Engine::~Engine() {
    // Objects go first, while the systems their components talk to still exist. The systems
    // hear that the scene is going, as at a scene change, so none of them reacts to the
    // objects leaving one by one.
    for (auto& s : systems_) {
        s->onSceneUnloading();
    }
    scenes_->destroyAll();
    scenes_.reset();
    while (!systems_.empty()) {
        systems_.pop_back();
    }
}

template <class Fn>
void Engine::runHook(std::vector<Component*>& list, unsigned char hook, Fn&& fn) {
    bool idle = false;
    // Index loop: components made during the pass are appended and wait for their start.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (c->active_ && c->started_) {
            fn(*c);
            idle = idle || (c->idleHooks_ & hook) != 0;
        }
    }
    if (idle) {
        std::erase_if(list, [hook](const Component* c) { return (c->idleHooks_ & hook) != 0; });
    }
}

void Engine::startPending() {
    for (std::size_t i = 0; i < toStart_.size(); ++i) {
        Component* c = toStart_[i];
        if (c->active_ && !c->started_) {
            c->started_ = true;
            c->onStarted();
        }
    }
    toStart_.clear();
}

void Engine::runFrame(float realDelta) {
    const int fixedSteps = time_.beginFrame(realDelta);
    for (auto& s : systems_) {
        s->onPollEvents();
    }
    for (auto& s : systems_) {
        s->onEventsPolled();
    }
    startPending();
    for (int i = 0; i < fixedSteps; ++i) {
        time_.setInFixedStep(true);
        runHook(fixedStepHooks_, Component::kFixedStepHook, [](Component& c) { c.onFixedStep(); });
        for (auto& s : systems_) {
            s->onFixedStep(Time::kFixedStep);
        }
        time_.setInFixedStep(false);
    }
    startPending();
    runHook(frameHooks_, Component::kFrameHook, [](Component& c) { c.onFrame(); });
    for (auto& s : systems_) {
        s->onFrame(time_.deltaTime());
    }
    scheduler_.runDue();
    runHook(lateFrameHooks_, Component::kLateFrameHook, [](Component& c) { c.onLateFrame(); });
    for (auto& s : systems_) {
        s->onLateFrame(time_.deltaTime());
    }
    for (auto& s : systems_) {
        s->onRender();
    }
    scheduler_.runEndOfFrame();
    scenes_->endOfFrame();
    for (auto& s : systems_) {
        s->onFrameEnd();
    }
}

void Engine::componentActivated(Component& component) {
    if (!component.listed_) {
        component.listed_ = true;
        ++listedCount_;
        fixedStepHooks_.push_back(&component);
        frameHooks_.push_back(&component);
        lateFrameHooks_.push_back(&component);
    }
    if (!component.started_) {
        toStart_.push_back(&component);
    }
}

void Engine::componentDeactivated(Component& component) {
    scheduler_.stopAll(component);
}

void Engine::componentRemoved(Component& component) {
    if (component.listed_) {
        --listedCount_;
    }
    scheduler_.stopAll(component);
    scheduler_.cancelAll(component);
}

void Engine::compactComponents() {
    // Called before removed components are freed; a pass in progress never sees them again
    // because they are no longer active.
    const auto removed = [](const Component* c) { return c->removed_; };
    std::erase_if(fixedStepHooks_, removed);
    std::erase_if(frameHooks_, removed);
    std::erase_if(lateFrameHooks_, removed);
    std::erase_if(toStart_, removed);
}

std::size_t Engine::liveComponentCount() const {
    return listedCount_;
}

} // namespace ah
