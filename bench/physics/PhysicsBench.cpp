// Ray casts, the physics step and a character move in a level-sized building.
#include "bench/physics/BuildingScene.h"
#include "platform/engine/Engine.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace ah;

struct Level {
    explicit Level(int crates, float lift = 0.0f) : engine(EngineConfig{}) {
        engine.log().setEcho(false);
        engine.addSystem<PhysicsWorld>(engine);
        registerPhysicsComponents(engine.registry());
        engine.scenes().addSceneText("building", bench::twoFloorBuilding(crates, lift).text());
        const std::string error = engine.scenes().loadNow("building");
        if (!error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::abort();
        }
        for (const auto& object : engine.scenes().objects()) {
            if (auto* body = object->getComponent<Rigidbody>()) {
                bodies.push_back(body);
                starts.push_back(object->transform().position());
            }
        }
    }
    PhysicsWorld& physics() { return engine.system<PhysicsWorld>(); }
    void steps(int count) {
        for (int i = 0; i < count; ++i) {
            physics().onFixedStep(Time::kFixedStep);
        }
    }
    // Puts every crate back where it started, still.
    void reset() {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            bodies[i]->transform().setPositionAndRotation(starts[i], kIdentity);
            bodies[i]->setVelocity(Vec3(0.0f));
        }
    }
    Engine engine;
    std::vector<Rigidbody*> bodies;
    std::vector<Vec3> starts;
};

// 1,000 rays of the kinds the game casts: 3 m view rays and 30 m sight lines, from eye height
// anywhere in the building, against the default ray layers, triggers included.
void BM_ThousandRayCasts(benchmark::State& state) {
    Level level(50);
    level.steps(100); // as in play: the crates have landed and the search trees have settled
    std::vector<Ray> rays;
    Random random(5);
    for (int i = 0; i < 1000; ++i) {
        const float floor = i % 4 == 0 ? bench::Building::kUpperFloor : 0.0f;
        const Vec3 origin{random.range(-29.0f, 29.0f), floor + random.range(1.0f, 2.0f),
                          random.range(-19.0f, 19.0f)};
        rays.push_back(
            {origin, normalizedOrZero({random.range(-1.0f, 1.0f), random.range(-0.2f, 0.2f),
                                       random.range(-1.0f, 1.0f)})});
    }
    const LayerMask mask = level.physics().defaultRayLayers();
    int hits = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < rays.size(); ++i) {
            hits += level.physics().raycast(rays[i], i % 2 == 0 ? 3.0f : 30.0f, mask).has_value()
                        ? 1
                        : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["hitShare"] =
        static_cast<double>(hits) / (1000.0 * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ThousandRayCasts)->Unit(benchmark::kMicrosecond);

// One fixed step with 200 crates, in three states: all at rest (asleep), 20 of them knocked
// about, and all 200 falling and tumbling (dropped again every 1.5 s so none settles).
void BM_StepWithTwoHundredBodiesAtRest(benchmark::State& state) {
    Level level(200);
    level.steps(400);
    for (auto _ : state) {
        level.physics().onFixedStep(Time::kFixedStep);
    }
}
BENCHMARK(BM_StepWithTwoHundredBodiesAtRest)->Unit(benchmark::kMicrosecond);

void BM_StepWithTwoHundredBodiesTwentyMoving(benchmark::State& state) {
    Level level(200);
    level.steps(400);
    int steps = 0;
    for (auto _ : state) {
        if (steps++ % 50 == 0) {
            state.PauseTiming();
            for (std::size_t i = 0; i < level.bodies.size(); i += 10) {
                level.bodies[i]->addImpulse({0.0f, 3.0f, 2.0f});
            }
            state.ResumeTiming();
        }
        level.physics().onFixedStep(Time::kFixedStep);
    }
}
BENCHMARK(BM_StepWithTwoHundredBodiesTwentyMoving)->Unit(benchmark::kMicrosecond);

void BM_StepWithTwoHundredBodiesAllMoving(benchmark::State& state) {
    Level level(200, 1.0f);
    int steps = 0;
    for (auto _ : state) {
        if (++steps % 75 == 0) {
            state.PauseTiming();
            level.reset();
            state.ResumeTiming();
        }
        level.physics().onFixedStep(Time::kFixedStep);
    }
}
BENCHMARK(BM_StepWithTwoHundredBodiesAllMoving)->Unit(benchmark::kMicrosecond);

// One character move with collide-and-slide, as the player makes every step, walking circles
// in the corridor.
void BM_CharacterMove(benchmark::State& state) {
    Level level(0);
    SceneObject& player = level.engine.scenes().createObject("Player");
    player.setActive(false);
    auto& body = player.addComponent<CharacterBody>();
    body.center = {0.0f, 1.0f, 0.0f};
    player.setActive(true); // joins the world with its centre set
    float angle = 0.0f;
    for (auto _ : state) {
        angle += 0.05f;
        body.move({0.12f * std::cos(angle), -0.2f, 0.12f * std::sin(angle)});
    }
}
BENCHMARK(BM_CharacterMove)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
