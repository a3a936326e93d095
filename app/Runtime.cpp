#include "app/Runtime.h"

#include "app/sandbox/LifecycleNarrator.h"
#include "game/ads/AdsComponents.h"
#include "platform/adsdk/AdNetworks.h"
#include "platform/adsdk/NullAdPresenter.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/InputNames.h"
#include "platform/input/InputReplay.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RegisterUiComponents.h"
#include "platform/ui/UiSystem.h"
#include "platform/storage/SettingsStore.h"
#include "platform/system/DataDir.h"
#include "platform/system/SystemServices.h"
#include "platform/web/WebClient.h"

#include <algorithm>
#include <chrono>
#include <iostream>

namespace app {

namespace {
double nowSeconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// Clips come from --sounds-dir, or the sounds the build synthesised, then content/sounds.
ah::AudioDesc audioDesc(const Options& o, bool openDevice) {
    ah::AudioDesc desc;
    desc.clipFolders = {o.soundsDir.empty() ? std::filesystem::path(AH_DEFAULT_SOUNDS_DIR)
                                            : o.soundsDir,
                        o.contentDir / "sounds"};
    desc.openDevice = openDevice;
    desc.nullOutput = o.headless;
    return desc;
}
// What the interface needs of the frame's input: pointers, and the buttons that press
// on-screen buttons from a keyboard or gamepad.
ah::UiInputFrame interfaceFrame(ah::InputSystem& input) {
    ah::UiInputFrame frame;
    for (const ah::Pointer& p : input.pointers()) {
        frame.pointers.push_back({p.id, p.position, p.down, p.pressed, p.released});
    }
    for (std::string_view name : {ah::input::kUse, ah::input::kRun, ah::input::kThrow,
                                  ah::input::kEat, ah::input::kHide, ah::input::kPause,
                                  ah::input::kJump}) {
        const ah::ButtonState b = input.interfaceButton(name);
        if (b.down) {
            frame.buttonsDown.emplace_back(name);
        }
        if (b.held) {
            frame.buttonsHeld.emplace_back(name);
        }
        if (b.up) {
            frame.buttonsUp.emplace_back(name);
        }
    }
    return frame;
}
} // namespace

Runtime::Runtime(Options options) : options_(std::move(options)) {
    if (options_.contentDir.empty()) {
        options_.contentDir = AH_DEFAULT_CONTENT_DIR;
    }
    engine_ = std::make_unique<ah::Engine>(ah::EngineConfig{options_.contentDir, options_.seed});
    // Levels are drawn as floor plans and baked into scenes when the game is built.
    engine_->scenes().addSceneDirectory(AH_BAKED_SCENES_DIR);
    registerComponents();
}

Runtime::~Runtime() = default;

void Runtime::registerComponents() {
    ah::ComponentRegistry& r = engine_->registry();
    r.add<sandbox::LifecycleNarrator>("LifecycleNarrator");
    r.add<ah::AudioSource>("AudioSource");
    r.add<ah::AudioListener>("AudioListener");
    ah::registerUiComponents(r);
    game::registerAdsComponents(r);
}

void Runtime::addSystems() {
    // Input polls first in every frame.
    auto& input = engine_->addSystem<ah::InputSystem>(*engine_, ah::InputSystemDesc{!options_.headless});
    // The interface reads the same pointers and buttons, and its on-screen controls publish
    // into the input layers.
    auto& ui = engine_->addSystem<ah::UiSystem>(*engine_);
    ui.setTouchControlLayer(input.touchControls());
    ui.setInputSource([&input] { return interfaceFrame(input); });
    ui.setVirtualAxisSink([&input](const ah::AxisValues& axes) {
        for (const auto& [name, value] : axes) {
            input.onScreenControls().setAxis(name, value);
        }
    });
    engine_->addSystem<ah::WebClient>();
    // House ads are drawn by nothing yet; the null presenter tells them in the log.
    engine_->addSystem<ah::AdNetworks>(engine_->time(), buildSettings_,
                                       std::make_unique<ah::NullAdPresenter>(&engine_->log()));
    // Audio follows the frame's movement and animation, before anything is drawn.
    engine_->addSystem<ah::AudioSystem>(*engine_, audioDesc(options_, true));
    engine_->addSystem<ah::SystemServices>(*engine_);
    // Add systems above this line: the store comes last so that its end-of-frame commit
    // takes every setting written in the frame.
    engine_->addSystem<ah::SettingsStore>(engine_->log(), options_.dataDir);
}

std::string Runtime::startRecordingOrReplay() {
    auto& input = engine_->system<ah::InputSystem>();
    if (!options_.replayPath.empty()) {
        std::string error;
        auto replay = ah::InputReplay::load(options_.replayPath, error);
        if (!replay) {
            return "cannot replay: " + error;
        }
        if (options_.seedGiven && replay->seed() != options_.seed) {
            return "cannot replay: " + options_.replayPath.string() + " was recorded with --seed " +
                   std::to_string(replay->seed()) + ", not " + std::to_string(options_.seed);
        }
        // The recording's seed makes the same draws as the recorded run.
        engine_->random().reseed(replay->seed());
        input.startReplay(std::move(*replay));
    }
    if (!options_.recordPath.empty()) {
        return input.startRecording(options_.recordPath);
    }
    return {};
}

std::string Runtime::readBuildSettings() {
    return ah::readBuildSettings(options_.contentDir / "config" / "build.json", buildSettings_,
                                 {options_.adSwitchUrl, options_.zorvoFill, options_.admobFill});
}

std::string Runtime::prepareDataDir() {
    if (options_.dataDir.empty()) {
        std::string error;
        options_.dataDir = ah::defaultDataDir(error);
        if (!error.empty()) {
            return error;
        }
    }
    return ah::prepareDataDir(options_.dataDir);
}

std::string Runtime::start() {
    std::string error = ah::applyContentConfig(*engine_, sceneConfig_);
    if (!error.empty()) {
        return error;
    }
    if (!options_.headless) {
        return "no window can be opened yet (the renderer is not built); run with --headless";
    }
    error = prepareDataDir();
    if (!error.empty()) {
        return error;
    }
    error = readBuildSettings();
    if (!error.empty()) {
        return error;
    }
    addSystems();
    error = startRecordingOrReplay();
    if (!error.empty()) {
        return error;
    }
    const std::string first = options_.scene.empty() ? sceneConfig_.firstScene : options_.scene;
    return engine_->scenes().loadNow(first);
}

void Runtime::frame() {
    float dt = kHeadlessFrame;
    auto* input = engine_->findSystem<ah::InputSystem>();
    if (auto replayed = input != nullptr ? input->replayFrameTime() : std::nullopt) {
        dt = *replayed; // a replay runs at the recorded frame times
    } else if (!options_.headless) {
        const double now = nowSeconds();
        dt = lastFrameSeconds_ < 0.0 ? kHeadlessFrame : static_cast<float>(now - lastFrameSeconds_);
        lastFrameSeconds_ = now;
    }
    engine_->runFrame(dt);
}

int Runtime::run() {
    for (int n = 0; !engine_->quitRequested() && (options_.frames < 0 || n < options_.frames); ++n) {
        frame();
    }
    return 0;
}

int Runtime::validateAll() {
    std::string error = ah::applyContentConfig(*engine_, sceneConfig_);
    if (!error.empty()) {
        std::cerr << "afterhours: " << error << "\n";
        return 1;
    }
    // Scenes name sound clips; checking them needs the clips, not a sound device.
    engine_->addSystem<ah::AudioSystem>(*engine_, audioDesc(options_, false));
    error = readBuildSettings();
    if (!error.empty()) {
        std::cerr << "afterhours: " << error << "\n";
        return 1;
    }
    const std::vector<std::string> names = engine_->scenes().sceneNames();
    for (const std::string& name : names) {
        error = engine_->scenes().validate(name);
        if (!error.empty()) {
            std::cerr << "afterhours: " << error << "\n";
            return 1;
        }
    }
    for (const std::string& name : sceneConfig_.buildList) {
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            std::cerr << "afterhours: the build list names scene \"" << name
                      << "\", which has no file\n";
            return 1;
        }
    }
    std::cout << "afterhours: " << names.size() << " scenes are valid\n";
    return 0;
}

} // namespace app
