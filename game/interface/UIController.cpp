/*
 * Controls a level's windows, its pauses and the moments at which ads are requested. Opening a
 * window sets the time scale to 0 and closing it sets 1, a single value shared by the whole game.
 * onStarted finds the player, hides the windows and the situational buttons, and schedules the
 * repeating commercial. The ways out of the level first set the time scale back to 1, then ask for
 * an ad, then load the next scene.
 */
#include "game/interface/UIController.h"

#include "game/Show.h"
#include "game/ads/ADSControl.h"
#include "game/menus/MainMenuScript.h"
#include "game/menus/StoredSettings.h"
#include "game/player/FirstPersonController.h"
#include "platform/engine/Engine.h"
#include "platform/storage/SettingsStore.h"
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
        .field("foodText", &UIController::foodText)
        .operation("OpenOptionsWindow", &UIController::OpenOptionsWindow)
        .operation("CloseOptionsWindow", &UIController::CloseOptionsWindow)
        .operation("OpenCurrentTasksWindow", &UIController::OpenCurrentTasksWindow)
        .operation("CloseTasks", &UIController::CloseTasks)
        .operation("OpenHelpWindow", &UIController::OpenHelpWindow)
        .operation("CloseHelpWindow", &UIController::CloseHelpWindow)
        .operation("ShowCommercial", &UIController::ShowCommercial)
        .operation("RestartGame", &UIController::RestartGame)
        .operation("ExitToMenu", &UIController::ExitToMenu)
        .operation("ContinueGame", &UIController::ContinueGame)
        .operation("RateAppLink", &UIController::RateAppLink);
}

void UIController::setTimeScale(float scale) {
    time().setTimeScale(scale);
}

void UIController::onCreated() {
    if (spawnTemplate) {
        // Without a spawn point the template appears at this object's own place and rotation.
        const ah::Transform* at = spawnPoint ? &spawnPoint->transform() : &transform();
        scenes().instantiate(*spawnTemplate, at->position(), at->rotation());
    }
}

void UIController::onStarted() {
    if (ADSControl* a = ADSControl::instance(engine())) {
        // ExitToMenu and the tasks window put the banner up; play starts without it.
        a->HideBanner();
    }
    if (ah::SceneObject* p = scenes().findByTag("Player")) {
        // The player may be missing, or lack this component, so the methods below test the
        // reference before they use it.
        player = p->getComponent<FirstPersonController>();
    }
    // On game time, so it waits while a window is open; it lasts until the scene ends.
    if (StoredSettings::get(engine().system<ah::SettingsStore>(), StoredSettings::kAdsRemoved) ==
        0) {
        // The calls fall at 200, 500, 800 seconds and so on. This schedule depends on the stored
        // purchase flag alone and does not test adsSwitchedOff.
        invokeRepeating("ShowCommercial", 200.0f, 300.0f);
    }
    // The list holds the addresses of the members, so no reference is copied. Whatever the scene
    // left visible among these is hidden before play.
    for (const ah::Ref<ah::SceneObject>* o :
         {&optionsWindow, &tasksWindow, &helpWindow, &leaveHidingButton, &hideButton, &eatButton,
          &gameOverWindow, &levelCompleteWindow, &doorButton, &extraPanel, &keyIcon, &lockButton}) {
        show(*o, false);
    }
    show(takeButton, false);
    if (foodText && player) {
        foodText->setText(std::to_string(player->foodCount));
    }
    if (introPanel) {
        scenes().destroy(*introPanel, 6.0f);
    }
}

void UIController::OpenOptionsWindow() {
    show(optionsWindow, true);
    if (player) {
        player->UpdateSensitOptions();
    }
    // Stops game time, and with it the schedule of commercials, until a method sets the scale to 1
    // again.
    setTimeScale(0.0f);
}

void UIController::CloseOptionsWindow() {
    show(optionsWindow, false);
    if (player) {
        // The player is told on closing as well as on opening.
        player->UpdateSensitOptions();
    }
    // Sets 1 outright instead of going back to a remembered scale.
    setTimeScale(1.0f);
    // adsSwitchedOff is class-wide, so it can be tested even when there is no ADSControl instance.
    if (!ADSControl::classWide(engine()).adsSwitchedOff) {
        ShowCommercial();
    }
}

void UIController::OpenCurrentTasksWindow() {
    show(tasksWindow, true);
    // The banner belongs to the time this window is up: CloseTasks hides it again. The options and
    // help windows do not touch it.
    if (ADSControl* a = ADSControl::instance(engine())) {
        a->ShowBanner();
    }
    setTimeScale(0.0f);
}

void UIController::CloseTasks() {
    show(tasksWindow, false);
    setTimeScale(1.0f);
    if (ADSControl* a = ADSControl::instance(engine())) {
        a->HideBanner();
    }
    if (!ADSControl::classWide(engine()).adsSwitchedOff) {
        ShowCommercial();
    }
}

void UIController::OpenHelpWindow() {
    show(helpWindow, true);
    setTimeScale(0.0f);
}

void UIController::CloseHelpWindow() {
    // Closing any of the three windows asks for a commercial under this same test.
    if (!ADSControl::classWide(engine()).adsSwitchedOff) {
        ShowCommercial();
    }
    show(helpWindow, false);
    setTimeScale(1.0f);
}

void UIController::ShowCommercial() {
    // Does not look at adsSwitchedOff itself, so a caller that should respect the switch has to
    // test it first. Without an ADSControl instance nothing happens.
    if (ADSControl* a = ADSControl::instance(engine())) {
        a->ShowSimpleAd();
    }
}

void UIController::RestartGame() {
    // The level may be left from a paused window, so the scale is set here and the next scene does
    // not depend on the load to end the pause.
    setTimeScale(1.0f);
    // The restart's commercial does not look at the remote switch.
    ShowCommercial();
    // A scene outside the build list (a test's) has no index; its name brings it back too.
    if (scenes().activeIndex() >= 0) {
        scenes().load(scenes().activeIndex());
    } else {
        scenes().load(scenes().activeName());
    }
}

void UIController::ExitToMenu() {
    setTimeScale(1.0f);
    if (!ADSControl::classWide(engine()).adsSwitchedOff) {
        ShowCommercial();
    }
    if (ADSControl* a = ADSControl::instance(engine())) {
        // Shown for the menu, whether or not commercials are switched off; the onStarted of a
        // level hides it again.
        a->ShowBanner();
    }
    scenes().load("MainMenu");
}

void UIController::ContinueGame() {
    setTimeScale(1.0f);
    if (ADSControl* a = ADSControl::instance(engine())) {
        // The rewarded video is requested on every continue, without a test of adsSwitchedOff.
        a->ShowRewardedVideo();
    }
    // Without a player the level counts as 0, so the way leads to level 1.
    const int level = player ? player->levelNumber : 0;
    // Level 7 is the last; after it the way leads back to the menu.
    if (level == kLastLevel) {
        scenes().load("MainMenu");
    } else {
        // The number is class-wide, so it is not lost with this scene's objects, and it must be
        // set before the load. After level 3 it is 4.
        MainMenuScript::classWide(engine()).levelToLoad = level + 1;
        scenes().load("Loading");
    }
}

void UIController::RateAppLink() {}

} // namespace game
