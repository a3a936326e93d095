// What the player's trigger volume meets, the page count, and the two ends of a level.
#include "game/Show.h"
#include "game/interface/UIController.h"
#include "game/menus/StoredSettings.h"
#include "game/player/FirstPersonController.h"
#include "game/world/HidingCam.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game {

// Pages are counted in the UI object, while food, the key and the hiding place are kept on the
// player, so without a UI a page is removed but not counted.
void FirstPersonController::onTriggerEnter(ah::Collider& other) {
    ah::SceneObject& object = other.object();
    // Each case on its own: one collider may match more than one.
    if (object.compareTag("Take")) {
        scenes().destroy(object);
        if (ui) {
            ++ui->pagesCollected;
            show(ui->pageTakenNotice.get(), true);
        }
        UpdatePagesNumber();
    }
    // While the player is hidden, entering and leaving a bed's volume are both ignored, so
    // hidingPlace still names the place that UnHide has to switch off.
    if (object.compareTag("Bed") && !isHidden) {
        if (ui) {
            show(ui->hideButton.get(), true);
        }
        hidingPlace = object.getComponent<HidingCam>();
    }
    if (object.name() == "Key") {
        scenes().destroy(object, 0.3f);
        if (ui) {
            show(ui->keyIcon.get(), true);
        }
        hasKey = true;
    }
    if (object.compareTag("Food")) {
        ++foodCount;
        scenes().destroy(object);
        if (ui) {
            show(ui->eatButton.get(), true);
            if (ui->foodText) {
                ui->foodText->setText(std::to_string(foodCount));
            }
        }
    }
}

void FirstPersonController::onTriggerLeave(ah::Collider& other) {
    if (other.object().compareTag("Bed") && !isHidden) {
        if (ui) {
            show(ui->hideButton.get(), false);
        }
        hidingPlace = nullptr;
    }
}

// The win test sits with the text because both read the counts in the UI: with 8 pages required,
// the seventh shows "7/8", and the eighth shows "8/8" and calls WinGame.
void FirstPersonController::UpdatePagesNumber() {
    if (!ui) {
        return;
    }
    if (ui->pagesText) {
        ui->pagesText->setText(std::to_string(ui->pagesCollected) + "/" +
                               std::to_string(ui->pagesRequired));
    }
    if (ui->pagesCollected >= ui->pagesRequired) {
        WinGame();
    }
}

void FirstPersonController::WinGame() {
    isGameWon = true;
    // The level is recorded before the sequence starts, so the result does not depend on the
    // five-second wait running to its end.
    StoredSettings::recordCompletedLevel(*settings_, levelNumber);
    startSequence(WinSequence());
}

ah::Sequence FirstPersonController::WinSequence() {
    co_await ah::waitSeconds(5.0);
    if (ui) {
        show(ui->levelCompleteWindow.get(), true);
    }
    // The player had the controls until the window; under it they go.
    endWindowUp_ = true;
    putAwayControls();
}

void FirstPersonController::GameOver() {
    startSequence(CaughtSequence());
}

void FirstPersonController::putAwayControls() {
    if (!ui) {
        return;
    }
    for (ah::SceneObject* o :
         {ui->hud1.get(), ui->hud2.get(), ui->hud3.get(), ui->hud4.get(), ui->hud5.get(),
          ui->hud6.get(), ui->hud7.get(), ui->hideButton.get(), ui->leaveHidingButton.get(),
          ui->eatButton.get(), ui->doorButton.get(), ui->lockButton.get(), ui->keyIcon.get(),
          staminaBar.get()}) {
        show(o, false);
    }
    // takeButton and throwForceSlider are references to widgets, not scene objects, so they do not
    // fit the list above.
    show(ui->takeButton, false);
    show(ui->throwButton, false);
    show(throwForceSlider, false);
}

// Unlike a win, being caught takes the controls away before the wait; only the window comes after
// it, 3.5 seconds later.
ah::Sequence FirstPersonController::CaughtSequence() {
    isGameOver = true;
    if (ui) {
        for (ah::SceneObject* o :
             {ui->hud5.get(), ui->hud6.get(), ui->hud7.get(), ui->hud4.get(), ui->hud1.get(),
              ui->hud2.get(), ui->hud3.get(), ui->hideButton.get()}) {
            show(o, false);
        }
    }
    putAwayControls();
    // ThrowItem leaves targetItem set, so without this test an item thrown earlier would vanish as
    // well.
    if (isCarrying) {
        show(targetItem.get(), false);
    }
    playOnce(caughtSound);
    co_await ah::waitSeconds(3.5);
    if (ui) {
        show(ui->gameOverWindow.get(), true);
    }
}

} // namespace game
