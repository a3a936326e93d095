// Every level of the game's content, in the whole game headless: loading it (the scene built
// from its baked file, the navigation mesh read from the one prepared beside it) and one frame
// of play with the enemy on its patrol and the player standing at the start.
#include "app/Runtime.h"
#include "bench/DataDir.h"
#include "platform/navigation/NavigationSystem.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;

using bench::DataDir;

std::unique_ptr<app::Runtime> gameIn(const DataDir& data, const std::string& level) {
    app::Options o;
    o.headless = true;
    o.dataDir = data.path();
    o.scene = level;
    // A closed loopback port: the ad switch check fails at once and never leaves the machine.
    o.adSwitchUrl = "http://127.0.0.1:9/ads.txt";
    auto runtime = std::make_unique<app::Runtime>(o);
    runtime->engine().log().setEcho(false);
    const std::string error = runtime->start();
    if (!error.empty()) {
        std::fprintf(stderr, "level %s: %s\n", level.c_str(), error.c_str());
        std::abort();
    }
    return runtime;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void loadLevel(benchmark::State& state, const std::string& level) {
    DataDir data;
    auto game = gameIn(data, level);
    for (auto _ : state) {
        // As in the game, the level replaces a small scene (the loading screen's), whose
        // unloading is not the level's cost.
        state.PauseTiming();
        game->engine().scenes().loadNow("sandbox_lifecycle");
        state.ResumeTiming();
        const std::string error = game->engine().scenes().loadNow(level);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    state.counters["objects"] = static_cast<double>(game->engine().scenes().objects().size());
}

// The navigation bake alone, as a load without a prepared mesh makes it.
void bakeLevel(benchmark::State& state, const std::string& level) {
    DataDir data;
    auto game = gameIn(data, level);
    auto& navigation = game->engine().system<ah::NavigationSystem>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(navigation.bake());
    }
    state.counters["polygons"] = navigation.polygonCount();
}

void levelFrame(benchmark::State& state, const std::string& level) {
    DataDir data;
    auto game = gameIn(data, level);
    for (int i = 0; i < 60; ++i) {
        game->frame();
    }
    for (auto _ : state) {
        game->frame();
    }
    state.counters["components"] = static_cast<double>(game->engine().liveComponentCount());
    state.counters["peakMB"] = peakMegabytes();
}

std::vector<std::string> contentLevels() {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(AH_CONTENT_DIR "/levels")) {
        if (entry.path().extension() == ".txt") {
            out.push_back(entry.path().stem().string());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

int main(int argc, char** argv) {
    for (const std::string& level : contentLevels()) {
        benchmark::RegisterBenchmark(("BM_LoadLevel/" + level).c_str(), loadLevel, level)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_BakeLevel/" + level).c_str(), bakeLevel, level)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_LevelFrame/" + level).c_str(), levelFrame, level)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
