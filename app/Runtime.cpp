#include "app/Runtime.h"

#include "app/sandbox/DoorSwinger.h"
#include "app/sandbox/LifecycleNarrator.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <chrono>
#include <iostream>

namespace app {

namespace {
double nowSeconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}
} // namespace

Runtime::Runtime(Options options) : options_(std::move(options)) {
    if (options_.contentDir.empty()) {
        options_.contentDir = AH_DEFAULT_CONTENT_DIR;
    }
    engine_ = std::make_unique<ah::Engine>(ah::EngineConfig{options_.contentDir, options_.seed});
    registerComponents();
}

Runtime::~Runtime() = default;

void Runtime::registerComponents() {
    ah::ComponentRegistry& r = engine_->registry();
    r.add<sandbox::LifecycleNarrator>("LifecycleNarrator");
    r.add<sandbox::DoorSwinger>("DoorSwinger");
    ah::registerRenderComponents(r);
    ah::registerAnimationComponents(r);
}

std::string Runtime::addSystems() {
    ah::RenderSettings render;
    render.headless = options_.headless;
    render.gles = options_.gles;
    render.fullscreen = options_.fullscreen;
    render.vsync = options_.vsync;
    render.width = options_.width;
    render.height = options_.height;
    render.renderScale = options_.renderScale;
    std::string error;
    std::unique_ptr<ah::RenderBackend> backend = ah::RenderSystem::openBackend(render, error);
    if (!backend) {
        return error;
    }
    engine_->addSystem<ah::AnimationSystem>(options_.contentDir);
    engine_->addSystem<ah::RenderSystem>(*engine_, std::move(backend));
    return {};
}

std::string Runtime::start() {
    std::string error = ah::applyContentConfig(*engine_, sceneConfig_);
    if (!error.empty()) {
        return error;
    }
    error = addSystems();
    if (!error.empty()) {
        return error;
    }
    const std::string first = options_.scene.empty() ? sceneConfig_.firstScene : options_.scene;
    return engine_->scenes().loadNow(first);
}

void Runtime::frame() {
    float dt = kHeadlessFrame;
    if (!options_.headless) {
        const double now = nowSeconds();
        dt = lastFrameSeconds_ < 0.0 ? kHeadlessFrame : static_cast<float>(now - lastFrameSeconds_);
        lastFrameSeconds_ = now;
    }
    engine_->runFrame(dt);
}

int Runtime::run() {
    ah::RenderSystem& render = engine_->system<ah::RenderSystem>();
    for (int n = 0; !engine_->quitRequested() && (options_.frames < 0 || n < options_.frames); ++n) {
        if (!options_.screenshot.empty() && n == options_.frames - 1) {
            render.requestCapture();
        }
        frame();
    }
    if (!options_.screenshot.empty()) {
        const std::string error = render.saveCapture(options_.screenshot);
        if (!error.empty()) {
            std::cerr << "afterhours: " << error << "\n";
            return 1;
        }
    }
    return 0;
}

int Runtime::validateAll() {
    std::string error = ah::applyContentConfig(*engine_, sceneConfig_);
    if (!error.empty()) {
        std::cerr << "afterhours: " << error << "\n";
        return 1;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(options_.contentDir / "scenes")) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        error = engine_->scenes().validate(file.stem().string());
        if (!error.empty()) {
            std::cerr << "afterhours: " << error << "\n";
            return 1;
        }
    }
    for (const std::string& name : sceneConfig_.buildList) {
        if (!std::filesystem::exists(options_.contentDir / "scenes" / (name + ".json"))) {
            std::cerr << "afterhours: the build list names scene \"" << name
                      << "\", which has no file\n";
            return 1;
        }
    }
    std::cout << "afterhours: " << files.size() << " scene files are valid\n";
    return 0;
}

} // namespace app
