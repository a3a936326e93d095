/*
 * Checks when the mouse is caught for looking around and when it is given back to the cursor. The
 * tests open and close windows through the UIController, or send touches, clicks and keys, then
 * run a frame or two and read the captured state and the HUD hint. Both change with the windows,
 * but a touch or the player's own choice overrules the automatic capture.
 */
#include "game/interface/MouseCaptureScript.h"

#include "platform/engine/TextTable.h"
#include "platform/input/InputNames.h"
#include "platform/ui/Text.h"
#include "tests/game/interface/LevelInterface.h"

namespace game::test {
namespace {

class MouseCapture : public LevelInterface {
protected:
    std::string hint() { return object("HUD/MouseLookHint").getComponent<ah::Text>()->text(); }
    // Reads the table in its current language, so a comparison with hint() holds whatever language
    // is set.
    std::string text(const char* id) { return game.engine().system<ah::TextTable>().text(id); }
};

TEST_F(MouseCapture, IsCaughtInPlayAndFreedUnderEveryWindowTheHintSaysWhichWay) {
    EXPECT_TRUE(input().mouseCaptureWanted()) << "play has begun";
    EXPECT_TRUE(input().mouseCaptured());
    EXPECT_EQ(hint(), text("mouse.caught"));
    struct Window {
        void (UIController::*open)();
        void (UIController::*close)();
    };
    for (const Window w :
         {Window{&UIController::OpenOptionsWindow, &UIController::CloseOptionsWindow},
          Window{&UIController::OpenCurrentTasksWindow, &UIController::CloseTasks},
          Window{&UIController::OpenHelpWindow, &UIController::CloseHelpWindow}}) {
        (ui().*w.open)();
        game.frames(2);
        EXPECT_FALSE(input().mouseCaptured()) << "the window's buttons need the cursor";
        EXPECT_FALSE(shown("HUD/MouseLookHint")) << "Tab does nothing under a window";
        (ui().*w.close)();
        game.frames(2);
        EXPECT_TRUE(input().mouseCaptured()) << "caught again when it closes";
        EXPECT_TRUE(shown("HUD/MouseLookHint"));
    }
}

TEST_F(MouseCapture, IsFreedUnderTheEndWindowsAndSaysSoInThePlayersLanguage) {
    StoredSettings::set(store(), StoredSettings::kLanguage, 3);
    game.engine().system<ah::TextTable>().setLanguage(3);
    player().GameOver();
    // The end window gets 3.6 s to appear, and the assertion after it makes sure that the mouse is
    // judged under that window.
    game.seconds(3.6);
    ASSERT_TRUE(shown("GameOverWindow"));
    EXPECT_FALSE(input().mouseCaptured());
    input().setMouseCaptured(true); // Tab, the player's own choice, still works
    // A script that freed the mouse again on each frame under the window would undo the player's
    // choice here.
    game.frames(1);
    EXPECT_TRUE(input().mouseCaptured());
    EXPECT_EQ(text("mouse.caught"), "Tab gibt die Maus frei");
}

TEST_F(MouseCapture, LeavesTheMouseAloneAfterATouch) {
    tap("HUD/PauseButtons/OptionsButton");
    ui().CloseOptionsWindow();
    game.frames(2);
    EXPECT_FALSE(input().mouseCaptureWanted()) << "a finger played: no mouse to catch";
    EXPECT_FALSE(shown("HUD/MouseLookHint"));
}

// The mouse has to be free before the click, and the tap names the mouse as its pointer because a
// finger would count as a touch and end the wish to catch the mouse.
TEST_F(MouseCapture, TheHudButtonsWorkByClickWhileTheMouseIsFreeAndByTheirKeys) {
    input().setMouseCaptured(false); // Tab
    game.frames(1);
    tap("HUD/PauseButtons/TasksButton", ah::Pointer::kMouse);
    EXPECT_TRUE(shown("TasksWindow"));
    ui().CloseTasks();
    game.frames(1);
    // The keys press these buttons (T, F1 and P unless the player chose others).
    for (const auto& [button, window] :
         {std::pair{ah::input::kTasks, "TasksWindow"}, std::pair{ah::input::kHelp, "HelpWindow"},
          std::pair{ah::input::kPause, "OptionsWindow"}}) {
        script().tap(button);
        game.frames(1);
        EXPECT_TRUE(shown(window)) << button;
        for (const char* w : {"TasksWindow", "HelpWindow", "OptionsWindow"}) {
            object(w).setActive(false);
        }
        // The windows were hidden directly and not through their close methods, so the pause they
        // began has to be lifted by hand before the next key is tried.
        game.engine().time().setTimeScale(1.0f);
        game.frames(1);
    }
}

} // namespace
} // namespace game::test
