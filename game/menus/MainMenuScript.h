#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

#include <string_view>
#include <vector>

namespace ah {
class AudioSource;
class Engine;
class Button;
class SettingsStore;
class Slider;
class Toggle;
} // namespace ah

namespace game {

// The controller of the scene "MainMenu": the first-run settings, language, control scheme
// and volume, which levels are open, starting a level through the loading screen, the store
// pages and quitting, and the ads of the menu's moments.
class MainMenuScript : public ah::Component {
public:
    static void describe(ah::TypeBuilder<MainMenuScript>& t);

    // What the main menu shares with the rest of a run, kept by the run (ClassWideValues).
    struct ClassWide {
        // The level the loading screen loads next; the main menu and a level's continue
        // button set it.
        int levelToLoad = 0;
    };
    static ClassWide& classWide(const ah::Engine& engine);

    // The unlock rule counts on this many level buttons.
    static constexpr int kLevelButtons = 15;

    ah::Ref<ah::Slider> volumeSlider;
    ah::Ref<ah::Toggle> muteToggle;
    ah::Ref<ah::SceneObject> optionsWindow;
    ah::Ref<ah::SceneObject> generalMenu;
    // Element i starts level i + 1.
    std::vector<ah::Ref<ah::Button>> levelButtons;
    // Element i chooses language i.
    std::vector<ah::Ref<ah::Button>> languageButtons;
    ah::Ref<ah::AudioSource> audioSource;
    ah::Ref<ah::Button> joystickButton;
    ah::Ref<ah::Button> swipeButton;

    void SetLanguage(int language);
    void UpdateLanguage();
    void ChooseSwContr();
    void ChooseJoystContr();
    void ChangeContr();
    void SetActiveContrTypeSign();
    void OpenOptionsWindow();
    void CloseOptionsWindow();
    void OpenStartGameWindow();
    void OpenGeneralMenu();
    void LoadLevel(int level);
    void OtherApps();
    void VoteApp();
    void QuitGame();
    // The first-run sequence and the menu's start state.
    void CheckStartSettings();
    // Opens the level buttons that "CompletedLevels" earns.
    void UnlockLevelButtons();

protected:
    void onCreated() override;
    void onFrame() override;

private:
    ah::SettingsStore& store() const;
    void openStorePage(std::string_view address);
};

} // namespace game
