// One headless engine frame over a scene of 1,000 objects with 3 components each, the way a
// level's props, triggers and markers fill a scene: one moves its object every fixed step,
// one turns it every frame, one reads the world pose late in the frame.
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

#include <benchmark/benchmark.h>

namespace {

class Drifter : public ah::Component {
protected:
    void onFixedStep() override {
        ah::Vec3 p = transform().localPosition();
        p.x += 0.01f;
        transform().setLocalPosition(p);
    }
};

class Spinner : public ah::Component {
protected:
    void onFrame() override {
        angle_ += time().deltaTime();
        transform().setLocalRotation(glm::angleAxis(angle_, ah::Vec3(0.0f, 1.0f, 0.0f)));
    }

private:
    float angle_ = 0.0f;
};

class Watcher : public ah::Component {
public:
    float sum = 0.0f;

protected:
    void onLateFrame() override { sum += transform().position().x; }
};

void buildScene(ah::Engine& engine, int objects, int childrenPerRoot) {
    ah::SceneObject* root = nullptr;
    for (int i = 0; i < objects; ++i) {
        const bool isRoot = childrenPerRoot == 0 || i % (childrenPerRoot + 1) == 0;
        ah::SceneObject& o =
            engine.scenes().createObject("Object" + std::to_string(i), isRoot ? nullptr : root);
        if (isRoot) {
            root = &o;
        }
        o.addComponent<Drifter>();
        o.addComponent<Spinner>();
        o.addComponent<Watcher>();
    }
}

// range(0): objects; range(1): children under each root (0: all roots).
void BM_HeadlessFrame(benchmark::State& state) {
    ah::Engine engine;
    engine.log().setEcho(false);
    buildScene(engine, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    engine.runFrame(1.0f / 60.0f); // starts every component
    for (auto _ : state) {
        engine.runFrame(1.0f / 60.0f);
    }
    state.counters["components"] = static_cast<double>(engine.liveComponentCount());
}
BENCHMARK(BM_HeadlessFrame)->Args({1000, 0})->Args({1000, 9})->Unit(benchmark::kMicrosecond);

} // namespace
