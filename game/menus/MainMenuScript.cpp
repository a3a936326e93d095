/*
 * Keeps the menu's widgets in step with the stored settings. Waking fills in the first-run
 * defaults, then sets the slider, the buttons and their marks from the store and opens the levels
 * earned. A choice of language or control scheme is written to the store first and the refresh
 * methods read it back from there. Volume goes the other way: onFrame copies the slider into the
 * store. A chosen level travels to the loading screen through the class-wide value.
 */
#include "game/menus/MainMenuScript.h"

#include "game/ClassWideValues.h"
#include "game/Show.h"
#include "game/ads/ADSControl.h"
#include "game/interface/ButtonMark.h"
#include "game/interface/Relabel.h"
#include "game/menus/StoredSettings.h"
#include "platform/adsdk/AdNetworks.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/storage/SettingsStore.h"
#include "platform/system/SystemServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace game {

// The reference points into a system of the engine and not into this component, so a value written
// through it outlives the menu scene.
MainMenuScript::ClassWide& MainMenuScript::classWide(const ah::Engine& engine) {
    return engine.system<ClassWideValues>().mainMenu;
}

void MainMenuScript::describe(ah::TypeBuilder<MainMenuScript>& t) {
    t.field("volumeSlider", &MainMenuScript::volumeSlider)
        .field("muteToggle", &MainMenuScript::muteToggle)
        .field("optionsWindow", &MainMenuScript::optionsWindow)
        .field("generalMenu", &MainMenuScript::generalMenu)
        .field("levelButtons", &MainMenuScript::levelButtons)
        .field("languageButtons", &MainMenuScript::languageButtons)
        .field("joystickButton", &MainMenuScript::joystickButton)
        .field("swipeButton", &MainMenuScript::swipeButton)
        .operation("SetLanguage", &MainMenuScript::SetLanguage)
        .operation("UpdateLanguage", &MainMenuScript::UpdateLanguage)
        .operation("ChooseSwContr", &MainMenuScript::ChooseSwContr)
        .operation("ChooseJoystContr", &MainMenuScript::ChooseJoystContr)
        .operation("ChangeContr", &MainMenuScript::ChangeContr)
        .operation("SetActiveContrTypeSign", &MainMenuScript::SetActiveContrTypeSign)
        .operation("OpenOptionsWindow", &MainMenuScript::OpenOptionsWindow)
        .operation("CloseOptionsWindow", &MainMenuScript::CloseOptionsWindow)
        .operation("OpenStartGameWindow", &MainMenuScript::OpenStartGameWindow)
        .operation("OpenGeneralMenu", &MainMenuScript::OpenGeneralMenu)
        .operation("LoadLevel", &MainMenuScript::LoadLevel)
        .operation("OtherApps", &MainMenuScript::OtherApps)
        .operation("VoteApp", &MainMenuScript::VoteApp)
        .operation("QuitGame", &MainMenuScript::QuitGame)
        .operation("CheckStartSettings", &MainMenuScript::CheckStartSettings)
        .operation("UnlockLevelButtons", &MainMenuScript::UnlockLevelButtons);
}

ah::SettingsStore& MainMenuScript::store() const {
    return engine().system<ah::SettingsStore>();
}

void MainMenuScript::onCreated() {
    // Time scale and listener volume are set on the engine's own systems, so they are put back to
    // normal here in case an earlier scene left them changed.
    time().setTimeScale(1.0f);
    engine().system<ah::AudioSystem>().setListenerVolume(1.0f);
    audioSource = getComponent<ah::AudioSource>();
    // This comes before the two refreshes below because it may write the defaults that they read
    // from the store.
    CheckStartSettings();
    UpdateLanguage();
    ChangeContr();
    // The first level is always open, as the scene shows it; the rest open below.
    for (std::size_t i = 1; i < levelButtons.size(); ++i) {
        setInteractable(levelButtons[i].get(), false);
        showMark(levelButtons[i].get(), false);
    }
    // The options window marks the language in use when it opens.
    for (const ah::Ref<ah::Button>& button : languageButtons) {
        // The buttons stay shut until OpenOptionsWindow calls UpdateLanguage, which opens all but
        // the one in use.
        setInteractable(button.get(), false);
        showMark(button.get(), false);
    }
    // It opens buttons but shuts none, so it has to follow the loop above that shuts them.
    UnlockLevelButtons();
    SetActiveContrTypeSign();
}

void MainMenuScript::CheckStartSettings() {
    if (StoredSettings::writeFirstRunDefaults(store()) && audioSource) {
        audioSource->setVolume(StoredSettings::kFirstRunVolume);
    }
    // The toggle is cleared before the first frame, since onFrame would take a toggle left on as a
    // reason to store a volume of zero.
    if (muteToggle) {
        muteToggle->setIsOn(false);
    }
    const float volume = StoredSettings::get(store(), StoredSettings::kVolume);
    if (audioSource) {
        audioSource->setVolume(volume);
    }
    if (volumeSlider) {
        volumeSlider->setValue(volume);
    }
    show(optionsWindow, false);
    show(generalMenu, true);
}

// The slider is the source of the volume while the menu is up: its value goes to the store and to
// the menu's own sound on each frame. Muting works by moving the slider to zero, so zero is also
// what gets stored, and the level from before is not kept. Without a slider the stored volume is
// left alone.
void MainMenuScript::onFrame() {
    if (!volumeSlider) {
        return;
    }
    if (muteToggle && muteToggle->isOn()) {
        volumeSlider->setValue(0.0f);
    }
    const float volume = volumeSlider->value();
    StoredSettings::set(store(), StoredSettings::kVolume, volume);
    if (audioSource) {
        audioSource->setVolume(volume);
    }
}

