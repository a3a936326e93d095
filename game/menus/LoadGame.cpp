/*
 * Runs the wait between the menu and a level. Waking sets the banner, the sound volume and the
 * hint, then starts a sequence that carries the rest across frames. The bar's fill amount is the
 * sequence's one record of progress, so the loop and the ad both read it back through progress().
 */
#include "game/menus/LoadGame.h"

#include "game/ads/ADSControl.h"
#include "game/menus/MainMenuScript.h"
#include "game/menus/StoredSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/UiImage.h"

#include <string>

namespace game {

void LoadGame::describe(ah::TypeBuilder<LoadGame>& t) {
    t.field("progressBar", &LoadGame::progressBar)
        .field("hints", &LoadGame::hints)
        .operation("ShowHint", &LoadGame::ShowHint)
        .operation("ShowCommercial", &LoadGame::ShowCommercial);
}

void LoadGame::onCreated() {
    if (ADSControl* a = ADSControl::instance(engine())) {
        a->ShowBanner();
    }
    loadingAudio = getComponent<ah::AudioSource>();
    if (loadingAudio) {
        loadingAudio->setVolume(
            StoredSettings::get(engine().system<ah::SettingsStore>(), StoredSettings::kVolume));
    }
    ShowHint();
    commercialShown = false;
    if (progressBar) {
        progressBar->setFillAmount(0.0f);
    }
    startSequence(FillAndLoad());
}

void LoadGame::ShowHint() {
    for (const ah::Ref<ah::SceneObject>& hint : hints) {
        if (hint) {
            hint->setActive(false);
        }
    }
    if (hints.empty()) {
        return;
    }
    // The pick is used as an index as it stands, so it relies on the range leaving out its upper
    // bound: three hints give 0, 1 or 2.
    const int pick = random().range(0, static_cast<int>(hints.size()));
    if (hints[pick]) {
        hints[pick]->setActive(true);
    }
}

void LoadGame::ShowCommercial() {
    commercialShown = true;
    if (ADSControl* a = ADSControl::instance(engine())) {
        a->ShowSimpleAd();
    }
}

float LoadGame::progress() const {
    // A screen without a bar counts as full, so the loop is skipped and the level loads at once.
    return progressBar ? progressBar->fillAmount() : 1.0f;
}

ah::Sequence LoadGame::FillAndLoad() {
    while (progress() < kDoneAt) {
        // Steps of 0.15 to 0.22 take five to seven rounds to pass 0.99, so the waits add up to
        // between 4.5 and 20.3 seconds.
        co_await ah::waitSeconds(random().range(kStepWaitMin, kStepWaitMax));
        if (progressBar) {
            progressBar->setFillAmount(progressBar->fillAmount() +
                                       random().range(kStepMin, kStepMax));
        }
        // ShowCommercial raises the flag before it asks for the ad, so later rounds do not ask
        // again.
        if (!commercialShown && progress() >= kCommercialAt &&
            !ADSControl::classWide(engine()).adsSwitchedOff) {
            ShowCommercial();
        }
    }
    if (ADSControl* a = ADSControl::instance(engine())) {
        a->HideBanner();
    }
    const std::string level = std::to_string(MainMenuScript::classWide(engine()).levelToLoad);
    scenes().load(level);
    // A loaded level ends this screen with the frame. Still here a frame later means the
    // level could not be loaded (no such scene, or a broken one): the player goes back to
    // the menu rather than wait on a full bar for ever.
    co_await ah::nextFrame();
    log().error("Level scene \"" + level + "\" could not be loaded; back to the main menu");
    scenes().load("MainMenu");
}

} // namespace game
