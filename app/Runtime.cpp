#include "app/Runtime.h"

#include "app/BuildSettingsText.h"
#include "app/Components.h"
#include "game/ClassWideValues.h"
#include "game/interface/Relabel.h"
#include "game/menus/PlayerOptions.h"
#include "game/menus/StoredSettings.h"
#include "platform/adsdk/AdNetworks.h"
#include "platform/adsdk/NullAdPresenter.h"
#include "platform/adsdk/WidgetAdPresenter.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/TextTable.h"
#include "platform/input/InputNames.h"
#include "platform/input/InputReplay.h"
#include "platform/input/InputSystem.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/SettingsStore.h"
#include "platform/system/DataDir.h"
#include "platform/system/GameFiles.h"
#include "platform/system/SystemServices.h"
#include "platform/ui/SystemFonts.h"
#include "platform/ui/UiSystem.h"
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

// Clips come from the synthesised sounds (or --sounds-dir), then content/sounds.
ah::AudioDesc audioDesc(const Options& o, bool openDevice) {
    ah::AudioDesc desc;
    desc.clipFolders = {o.soundsDir, o.contentDir / "sounds"};
    desc.openDevice = openDevice;
    desc.nullOutput = o.headless;
    return desc;
}

ah::RenderSettings renderSettings(const Options& o) {
    ah::RenderSettings render;
    render.headless = o.headless;
    render.gles = o.gles;
    render.fullscreen = o.fullscreen;
    render.vsync = o.vsync;
    render.width = o.width;
    render.height = o.height;
    render.renderScale = o.renderScale;
    return render;
}

// What the interface needs of the frame's input: pointers, the screen, and the buttons
// that press on-screen buttons from a keyboard or gamepad.
ah::UiInputFrame interfaceFrame(ah::InputSystem& input, const ah::RenderSystem& render) {
    ah::UiInputFrame frame;
    frame.screenSize = render.screenSize();
    for (const ah::Pointer& p : input.pointers()) {
        frame.pointers.push_back({p.id, p.position, p.down, p.pressed, p.released});
    }
    for (std::string_view name :
         {ah::input::kUse, ah::input::kRun, ah::input::kThrow, ah::input::kEat, ah::input::kHide,
          ah::input::kPause, ah::input::kJump, ah::input::kTasks, ah::input::kHelp}) {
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
    const std::pair<std::string_view, ah::Vec2> steps[] = {
        {ah::input::kNavigateUp, {0.0f, 1.0f}},
        {ah::input::kNavigateDown, {0.0f, -1.0f}},
        {ah::input::kNavigateLeft, {-1.0f, 0.0f}},
        {ah::input::kNavigateRight, {1.0f, 0.0f}}};
    for (const auto& [name, direction] : steps) {
        if (input.interfaceButton(name).down) {
            frame.steps.push_back(direction);
        }
    }
    frame.submitDown = input.interfaceButton(ah::input::kSubmit).down;
    frame.backDown = input.interfaceKey(ah::input::kEscape).down;
    return frame;
}

} // namespace

Runtime::Runtime(Options options) : options_(std::move(options)) {
    gameFilesError_ = findGameFiles();
    engine_ = std::make_unique<ah::Engine>(ah::EngineConfig{options_.contentDir, options_.seed});
    engine_->log().setConsoleLevel(options_.logLevel);
    // Levels are drawn as floor plans and baked into scenes when the game is built.
    engine_->scenes().addSceneDirectory(options_.levelsDir);
    registerComponents(engine_->registry());
}

std::string Runtime::findGameFiles() {
    if (!options_.contentDir.empty() && !options_.levelsDir.empty() &&
        !options_.soundsDir.empty()) {
        return {};
    }
    std::string error;
    const std::filesystem::path program = ah::executableFolder(error);
    if (program.empty()) {
        return error;
    }
    const std::optional<ah::GameFiles> found = ah::findGameFiles(program);
    if (!found) {
        return "the game's files (" AH_DATA_SUBDIR ") are not in or above " + program.string() +
               "; give --content-dir, --levels-dir and --sounds-dir";
    }
    if (options_.contentDir.empty()) {
        options_.contentDir = found->content;
    }
    if (options_.levelsDir.empty()) {
        options_.levelsDir = found->levels;
    }
    if (options_.soundsDir.empty()) {
        options_.soundsDir = found->sounds;
    }
    if (options_.texturesDir.empty()) {
        options_.texturesDir = found->textures;
    }
    return {};
}