void MainMenuScript::UnlockLevelButtons() {
    // Element i starts level i + 1, so completing n levels opens elements 1 to n. With 3
    // completed, elements 1 to 3 open levels 2 to 4. With all 15 completed the last element is 14,
    // as there is no sixteenth button. A count of 16 gives 0, and a negative count also ends the
    // loop before it starts.
    const int completed = StoredSettings::get(store(), StoredSettings::kCompletedLevels);
    // Past the last button nothing is changed: a value the game never writes leaves only the
    // first level open.
    const int last = completed <= kLevelButtons - 1 ? completed
                     : completed == kLevelButtons   ? kLevelButtons - 1
                                                    : 0;
    for (int i = 1; i <= last && i < static_cast<int>(levelButtons.size()); ++i) {
        setInteractable(levelButtons[i].get(), true);
        showMark(levelButtons[i].get(), true);
    }
}

void MainMenuScript::SetLanguage(int language) {
    // The store is written first because both the buttons and the labels are brought up to date
    // after it, and UpdateLanguage takes the language from there.
    StoredSettings::set(store(), StoredSettings::kLanguage, language);
    UpdateLanguage();
    // Every shown label speaks the new language in this frame, not at its next tick.
    relabelAll(engine());
}

// Opens every language button, then shuts and marks the stored one so that it cannot be chosen
// again. A stored number outside the list leaves all of them open and unmarked.
void MainMenuScript::UpdateLanguage() {
    for (const ah::Ref<ah::Button>& button : languageButtons) {
        setInteractable(button.get(), true);
        showMark(button.get(), false);
    }
    const int language = StoredSettings::get(store(), StoredSettings::kLanguage);
    if (language >= 0 && language < static_cast<int>(languageButtons.size())) {
        setInteractable(languageButtons[language].get(), false);
        showMark(languageButtons[language].get(), true);
    }
}

void MainMenuScript::ChooseSwContr() {
    StoredSettings::set(store(), StoredSettings::kContrType, StoredSettings::kSwipe);
    ChangeContr();
}

void MainMenuScript::ChooseJoystContr() {
    StoredSettings::set(store(), StoredSettings::kContrType, StoredSettings::kJoystick);
    ChangeContr();
}

// The button of the scheme in use is shut and the other one opened. A stored value that is neither
// scheme leaves both buttons and their marks as they were.
void MainMenuScript::ChangeContr() {
    const int scheme = StoredSettings::get(store(), StoredSettings::kContrType);
    if (scheme != StoredSettings::kSwipe && scheme != StoredSettings::kJoystick) {
        return;
    }
    setInteractable(swipeButton.get(), scheme != StoredSettings::kSwipe);
    setInteractable(joystickButton.get(), scheme != StoredSettings::kJoystick);
    SetActiveContrTypeSign();
}

// Both marks are cleared before one is set, so at most one shows; an unknown scheme shows none.
void MainMenuScript::SetActiveContrTypeSign() {
    showMark(swipeButton.get(), false);
    showMark(joystickButton.get(), false);
    const int scheme = StoredSettings::get(store(), StoredSettings::kContrType);
    if (scheme == StoredSettings::kSwipe) {
        showMark(swipeButton.get(), true);
    } else if (scheme == StoredSettings::kJoystick) {
        showMark(joystickButton.get(), true);
    }
}

void MainMenuScript::OpenOptionsWindow() {
    if (ADSControl* a = ADSControl::instance(engine())) {
        a->HideBanner();
    }
    show(optionsWindow, true);
    UpdateLanguage();
}

// The banner that was hidden for the options window comes back here, and a full-screen ad follows
// unless ads are switched off.
void MainMenuScript::CloseOptionsWindow() {
    show(optionsWindow, false);
    UpdateLanguage();
    if (ADSControl* a = ADSControl::instance(engine())) {
        a->ShowBanner();
        if (!ADSControl::classWide(engine()).adsSwitchedOff) {
            a->ShowSimpleAd();
        }
    }
}

void MainMenuScript::OpenStartGameWindow() {
    show(generalMenu, false);
}

void MainMenuScript::OpenGeneralMenu() {
    show(generalMenu, true);
    if (ADSControl* a = ADSControl::instance(engine());
        a != nullptr && !ADSControl::classWide(engine()).adsSwitchedOff) {
        a->ShowSimpleAd();
    }
}

void MainMenuScript::LoadLevel(int level) {
    // The number must be in place before the load, because LevelHints and LoadGame read it in the
    // loading scene. Level 4 ends up as a load of the scene named "4".
    classWide(engine()).levelToLoad = level;
    scenes().load("Loading");
}

void MainMenuScript::openStorePage(std::string_view address) {
    // The address is a setting of the build; the platform hands it to the browser as one
    // argument and refuses anything but a web address.
    engine().system<ah::SystemServices>().openUrl(address);
}

void MainMenuScript::OtherApps() {
    openStorePage(engine().system<ah::AdNetworks>().settings().otherAppsUrl);
}

void MainMenuScript::VoteApp() {
    openStorePage(engine().system<ah::AdNetworks>().settings().appStoreUrl);
}

void MainMenuScript::QuitGame() {
    engine().system<ah::SystemServices>().quit();
}

} // namespace game
