/*
 * Drives the level choice of the main menu: padlocks on shut levels, the notice that explains
 * them, the back key and the change of language. The fixture stores a number of completed levels,
 * loads the menu and opens the level panel, after which the tests act through pointer and key
 * input or call the scripts directly. Input needs frames to take effect, so presses, releases and
 * checks have frames run between them.
 */
#include "game/menus/LevelPadlocks.h"

#include "game/interface/LocalScript.h"
#include "game/menus/MainMenuScript.h"
#include "game/menus/StoredSettings.h"
#include "platform/engine/TextTable.h"
#include "platform/input/InputNames.h"
#include "platform/input/InputSystem.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using ah::test::GameHarness;

class LevelChoice : public ::testing::Test {
protected:
    // The count is stored before the load so that the menu finds it on waking. Calling this again
    // in the same test loads the menu afresh with the new count.
    void open(int completed) {
        StoredSettings::set(game.engine().system<ah::SettingsStore>(),
                            StoredSettings::kCompletedLevels, completed);
        game.loadContentScene("MainMenu");
        game.frames(1);
        game.component<MainMenuScript>("Menu").OpenStartGameWindow();
        game.frames(1);
    }
    bool locked(int level) {
        return game.object("Canvas/LevelsPanel/Level" + std::to_string(level) + "/Lock")
            .activeSelf();
    }
    LevelPadlocks& padlocks() { return game.component<LevelPadlocks>("Menu"); }
    ah::Text& notice() { return *padlocks().noticeLabel; }
    bool noticeShown() { return padlocks().notice->activeSelf(); }
    // A click on the padlock of a shut level, or on the level itself.
    void click(int level) {
        std::string path = "Canvas/LevelsPanel/Level" + std::to_string(level);
        // On a shut level the padlock is the target, so the click goes to the middle of its
        // rectangle and not the button's.
        if (locked(level)) {
            path += "/Lock";
        }
        // Brings the rectangles up to date before one is read; the centre of x 100 and width 40 is
        // then 120.
        game.engine().system<ah::UiSystem>().layout();
        const ah::Rect r = game.object(path).getComponent<ah::UiRect>()->screenRect();
        game.input().setPointer(ah::Pointer::kMouse, {r.x + r.width / 2, r.y + r.height / 2}, true);
        // Press and release each get a frame of their own, otherwise the input system would never
        // see the button held down.
        game.frames(1);
        game.input().setPointer(ah::Pointer::kMouse, {r.x + r.width / 2, r.y + r.height / 2},
                                false);
        game.frames(1);
    }
    GameHarness game;
};

// Finishing n levels opens n + 1: with none finished only level 1 is free, and with three finished
// levels 1 to 4 are free and 5 is still shut.
TEST_F(LevelChoice, ShutLevelsCarryAPadlockAndOpenOnesNone) {
    open(0);
    EXPECT_FALSE(locked(1));
    for (int n = 2; n <= 15; ++n) {
        EXPECT_TRUE(locked(n)) << n;
    }
    open(3);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_FALSE(locked(n)) << n;
    }
    EXPECT_TRUE(locked(5));
}

// With one level finished, 1 and 2 are open. Level 4 waits for level 3, while level 9 gets a
// different reason, and the second click must replace the first text although the notice is
// already up.
TEST_F(LevelChoice, AClickOnAShutLevelSaysWhyAndStartsNothing) {
    open(1);
    EXPECT_FALSE(noticeShown());
    click(4);
    EXPECT_TRUE(noticeShown());
    EXPECT_EQ(notice().text(), "Level 4 opens once you finish level 3.");
    EXPECT_EQ(game.scenes().activeName(), "MainMenu");
    click(9);
    EXPECT_EQ(notice().text(), "Level 9 is still being built.");
    // Long enough for the notice to have run out and hidden itself without another click.
    game.seconds(3.1);
    EXPECT_FALSE(noticeShown()) << "it goes again";
    click(2);
    EXPECT_EQ(MainMenuScript::classWide(game.engine()).levelToLoad, 2) << "an open level starts";
    EXPECT_EQ(game.scenes().activeName(), "Loading");
}

TEST_F(LevelChoice, TheReasonFitsItsLineInEveryLanguage) {
    open(0);
    auto& texts = game.engine().system<ah::TextTable>();
    auto& ui = game.engine().system<ah::UiSystem>();
    const ah::Text& label = notice();
    padlocks().TellWhyLocked(15); // shown, so laid out
    ui.layout();
    const float width = label.getComponent<ah::UiRect>()->rect().width;
    // whyLocked is called after the language is set, so each pass measures the lines in that
    // language with the label's own size and weight. The notice's width was read once above and
    // serves for all of them.
    for (int language = 0; language < ah::TextTable::kLanguages; ++language) {
        texts.setLanguage(language);
        for (const std::string& line : {padlocks().whyLocked(15), padlocks().whyLocked(7)}) {
            EXPECT_LE(ui.fonts().measure(line, label.fontSize(), label.bold()).x, width)
                << language << ": " << line;
        }
    }
}

TEST_F(LevelChoice, EscGoesBackToTheMainMenuWhereItStillQuits) {
    open(0);
    ASSERT_FALSE(game.object("Canvas/GeneralMenu").activeSelf());
    // The key stays down for two frames and must still count as one step back; if the second frame
    // acted on it too, the main panel would quit at once. Only the fresh press after the release
    // may quit.
    game.input().pressKey(ah::input::kEscape);
    game.frames(2);
    game.input().releaseKey(ah::input::kEscape);
    game.frames(1);
    EXPECT_TRUE(game.object("Canvas/GeneralMenu").activeSelf());
    EXPECT_FALSE(game.engine().quitRequested()) << "the level choice took the key";
    game.input().pressKey(ah::input::kEscape);
    game.frames(1);
    EXPECT_TRUE(game.engine().quitRequested()) << "the main panel quits on the back key";
}

TEST_F(LevelChoice, AChosenLanguageRelabelsEveryShownLabelInTheSameFrame) {
    open(0);
    game.component<MainMenuScript>("Menu").OpenOptionsWindow();
    game.frames(1);
    game.component<MainMenuScript>("Menu").SetLanguage(1);
    // No frame is run after SetLanguage, so the labels must have changed within the call itself.
    // Hidden labels are skipped, as the promise covers only those that are active and enabled.
    for (const auto& o : game.scenes().objects()) {
        const LocalScript* local = o->getComponent<LocalScript>();
        if (!o->destroyed() && local != nullptr && local->isActiveAndEnabled()) {
            EXPECT_EQ(local->label->text(), *local->textFor(1)) << o->path();
        }
    }
    EXPECT_EQ(game.engine().system<ah::TextTable>().language(), 1)
        << "the house ads and the game's messages follow too";
}

} // namespace
} // namespace game
