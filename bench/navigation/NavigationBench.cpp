// Baking the navigation mesh of a level-sized two-floor building, and an agent's path update.
#include "bench/physics/BuildingScene.h"
#include "platform/engine/Engine.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavigationComponents.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace ah;

// Ground-floor room 0 and first-floor room 0, on either side of the building from the stairs.
constexpr Vec3 kGroundRoom{-27.0f, 0.0f, -12.0f};
constexpr Vec3 kUpperRoom{-27.0f, bench::Building::kUpperFloor, 12.0f};

struct Building {
    explicit Building(bool withAgent) : engine(EngineConfig{}) {
        engine.log().setEcho(false);
        engine.addSystem<PhysicsWorld>(engine);
        engine.addSystem<NavigationSystem>(engine);
        registerPhysicsComponents(engine.registry());
        registerNavigationComponents(engine.registry());
        bench::Building building = bench::twoFloorBuilding(0);
        if (withAgent) {
            building.objects.push_back(R"({ "name": "Enemy", "position": )" +
                                       bench::vec(kGroundRoom) +
                                       R"(, "components": [ { "type": "NavAgent", "radius": 0.4,
                                           "height": 1.8, "speed": 6.5 } ] })");
        }
        engine.scenes().addSceneText("building", building.text());
        const std::string error = engine.scenes().loadNow("building");
        if (!error.empty() || !navigation().hasNavMesh()) {
            std::fprintf(stderr, "building: %s\n", error.c_str());
            std::abort();
        }
    }
    NavigationSystem& navigation() { return engine.system<NavigationSystem>(); }
    NavAgent& agent() { return *engine.scenes().findByName("Enemy")->getComponent<NavAgent>(); }
    Engine engine;
};

void BM_BakeTwoFloorBuilding(benchmark::State& state) {
    Building building(false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(building.navigation().bake());
    }
    state.counters["polygons"] = building.navigation().polygonCount();
}
BENCHMARK(BM_BakeTwoFloorBuilding)->Unit(benchmark::kMillisecond);

// A new far destination (to the other floor, by the stairs at the other end) planned and
// walked for one frame: what the enemy pays when it first sees the player across the level.
void BM_AgentPathUpdate(benchmark::State& state) {
    Building building(true);
    NavAgent& agent = building.agent();
    agent.setDestination(kUpperRoom);
    building.navigation().onFrame(1.0f / 60.0f);
    if (!std::isfinite(agent.remainingDistance()) || agent.remainingDistance() < 60.0f) {
        state.SkipWithError("the far room cannot be reached through the building");
        return;
    }
    state.counters["pathMetres"] = agent.remainingDistance();
    bool up = false;
    for (auto _ : state) {
        agent.setDestination(up ? kUpperRoom : kUpperRoom + Vec3(1.0f, 0.0f, 0.0f));
        up = !up;
        building.navigation().onFrame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_AgentPathUpdate)->Unit(benchmark::kMicrosecond);

// One frame of walking an existing path, with no new plan.
void BM_AgentWalkFrame(benchmark::State& state) {
    Building building(true);
    NavAgent& agent = building.agent();
    agent.setDestination(kUpperRoom);
    int frames = 0;
    for (auto _ : state) {
        if (++frames % 600 == 0) {
            state.PauseTiming();
            agent.warp(kGroundRoom);
            agent.setDestination(kUpperRoom);
            building.navigation().onFrame(1.0f / 60.0f);
            state.ResumeTiming();
        }
        building.navigation().onFrame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_AgentWalkFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
