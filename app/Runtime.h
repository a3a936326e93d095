#pragma once

#include "app/CommandLine.h"
#include "app/autoplay/AutoplaySession.h"
#include "platform/adsdk/AdPresenter.h"
#include "platform/adsdk/Admob.h"
#include "platform/adsdk/BuildSettings.h"
#include "platform/adsdk/ZorvoAds.h"
#include "platform/engine/ContentConfig.h"
#include "platform/engine/Engine.h"

#include <memory>
#include <string>

namespace app {

// The whole program around the engine: which components exist, which platform systems
// run, which scene comes first, and the frame loop. Tests build one headless.
class Runtime {
public:
    static constexpr float kHeadlessFrame = 1.0f / 60.0f;

    explicit Runtime(Options options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    ah::Engine& engine() { return *engine_; }
    // With --autoplay, the bot's session; null otherwise.
    AutoplaySession* autoplay() const { return autoplay_; }
    const Options& options() const { return options_; }

    // Ad networks to talk to instead of the desktop ones (the tests' scripted doubles).
    // Given before start().
    void useAdNetworks(std::unique_ptr<ah::ZorvoAds> zorvo, std::unique_ptr<ah::AdmobSdk> admob);

    // Reads the content config, adds the systems and loads the first scene (or --scene).
    // Returns an error text, empty on success.
    std::string start();
    // One frame: fixed frame time headless, measured time in a window.
    void frame();
    // Frames until the game quits or --frames have run; returns the exit status.
    int run();
    // Builds every scene of content/scenes and reports the first bad one; the exit status.
    int validateAll();

private:
    // Returns an error text (no window can be opened), empty on success.
    std::string addSystems();
    // House ads drawn with interface widgets in a window; headless, told in the log.
    std::unique_ptr<ah::AdPresenter> adPresenter();
    // The player's stored options, then what the command line says for this run.
    void applyPlayerOptions();
    // F11 and Alt+Enter, whatever the scene.
    void toggleFullscreenOnItsKeys();
    // --replay and --record; an error text, empty on success.
    std::string startRecordingOrReplay();
    // The content, levels and sounds folders not given on the command line: those of the
    // build or install tree this program is in. An error text, empty on success.
    std::string findGameFiles();
    // --data-dir, or the platform's folder for the game, with the log file in it. An error
    // text.
    std::string prepareDataDir();
    // The settings the build was made with, and the command line's overrides. An error text.
    std::string readBuildSettings();
    // The texts that code writes, in every language.
    std::filesystem::path textsFile() const;

    std::vector<std::string> autoplayLevels() const;

    Options options_;
    std::string gameFilesError_;
    AutoplaySession* autoplay_ = nullptr;
    std::unique_ptr<ah::Engine> engine_;
    ah::SceneConfig sceneConfig_;
    ah::BuildSettings buildSettings_;
    std::unique_ptr<ah::ZorvoAds> zorvo_;
    std::unique_ptr<ah::AdmobSdk> admob_;
    double lastFrameSeconds_ = -1.0;
};

} // namespace app
