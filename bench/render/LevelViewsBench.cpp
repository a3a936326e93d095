// Every level of the game drawn in a window at 1280 x 720, as a player sees it: the heaviest
// view of each level and the work a frame of it costs. Views stand on every third floor cell
// of every storey and look four ways; all are drawn once at a quarter of the pixels to find
// the dearest, and the dearest few are then measured at the benchmark's render scale.
//
// With AH_SCREENSHOT_DIR set it also writes each level's start, with the torch on and off,
// as <dir>/level<N>_start_torch_{on,off}.png.
#include "app/Runtime.h"
#include "bench/ContentLevels.h"
#include "bench/DataDir.h"
#include "platform/engine/Engine.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSystem.h"
#include "tools/levelbake/FloorPlan.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using bench::contentLevels;

struct View {
    ah::Vec3 feet{0.0f};
    float yaw = 0.0f; // degrees, 0 north
    std::string where;
};

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

levelbake::FloorPlan planOf(const std::string& level) {
    const fs::path file = fs::path(AH_CONTENT_DIR) / "levels" / (level + ".txt");
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    levelbake::FloorPlan plan;
    std::string error;
    if (!levelbake::parseFloorPlan(text.str(), file.string(), plan, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::abort();
    }
    return plan;
}

// Cells a player can stand in with nothing in front of the eye.
bool standable(char c) {
    return std::string_view(".PE0123456789ci*").find(c) != std::string_view::npos;
}

std::vector<View> candidateViews(const levelbake::FloorPlan& plan) {
    std::vector<View> views;
    for (const levelbake::Storey& s : plan.storeys) {
        const float base = static_cast<float>(s.number - 1) * plan.storeyHeight;
        for (int z = 1; z < plan.depth; z += 3) {
            for (int x = 1; x < plan.width; x += 3) {
                if (!standable(s.at(x, z))) {
                    continue;
                }
                for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
                    views.push_back(
                        {{static_cast<float>(x) + 0.5f, base, static_cast<float>(z) + 0.5f},
                         yaw,
                         "storey " + std::to_string(s.number) + ", cell (" + std::to_string(x) +
                             ", " + std::to_string(z) + "), facing " +
                             std::to_string(static_cast<int>(yaw))});
                }
            }
        }
    }
    return views;
}

// The game in a window with the level loaded and standing still: no game time passes and the
// player's own components (controller, body) are off, so only the view moves it.
class Stills {
public:
    Stills(const std::string& level, float renderScale) {
        app::Options o;
        o.headless = false;
        o.vsync = false;
        o.renderScale = renderScale;
        o.dataDir = data_.path();
        o.scene = level;
        o.adSwitchUrl = "http://127.0.0.1:9/ads.txt";
        game_ = std::make_unique<app::Runtime>(o);
        game_->engine().log().setEcho(false);
        error_ = game_->start();
        if (!error_.empty()) {
            return;
        }
        player_ = game_->engine().scenes().findByName("Player");
        head_ = game_->engine().scenes().findByName("Player/Head");
        if (player_ == nullptr || head_ == nullptr) {
            error_ = "level " + level + " has no Player/Head";
            return;
        }
        start_ = {player_->transform().position(), 0.0f, "the start"};
        startRotation_ = player_->transform().rotation();
        game_->engine().time().setTimeScale(0.0f);
        for (const auto& c : player_->components()) {
            c->setEnabled(false);
        }
        torch_ = head_->getComponent<ah::Light>();
    }
    const std::string& error() const { return error_; }
    ah::RenderSystem& render() { return game_->engine().system<ah::RenderSystem>(); }

