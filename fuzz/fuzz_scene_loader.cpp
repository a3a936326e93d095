// The scene loader on arbitrary text, with every component type of the game registered and
// the clips and animation controllers a scene may name at hand, as `--validate` checks.
#include "app/Components.h"
#include "fuzz/FuzzFiles.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/ContentConfig.h"
#include "platform/engine/Engine.h"

#include <memory>

namespace {

ah::Engine& engine() {
    static const std::unique_ptr<ah::Engine> engine = [] {
        auto e = std::make_unique<ah::Engine>(ah::EngineConfig{AH_CONTENT_DIR, 1});
        e->log().setEcho(false);
        e->log().setCapture(false);
        app::registerComponents(e->registry());
        ah::SceneConfig config;
        ah::applyContentConfig(*e, config);
        ah::AudioDesc audio;
        audio.clipFolders = {AH_SOUNDS_DIR};
        audio.openDevice = false;
        e->addSystem<ah::AudioSystem>(*e, audio);
        e->addSystem<ah::AnimationSystem>(std::filesystem::path(AH_CONTENT_DIR));
        return e;
    }();
    return *engine;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ah::Engine& e = engine();
    e.scenes().addSceneText("fuzz", std::string(ah::fuzz::bytesOf(data, size)));
    e.scenes().validate("fuzz");
    return 0;
}