Runtime::~Runtime() = default;

void Runtime::useAdNetworks(std::unique_ptr<ah::ZorvoAds> zorvo,
                            std::unique_ptr<ah::AdmobSdk> admob) {
    zorvo_ = std::move(zorvo);
    admob_ = std::move(admob);
}

std::string Runtime::addSystems() {
    std::string error;
    const std::optional<ah::InterfaceFonts> fonts = ah::findInterfaceFonts(error);
    if (!fonts) {
        return "no font to write the interface's texts with: " + error +
               " (Debian's fonts-dejavu-core has the one the game is made for)";
    }
    std::unique_ptr<ah::RenderBackend> backend =
        ah::RenderSystem::openBackend(renderSettings(options_), error);
    if (!backend) {
        return error;
    }
    // In the order of the frame table (FrameTable.cpp), which says why each stands where it
    // does; a test holds this list to it.
    engine_->addSystem<game::ClassWideValues>();
    error = engine_->addSystem<ah::TextTable>().load(textsFile());
    if (!error.empty()) {
        return error;
    }
    auto& input =
        engine_->addSystem<ah::InputSystem>(*engine_, ah::InputSystemDesc{!options_.headless});
    if (options_.autoplay) {
        // Twenty minutes of game time to win a level, or it counts as timed out.
        autoplay_ = &engine_->addSystem<AutoplaySession>(*engine_, autoplayLevels(), 20.0 * 60.0);
    }
    ah::UiSystemDesc uiDesc{fonts->regular, fonts->bold};
    uiDesc.drawn = !options_.headless;
    auto& ui = engine_->addSystem<ah::UiSystem>(*engine_, uiDesc);
    auto& physics = engine_->addSystem<ah::PhysicsWorld>(*engine_);
    // Carried items sit just in front of the player; the two must not shove each other.
    for (const auto& [a, b] : sceneConfig_.layersThatDoNotCollide) {
        physics.setLayersCollide(a, b, false);
    }
    engine_->addSystem<ah::NavigationSystem>(*engine_);
    engine_->addSystem<ah::AnimationSystem>(options_.contentDir);
    engine_->addSystem<ah::WebClient>();
    if (zorvo_ && admob_) {
        engine_->addSystem<ah::AdNetworks>(engine_->time(), buildSettings_, std::move(zorvo_),
                                           std::move(admob_));
    } else {
        engine_->addSystem<ah::AdNetworks>(engine_->time(), buildSettings_, adPresenter());
    }
    engine_->addSystem<ah::AudioSystem>(*engine_, audioDesc(options_, true));
    auto& render = engine_->addSystem<ah::RenderSystem>(*engine_, std::move(backend));
    render.textures().setPaintedFolder(options_.texturesDir);
    engine_->addSystem<ah::SystemServices>(*engine_);
    engine_->addSystem<ah::SettingsStore>(engine_->log(), options_.dataDir);

    // The interface reads the input system's pointers and buttons, publishes its on-screen
    // controls into the input layers, shows the renderer's textures and is drawn by it.
    ui.setTouchControlLayer(input.touchControls());
    ui.setInputSource([&input, &render] { return interfaceFrame(input, render); });
    ui.setVirtualAxisSink([&input](const ah::AxisValues& axes) {
        for (const auto& [name, value] : axes) {
            input.onScreenControls().setAxis(name, value);
        }
    });
    // A menu's cancel button takes the back key from the game; while a menu is up the pad's
    // A and B are the menu's.
    ui.setBackTakenSink([&input] { input.takeKey(ah::input::kEscape); });
    ui.setMenuSink([&input](bool up) { input.setMenuUp(up); });
    ui.setTextureLookup([&render](std::string_view name) { return render.textures().find(name); });
    render.setOverlaySource([&ui] { return &ui.overlay(); });
    return {};
}

std::unique_ptr<ah::AdPresenter> Runtime::adPresenter() {
    if (options_.headless) {
        return std::make_unique<ah::NullAdPresenter>(&engine_->log());
    }
    return std::make_unique<ah::WidgetAdPresenter>(*engine_);
}

