#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

namespace ah {
class Button;
class Slider;
class Text;
} // namespace ah

namespace game {

class FirstPersonController;

// The level's interface on the object named "Canvas": references to every widget of the
// level (the player drives most of them) and the page counters, plus the windows that pause
// the game and the buttons that end a level.
class UIController : public ah::Component {
public:
    static void describe(ah::TypeBuilder<UIController>& t);
    static constexpr int kLastLevel = 7;

    ah::Ref<ah::SceneObject> pageTakenNotice;
    int pagesCollected = 0;
    int pagesRequired = 3;
    ah::Ref<ah::Text> pagesText;
    ah::Ref<ah::Slider> sensitivitySlider;
    ah::Ref<ah::Slider> volumeSlider;
    ah::Ref<ah::Slider> staminaSlider;
    ah::Ref<ah::SceneObject> staminaBar;
    ah::Ref<ah::Slider> throwForceSlider;
    ah::TemplateRef spawnTemplate;
    ah::Ref<ah::SceneObject> spawnPoint;
    ah::Ref<ah::SceneObject> optionsWindow;
    ah::Ref<ah::SceneObject> tasksWindow;
    ah::Ref<ah::SceneObject> helpWindow;
    ah::Ref<ah::SceneObject> introPanel;
    ah::Ref<ah::SceneObject> hud1;
    ah::Ref<ah::SceneObject> hud2;
    ah::Ref<ah::SceneObject> hud3;
    ah::Ref<ah::SceneObject> hud4;
    ah::Ref<ah::SceneObject> gameOverWindow;
    ah::Ref<ah::SceneObject> levelCompleteWindow;
    ah::Ref<ah::SceneObject> extraPanel;
    ah::Ref<ah::SceneObject> eatButton;
    ah::Ref<ah::SceneObject> keyIcon;
    ah::Ref<ah::SceneObject> lockButton;
    ah::Ref<ah::SceneObject> hideButton;
    ah::Ref<ah::SceneObject> leaveHidingButton;
    ah::Ref<ah::SceneObject> doorButton;
    ah::Ref<ah::Button> takeButton;
    ah::Ref<ah::Button> throwButton;
    ah::Ref<ah::SceneObject> hud5;
    ah::Ref<ah::SceneObject> hud6;
    ah::Ref<ah::SceneObject> hud7;
    ah::Ref<ah::Text> foodText;
    ah::Ref<FirstPersonController> player;

    // Bound to the interface's buttons.
    void OpenOptionsWindow();
    void CloseOptionsWindow();
    void OpenCurrentTasksWindow();
    void CloseTasks();
    void OpenHelpWindow();
    void CloseHelpWindow();
    void ShowCommercial();
    void RestartGame();
    void ExitToMenu();
    void ContinueGame();
    void RateAppLink();

protected:
    void onCreated() override;
    void onStarted() override;

private:
    void setTimeScale(float scale);
};

} // namespace game
