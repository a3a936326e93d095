#include "game/interface/UIController.h"

#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game {

void UIController::describe(ah::TypeBuilder<UIController>& t) {
    t.field("pageTakenNotice", &UIController::pageTakenNotice)
        .field("pagesCollected", &UIController::pagesCollected)
        .field("pagesRequired", &UIController::pagesRequired)
        .field("pagesText", &UIController::pagesText)
        .field("sensitivitySlider", &UIController::sensitivitySlider)
        .field("volumeSlider", &UIController::volumeSlider)
        .field("staminaSlider", &UIController::staminaSlider)
        .field("staminaBar", &UIController::staminaBar)
        .field("throwForceSlider", &UIController::throwForceSlider)
        .field("spawnTemplate", &UIController::spawnTemplate)
        .field("spawnPoint", &UIController::spawnPoint)
        .field("optionsWindow", &UIController::optionsWindow)
        .field("tasksWindow", &UIController::tasksWindow)
        .field("helpWindow", &UIController::helpWindow)
        .field("introPanel", &UIController::introPanel)
        .field("hud1", &UIController::hud1)
        .field("hud2", &UIController::hud2)
        .field("hud3", &UIController::hud3)
        .field("hud4", &UIController::hud4)
        .field("gameOverWindow", &UIController::gameOverWindow)
        .field("levelCompleteWindow", &UIController::levelCompleteWindow)
        .field("extraPanel", &UIController::extraPanel)
        .field("eatButton", &UIController::eatButton)
        .field("keyIcon", &UIController::keyIcon)
        .field("lockButton", &UIController::lockButton)
        .field("hideButton", &UIController::hideButton)
        .field("leaveHidingButton", &UIController::leaveHidingButton)
        .field("doorButton", &UIController::doorButton)
        .field("takeButton", &UIController::takeButton)
        .field("throwButton", &UIController::throwButton)
        .field("hud5", &UIController::hud5)
        .field("hud6", &UIController::hud6)
        .field("hud7", &UIController::hud7)
        .field("foodText", &UIController::foodText);
}

} // namespace game
