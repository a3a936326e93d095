// A headless frame of the whole game while the scene grows by objects that do nothing in a
// frame: level props with a static box collider and a mesh. What moves stays the same (a
// kinematic shuttle through a trigger volume, a swinging static leaf), so the frame cost must
// stay flat from 1,000 to 16,000 props.
//
// Under callgrind (bench/level_cost.sh --scaling) only the frames are counted: collection is
// toggled around each iteration of 60 frames, and the iteration count says how many ran.
#include "app/Runtime.h"
#include "bench/DataDir.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <valgrind/callgrind.h>

namespace {

constexpr int kFramesPerIteration = 60;

// Back and forth along x through the trigger volume, one step at a time.
class Shuttle : public ah::Component {
protected:
    void onFixedStep() override {
        t_ += time().fixedDeltaTime();
        transform().setPosition({6.0f * std::sin(t_), 1.0f, 0.0f});
    }

private:
    float t_ = 0.0f;
};

// A leaf that code turns every frame, as an animated door turns its static collider.
class Swing : public ah::Component {
protected:
    void onFrame() override {
        t_ += time().deltaTime();
        transform().setRotation(glm::angleAxis(std::sin(t_), ah::kUp));
    }

private:
    float t_ = 0.0f;
};

using bench::DataDir;

ah::SceneObject& box(ah::Engine& engine, const std::string& name, ah::Vec3 at, ah::Vec3 size) {
    ah::SceneObject& o = engine.scenes().createObject(name);
    o.transform().setPosition(at);
    o.addComponent<ah::BoxCollider>().size = size;
    return o;
}

void buildScene(ah::Engine& engine, int props) {
    box(engine, "Floor", {0.0f, -0.5f, 0.0f}, {400.0f, 1.0f, 400.0f});
    ah::SceneObject& shuttle = box(engine, "Shuttle", {0.0f, 1.0f, 0.0f}, ah::Vec3{0.5f});
    shuttle.addComponent<ah::Rigidbody>().setKinematic(true);
    shuttle.addComponent<Shuttle>();
    box(engine, "Gate", {0.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 4.0f})
        .getComponent<ah::BoxCollider>()
        ->isTrigger = true;
    box(engine, "Leaf", {-3.0f, 1.0f, 4.0f}, {1.0f, 2.0f, 0.1f}).addComponent<Swing>();
    // Props on a grid away from what moves, as a level's desks and walls stand about.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(props))));
    for (int i = 0; i < props; ++i) {
        const ah::Vec3 at{20.0f + 1.5f * static_cast<float>(i % side), 0.5f,
                          -100.0f + 1.5f * static_cast<float>(i / side)};
        ah::SceneObject& o = box(engine, "Prop" + std::to_string(i), at, {1.0f, 1.0f, 1.0f});
        auto& mesh = o.addComponent<ah::MeshRenderer>();
        mesh.isStatic = true;
    }
}

void BM_FrameWithStaticObjects(benchmark::State& state) {
    DataDir data;
    app::Options o;
    o.headless = true;
    o.dataDir = data.path();
    o.scene = "sandbox_lifecycle";
    o.adSwitchUrl = "http://127.0.0.1:9/ads.txt";
    app::Runtime game(o);
    game.engine().log().setEcho(false);
    game.engine().scenes().addSceneText("props", R"({ "objects": [] })");
    if (const std::string error = game.start(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    if (const std::string error = game.engine().scenes().loadNow("props"); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    buildScene(game.engine(), static_cast<int>(state.range(0)));
    for (int i = 0; i < 120; ++i) {
        game.frame(); // everything started, the first steps taken
    }
    // One second of play an iteration, so every iteration holds the same fixed steps.
    for (auto _ : state) {
        CALLGRIND_TOGGLE_COLLECT;
        for (int i = 0; i < kFramesPerIteration; ++i) {
            game.frame();
        }
        CALLGRIND_TOGGLE_COLLECT;
    }
    state.counters["components"] = static_cast<double>(game.engine().liveComponentCount());
}
BENCHMARK(BM_FrameWithStaticObjects)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
