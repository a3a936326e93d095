#include "bench/DataDir.h"
#include "bench/render/LevelScene.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/engine/ContentConfig.h"
#include "platform/engine/Engine.h"
#include "platform/render/RenderSystem.h"
#include "tools/levelbake/SceneLight.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace ah::bench {
namespace {

namespace fs = std::filesystem;

// The level as the game ships one: its light baked by the level baker into a file beside
// its scene, in a folder of the run's own.
const fs::path& bakedLevelDir() {
    static const ::bench::DataDir folder("render");
    static const bool baked = [] {
        nlohmann::json scene = nlohmann::json::parse(levelSceneJson());
        const BakedLight light = levelbake::bakeSceneLight(scene, "level.light", Vec3(0.01f));
        std::ofstream(folder.path() / "level.json") << scene.dump();
        return writeBakedLight(folder.path() / "level.light", light).empty();
    }();
    if (!baked) {
        std::fprintf(stderr, "cannot write the level's light into %s\n", folder.path().c_str());
    }
    return folder.path();
}

// Frames of a level-sized school at 1280 x 720, the player walking down the corridor with
// the torch on. Reports frames per second and the draw calls of a frame.
void levelFrames(benchmark::State& state, bool gles, float renderScale) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no display: run under xvfb-run -a -s \"-screen 0 1280x720x24\"");
        return;
    }
    Engine engine(EngineConfig{AH_CONTENT_DIR, 1});
    engine.log().setEcho(false);
    SceneConfig config;
    applyContentConfig(engine, config); // the layer names the enemy is on
    RenderSettings settings;
    settings.headless = false;
    settings.gles = gles;
    settings.vsync = false;
    settings.renderScale = renderScale;
    std::string error;
    auto backend = RenderSystem::openBackend(settings, error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine.addSystem<AnimationSystem>(AH_CONTENT_DIR);
    RenderSystem& render = engine.addSystem<RenderSystem>(engine, std::move(backend));
    registerRenderComponents(engine.registry());
    registerAnimationComponents(engine.registry());
    engine.scenes().addSceneDirectory(bakedLevelDir());
    error = engine.scenes().loadNow("level");
    if (!error.empty() || !render.bakedLight()) {
        state.SkipWithError(error.empty() ? "the level's light did not load" : error.c_str());
        return;
    }
    Transform& player = engine.scenes().findByName("Player")->transform();
    engine.runFrame(1.0f / 60.0f); // uploads meshes and textures
    float x = 3.0f;
    int drawCalls = 0;
    int triangles = 0;
    timespec t0{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t0);
    for (auto _ : state) {
        x = x > 55.0f ? 3.0f : x + 0.05f;
        player.setLocalPosition(Vec3(x, 0.0f, 0.0f));
        engine.runFrame(1.0f / 60.0f);
        drawCalls = std::max(drawCalls, render.stats().drawCalls);
        triangles = std::max(triangles, render.stats().triangles);
    }
    timespec t1{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t1);
    state.counters["workMsPerFrame"] =
        ((t1.tv_sec - t0.tv_sec) * 1e3 + (t1.tv_nsec - t0.tv_nsec) / 1e6) /
        static_cast<double>(state.iterations());
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = drawCalls;
    state.counters["triangles"] = triangles;
    state.counters["staticBatches"] = render.stats().staticBatches;
}

// The same level headless, its doors and enemy animating, with (1) and without (0) the render
// system: what the null backend costs a frame.
void BM_HeadlessLevelFrame(benchmark::State& state) {
    const bool withRendering = state.range(0) != 0;
    Engine engine(EngineConfig{AH_CONTENT_DIR, 1});
    engine.log().setEcho(false);
    SceneConfig config;
    applyContentConfig(engine, config);
    std::string error;
    engine.addSystem<AnimationSystem>(AH_CONTENT_DIR);
    if (withRendering) {
        engine.addSystem<RenderSystem>(engine, RenderSystem::openBackend(RenderSettings{}, error));
    }
    registerRenderComponents(engine.registry());
    registerAnimationComponents(engine.registry());
    engine.scenes().addSceneDirectory(bakedLevelDir());
    error = engine.scenes().loadNow("level");
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        engine.runFrame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_HeadlessLevelFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The argument is the render scale in percent of the window's pixels.
void BM_LevelFrameGl33(benchmark::State& state) {
    levelFrames(state, false, static_cast<float>(state.range(0)) / 100.0f);
}
void BM_LevelFrameGles30(benchmark::State& state) {
    levelFrames(state, true, static_cast<float>(state.range(0)) / 100.0f);
}

BENCHMARK(BM_LevelFrameGl33)
    ->Arg(100)
    ->Arg(75)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->UseRealTime();
BENCHMARK(BM_LevelFrameGles30)
    ->Arg(100)
    ->Arg(75)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->UseRealTime();

} // namespace
} // namespace ah::bench

BENCHMARK_MAIN();
