#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

#include <vector>

namespace ah {
class AudioSource;
class UiImage;
} // namespace ah

namespace game {

// The loading screen: one random hint, a progress bar that fills in random steps, one
// full-screen ad on the way, then the level that the main menu (or a level's continue
// button) chose in MainMenuScript's class-wide levelToLoad.
class LoadGame : public ah::Component {
public:
    static void describe(ah::TypeBuilder<LoadGame>& t);

    static constexpr float kStepWaitMin = 0.9f;
    static constexpr float kStepWaitMax = 2.9f;
    static constexpr float kStepMin = 0.15f;
    static constexpr float kStepMax = 0.22f;
    // The bar's share at which the one full-screen ad is asked for, and at which the
    // level is loaded.
    static constexpr float kCommercialAt = 0.6f;
    static constexpr float kDoneAt = 0.99f;

    bool commercialShown = false;
    // A filled image; its fill amount is the progress.
    ah::Ref<ah::UiImage> progressBar;
    ah::Ref<ah::AudioSource> loadingAudio;
    std::vector<ah::Ref<ah::SceneObject>> hints;

    void ShowHint();
    void ShowCommercial();

    ah::Sequence FillAndLoad();

protected:
    void onCreated() override;

private:
    float progress() const;
};

} // namespace game
