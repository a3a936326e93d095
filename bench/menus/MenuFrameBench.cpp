// The menus as the game runs them, headless: loading the main menu (its corridor, its 400
// widgets and their ten-language labels) and one frame of it with the options window up,
// and one frame of the loading screen.
#include "app/Runtime.h"
#include "game/menus/MainMenuScript.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// The whole game, headless, with its settings in a folder of its own.
class Game {
public:
    Game() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ah-bench-XXXXXX").string();
        data_ = ::mkdtemp(pattern.data());
        app::Options o;
        o.headless = true;
        o.dataDir = data_;
        o.contentDir = AH_CONTENT_DIR;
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
    ah::SceneManager& scenes() { return runtime_->engine().scenes(); }
    const std::string& error() const { return error_; }

private:
    std::filesystem::path data_;
    std::unique_ptr<app::Runtime> runtime_;
    std::string error_;
};

void BM_LoadMainMenu(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        const std::string error = game.scenes().loadNow("MainMenu");
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
}
BENCHMARK(BM_LoadMainMenu)->Unit(benchmark::kMillisecond);

void BM_MainMenuFrameWithOptionsOpen(benchmark::State& state) {
    Game game;
    game.scenes().loadNow("MainMenu");
    game.runtime().frame();
    game.scenes().findComponent<game::MainMenuScript>()->OpenOptionsWindow();
    for (auto _ : state) {
        game.runtime().frame();
    }
}
BENCHMARK(BM_MainMenuFrameWithOptionsOpen)->Unit(benchmark::kMicrosecond);

void BM_LoadingScreenFrame(benchmark::State& state) {
    Game game;
    game.scenes().loadNow("Loading");
    for (auto _ : state) {
        // Frames at a fixed 1/60 s would reach the level within seconds; a paused clock keeps
        // the screen up and still draws it.
        game.runtime().engine().time().setTimeScale(0.0f);
        game.runtime().frame();
    }
}
BENCHMARK(BM_LoadingScreenFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
