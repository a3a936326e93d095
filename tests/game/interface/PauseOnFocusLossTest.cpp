/*
 * Checks that losing the window's focus during play opens the options and so pauses the game, and
 * that regaining it changes nothing. The loss is scripted as an input that is pressed when focus
 * goes and released when it returns.
 */
#include "game/interface/PauseOnFocusLoss.h"

#include "platform/input/InputNames.h"
#include "tests/game/interface/LevelInterface.h"

namespace game::test {
namespace {

class PauseOnFocus : public LevelInterface {
protected:
    void loseFocus() {
        script().pressKey(ah::input::kFocusLost);
        game.frames(1);
    }
    void regainFocus() {
        script().releaseKey(ah::input::kFocusLost);
        game.frames(1);
    }
};

TEST_F(PauseOnFocus, LosingFocusInPlayOpensTheOptionsAndStaysPausedUntilThePlayerResumes) {
    loseFocus();
    EXPECT_TRUE(shown("OptionsWindow"));
    EXPECT_EQ(timeScale(), 0.0f);
    regainFocus();
    game.seconds(1.0);
    EXPECT_EQ(timeScale(), 0.0f) << "coming back does not resume by itself";
    ui().CloseOptionsWindow();
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(PauseOnFocus, AWindowAlreadyUpOrACaughtPlayerIsLeftAsItIs) {
    ui().OpenHelpWindow();
    game.frames(2);
    loseFocus();
    EXPECT_FALSE(shown("OptionsWindow"));
    EXPECT_TRUE(shown("HelpWindow"));
    regainFocus();
    ui().CloseHelpWindow();
    game.frames(2);
    player().GameOver();
    game.frames(1);
    loseFocus();
    EXPECT_FALSE(shown("OptionsWindow"));
    // The time scale is still 1 after a game over, so the lost focus has not paused the game
    // behind the player's back either.
    EXPECT_EQ(timeScale(), 1.0f);
}

} // namespace
} // namespace game::test
