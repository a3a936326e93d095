#pragma once

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/EngineSystem.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Time.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace ah {

struct EngineConfig {
    std::filesystem::path contentDir = "content";
    std::uint64_t seed = 1;
};

// Owns the clocks, the scheduler, the log, the registry, the scenes and the platform
// systems, and runs one frame at a time in the order every part relies on; app/FrameTable.cpp
// spells it out, with every system of the program in its place.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const EngineConfig& config() const { return config_; }
    Time& time() { return time_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    Scheduler& scheduler() { return scheduler_; }
    ComponentRegistry& registry() { return registry_; }
    Layers& layers() { return layers_; }
    SceneManager& scenes() { return *scenes_; }

    template <class S, class... Args> S& addSystem(Args&&... args) {
        auto system = std::make_unique<S>(std::forward<Args>(args)...);
        S& ref = *system;
        systemsByType_[std::type_index(typeid(S))] = system.get();
        systems_.push_back(std::move(system));
        return ref;
    }
    template <class S> S* findSystem() const {
        auto it = systemsByType_.find(std::type_index(typeid(S)));
        return it == systemsByType_.end() ? nullptr : static_cast<S*>(it->second);
    }
    // A missing system is a wiring mistake of the program, not a condition to handle.
    template <class S> S& system() const {
        S* s = findSystem<S>();
        if (s == nullptr) {
            std::fprintf(stderr, "afterhours: engine system %s was never added\n",
                         typeid(S).name());
            std::abort();
        }
        return *s;
    }
    const std::vector<std::unique_ptr<EngineSystem>>& systems() const { return systems_; }

    void runFrame(float realDelta);
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Bookkeeping called by objects and components.
    void componentActivated(Component& component);
    void componentDeactivated(Component& component);
    void componentRemoved(Component& component);
    void compactComponents();
    std::size_t liveComponentCount() const;

private:
    // Calls one per-frame hook on the started, active components of its list, then drops from
    // the list those whose class turned out not to override it.
    template <class Fn> void runHook(std::vector<Component*>& list, unsigned char hook, Fn&& fn);
    void startPending();

    EngineConfig config_;
    Log log_;
    Time time_;
    Random random_;
    Scheduler scheduler_;
    ComponentRegistry registry_;
    Layers layers_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unordered_map<std::type_index, EngineSystem*> systemsByType_;
    std::unique_ptr<SceneManager> scenes_;
    // Components activated at least once, in activation order, one list per per-frame hook.
    std::vector<Component*> fixedStepHooks_;
    std::vector<Component*> frameHooks_;
    std::vector<Component*> lateFrameHooks_;
    std::size_t listedCount_ = 0;
    std::vector<Component*> toStart_;
    bool quitRequested_ = false;
};

} // namespace ah