    void look(const View& v) {
        player_->transform().setPositionAndRotation(v.feet + ah::Vec3(0, 0.02f, 0),
                                                    ah::fromEulerDegrees({0, -v.yaw, 0}));
        head_->transform().setLocalRotation(ah::kIdentity);
    }
    void lookFromStart() {
        player_->transform().setPositionAndRotation(start_.feet, startRotation_);
        head_->transform().setLocalRotation(ah::kIdentity);
    }
    void torch(bool on) {
        if (torch_ != nullptr) {
            torch_->setEnabled(on);
        }
    }
    // CPU work of all threads for `frames` frames, per frame, after one frame to settle.
    double workPerFrame(int frames) {
        game_->frame();
        const double t0 = cpuMs();
        for (int i = 0; i < frames; ++i) {
            game_->frame();
        }
        return (cpuMs() - t0) / frames;
    }

private:
    bench::DataDir data_{"views"};
    std::unique_ptr<app::Runtime> game_;
    std::string error_;
    ah::SceneObject* player_ = nullptr;
    ah::SceneObject* head_ = nullptr;
    ah::Light* torch_ = nullptr;
    View start_;
    ah::Quat startRotation_ = ah::kIdentity;
};

// The dearest views of a level, found once per run.
const std::vector<View>& dearestViews(const std::string& level, std::string& error) {
    static std::map<std::string, std::vector<View>> found;
    if (auto it = found.find(level); it != found.end()) {
        return it->second;
    }
    Stills stills(level, 0.25f);
    std::vector<std::pair<double, View>> costs;
    if (error = stills.error(); error.empty()) {
        for (const View& v : candidateViews(planOf(level))) {
            stills.look(v);
            costs.emplace_back(stills.workPerFrame(1), v);
        }
    }
    std::sort(costs.begin(), costs.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<View>& out = found[level];
    for (std::size_t i = 0; i < std::min<std::size_t>(costs.size(), 4); ++i) {
        out.push_back(costs[i].second);
    }
    return out;
}

void heaviestView(benchmark::State& state, const std::string& level) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no display: run under xvfb-run -a -s \"-screen 0 1280x720x24\"");
        return;
    }
    std::string error;
    const std::vector<View>& dearest = dearestViews(level, error);
    Stills stills(level, static_cast<float>(state.range(0)) / 100.0f);
    if (!error.empty() || !stills.error().empty()) {
        state.SkipWithError((error + stills.error()).c_str());
        return;
    }
    const View* heaviest = nullptr;
    double most = -1.0;
    for (const View& v : dearest) {
        stills.look(v);
        if (const double work = stills.workPerFrame(4); work > most) {
            most = work;
            heaviest = &v;
        }
    }
    if (heaviest == nullptr) {
        state.SkipWithError("no view to draw");
        return;
    }
    stills.look(*heaviest);
    int drawCalls = 0;
    const double t0 = cpuMs();
    for (auto _ : state) {
        stills.workPerFrame(0);
        drawCalls = std::max(drawCalls, stills.render().stats().drawCalls);
    }
    state.counters["workMsPerFrame"] = (cpuMs() - t0) / static_cast<double>(state.iterations());
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = drawCalls;
    state.SetLabel(heaviest->where);
}

// Each level's start with the torch on and off, written as pictures; nothing is timed.
void startPictures(const std::string& level, const fs::path& dir) {
    Stills stills(level, 1.0f);
    if (!stills.error().empty()) {
        std::fprintf(stderr, "level %s: %s\n", level.c_str(), stills.error().c_str());
        return;
    }
    stills.lookFromStart();
    for (bool on : {true, false}) {
        stills.torch(on);
        stills.workPerFrame(2);
        stills.render().requestCapture();
        stills.workPerFrame(0);
        const fs::path file =
            dir / ("level" + level + "_start_torch_" + (on ? "on" : "off") + ".png");
        if (const std::string why = stills.render().saveCapture(file); !why.empty()) {
            std::fprintf(stderr, "%s\n", why.c_str());
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    if (const char* dir = std::getenv("AH_SCREENSHOT_DIR"); dir != nullptr && *dir != '\0') {
        fs::create_directories(dir);
        for (const std::string& level : contentLevels()) {
            startPictures(level, dir);
        }
    }
    for (const std::string& level : contentLevels()) {
        benchmark::RegisterBenchmark(("BM_HeaviestView/" + level).c_str(), heaviestView, level)
            ->Arg(100)
            ->Arg(50)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(2.0)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
