// Each level as the game runs it, headless: loading it (objects, physics, the navigation
// bake) and one frame of play with the enemy on its patrol.
#include "app/Runtime.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

class Game {
public:
    Game() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ah-levels-XXXXXX").string();
        data_ = ::mkdtemp(pattern.data());
        app::Options o;
        o.headless = true;
        o.dataDir = data_;
        o.contentDir = AH_CONTENT_DIR;
        // A refused loopback port: no benchmark talks to the network.
        o.adSwitchUrl = "http://127.0.0.1:9/ads.txt";
        runtime_ = std::make_unique<app::Runtime>(o);
        runtime_->engine().log().setEcho(false);
        runtime_->engine().log().setCapture(false);
        error_ = runtime_->start();
    }
    ~Game() {
        runtime_.reset();
        std::filesystem::remove_all(data_);
    }
    app::Runtime& runtime() { return *runtime_; }
    const std::string& error() const { return error_; }

private:
    std::filesystem::path data_;
    std::unique_ptr<app::Runtime> runtime_;
    std::string error_;
};

void loadLevel(benchmark::State& state, const std::string& level) {
    Game game;
    for (auto _ : state) {
        const std::string error = game.runtime().engine().scenes().loadNow(level);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
}

void levelFrame(benchmark::State& state, const std::string& level) {
    Game game;
    const std::string error = game.runtime().engine().scenes().loadNow(level);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Past the first frames of the level, with the enemy out on its patrol.
    for (int i = 0; i < 120; ++i) {
        game.runtime().frame();
    }
    for (auto _ : state) {
        game.runtime().frame();
    }
}

} // namespace

int main(int argc, char** argv) {
    // Every level the build baked, in order.
    for (int n = 1; n <= 7; ++n) {
        const std::string level = std::to_string(n);
        if (!std::filesystem::exists(std::filesystem::path(AH_BAKED_SCENES_DIR) / (level + ".json"))) {
            continue;
        }
        benchmark::RegisterBenchmark(("BM_LoadLevel/" + level).c_str(), loadLevel, level)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_LevelFrame/" + level).c_str(), levelFrame, level)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