std::vector<std::string> Runtime::autoplayLevels() const {
    if (!options_.scene.empty()) {
        return {options_.scene};
    }
    // The levels are the scenes of the build list named by their number.
    std::vector<std::string> levels;
    for (const std::string& name : sceneConfig_.buildList) {
        if (!name.empty() &&
            std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            levels.push_back(name);
        }
    }
    return levels;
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

std::filesystem::path Runtime::textsFile() const {
    return options_.contentDir / "config" / "texts.json";
}

std::string Runtime::readBuildSettings() {
    return ah::parseBuildSettings(buildSettingsText(), "the build's settings", buildSettings_,
                                  {options_.adSwitchUrl, options_.zorvoFill, options_.admobFill});
}

std::string Runtime::prepareDataDir() {
    if (options_.dataDir.empty()) {
        std::string error;
        options_.dataDir = ah::defaultDataDir(error);
        if (!error.empty()) {
            // The settings store, given no folder, keeps the run's values in memory.
            engine_->log().error(error + "; settings cannot be saved");
            return {};
        }
    }
    if (std::string error = ah::checkDataDir(options_.dataDir); !error.empty()) {
        return error;
    }
    // A log a player can attach to a bug report; the game plays on without one.
    if (std::string error = engine_->log().openFile(options_.dataDir, "afterhours " AH_VERSION);
        !error.empty()) {
        engine_->log().error(error);
    }
    return {};
}

std::string Runtime::start() {
    if (!gameFilesError_.empty()) {
        return gameFilesError_;
    }
    std::string error = ah::applyContentConfig(*engine_, sceneConfig_);
    if (!error.empty()) {
        return error;
    }
    error = prepareDataDir();
    if (!error.empty()) {
        return error;
    }
    error = readBuildSettings();
    if (!error.empty()) {
        return error;
    }
    error = addSystems();
    if (!error.empty()) {
        return error;
    }
    error = startRecordingOrReplay();
    if (!error.empty()) {
        return error;
    }
    applyPlayerOptions();
    std::string first = options_.scene;
    if (first.empty() && autoplay_ != nullptr && !autoplayLevels().empty()) {
        first = autoplayLevels().front(); // the bot has no use for the boot splash
    }
    if (first.empty()) {
        first = sceneConfig_.firstScene;
    } else {
        // Straight into a scene, past the main menu that writes the first-run settings: a
        // fresh install would otherwise start a level with a look sensitivity of 0.
        game::StoredSettings::writeFirstRunDefaults(engine_->system<ah::SettingsStore>());
    }
    return engine_->scenes().loadNow(first);
}

void Runtime::applyPlayerOptions() {
    game::PlayerOptions::apply(*engine_);
    // What the command line asks for holds for this run and is not stored.
    ah::RenderSystem& render = engine_->system<ah::RenderSystem>();
    if (options_.fullscreen) {
        render.setFullscreen(true);
    }
    if (!options_.vsync) {
        render.setVsync(false);
    }
    if (options_.renderScale > 0.0f) {
        render.setRenderScale(options_.renderScale);
    }
    // The table of texts speaks the stored language from the first scene on.
    game::relabelAll(*engine_);
}

void Runtime::toggleFullscreenOnItsKeys() {
    auto& input = engine_->system<ah::InputSystem>();
    const bool alt = input.key("left alt") || input.key("right alt");
    if (input.keyDown("f11") || (alt && input.keyDown("return"))) {
        game::PlayerOptions::setFullscreen(*engine_,
                                           !engine_->system<ah::RenderSystem>().fullscreen());
    }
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
    toggleFullscreenOnItsKeys();
}

int Runtime::run() {
    ah::RenderSystem& render = engine_->system<ah::RenderSystem>();
    for (int n = 0; !engine_->quitRequested() && (options_.frames < 0 || n < options_.frames);
         ++n) {
        if (!options_.screenshot.empty() && n == options_.frames - 1) {
            render.requestCapture();
        }
        frame();
    }
    if (autoplay_ != nullptr) {
        std::cout << autoplay_->report() << std::flush;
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
    if (!gameFilesError_.empty()) {
        std::cerr << "afterhours: " << gameFilesError_ << "\n";
        return 1;
    }
    std::string error = ah::applyContentConfig(*engine_, sceneConfig_);
    if (!error.empty()) {
        std::cerr << "afterhours: " << error << "\n";
        return 1;
    }
    // Scenes name sound clips and animation controllers; checking them needs the clips and
    // the controller files, not a sound device.
    engine_->addSystem<ah::AudioSystem>(*engine_, audioDesc(options_, false));
    error = readBuildSettings();
    if (!error.empty()) {
        std::cerr << "afterhours: " << error << "\n";
        return 1;
    }
    engine_->addSystem<ah::AnimationSystem>(options_.contentDir);
    error = ah::TextTable().load(textsFile());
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
