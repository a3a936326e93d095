/*
 * Drives a level's UIController as its buttons would and checks what the calls do to the time
 * scale, the scene and the ads. The networks are scripted, and AdRequests counts the shows, hides,
 * interstitials and rewarded ads asked for since the last forget(). enterLevel() loads a scene
 * under a level's number, runs its first frame and clears the counts, so that a test sees what its
 * own calls cause. Further groups cover the scene after ContinueGame(), the repeating commercial
 * and a level without an ad controller.
 */
#include "game/interface/UIController.h"

#include "game/ads/ADSControl.h"
#include "game/menus/MainMenuScript.h"
#include "game/menus/StoredSettings.h"
#include "platform/engine/Time.h"
#include "platform/storage/SettingsStore.h"
#include "tests/support/AdRequests.h"
#include "tests/support/GameHarness.h"
#include "tests/support/PlayerRoom.h"

#include <gtest/gtest.h>
#include <string>

namespace game {
namespace {

using ah::test::AdRequests;
using ah::test::GameHarness;

// A level's interface with its player, behind the scripted ad networks.
class LevelInterface : public ::testing::Test {
protected:
    void SetUp() override { ads.startController(); }

    // Loads the level (named by its number) and lets it start.
    void enterLevel(const std::string& number = "2") {
        game.loadScene(number, ah::test::playerRoom());
        game.frames(1);
        // Starting a level hides the banner, and without this that request would be counted among
        // those of the test.
        ads.forget();
    }
    UIController& ui() { return game.component<UIController>("Canvas"); }
    float timeScale() { return game.engine().time().timeScale(); }
    bool shown(const std::string& path) { return game.object(path).activeSelf(); }

    GameHarness game{{.scriptedAds = true}};
    // Built from the harness, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    AdRequests ads{game};
};

struct PauseWindow {
    const char* name;
    void (UIController::*open)();
    void (UIController::*close)();
    const char* path;
};

const PauseWindow kWindows[] = {
    {"options", &UIController::OpenOptionsWindow, &UIController::CloseOptionsWindow,
     "Canvas/Options"},
    {"tasks", &UIController::OpenCurrentTasksWindow, &UIController::CloseTasks, "Canvas/Tasks"},
    {"help", &UIController::OpenHelpWindow, &UIController::CloseHelpWindow, "Canvas/Help"},
};

TEST_F(LevelInterface, EachWindowPausesTheGameWhileOpenAndClosingItResumes) {
    enterLevel();
    for (const PauseWindow& w : kWindows) {
        SCOPED_TRACE(w.name);
        (ui().*w.open)();
        EXPECT_TRUE(shown(w.path));
        EXPECT_EQ(timeScale(), 0.0f);
        const double before = game.engine().time().gameTime();
        game.seconds(1.0);
        // The harness went on for a second, but at time scale 0 none of it reaches the game time,
        // so the two readings are exactly equal.
        EXPECT_EQ(game.engine().time().gameTime(), before) << "game time stands still";
        (ui().*w.close)();
        EXPECT_FALSE(shown(w.path));
        EXPECT_EQ(timeScale(), 1.0f);
    }
}

// Closing a window sets the time scale to 1 without looking at the other windows, so here the game
// runs on with the options still shown. A change to counted pauses would alter this.
TEST_F(LevelInterface, ClosingAnyWindowResumesEvenWithAnotherStillOpen) {
    enterLevel();
    ui().OpenOptionsWindow();
    ui().OpenHelpWindow();
    ui().CloseHelpWindow();
    EXPECT_TRUE(shown("Canvas/Options"));
    EXPECT_EQ(timeScale(), 1.0f) << "the time scale is set, not counted";
}

// What each window asks of the ad controller, with the remote switch on and off.
struct WindowAds {
    bool switchedOff;
    // Interstitials expected after each window is closed: 1 with the ads on, 0 with them switched
    // off.
    int interstitialsOnClose;
};

class WindowMoments : public LevelInterface, public ::testing::WithParamInterface<WindowAds> {};

TEST_P(WindowMoments, AskForTheirAds) {
    enterLevel();
    ADSControl::classWide(game.engine()).adsSwitchedOff = GetParam().switchedOff;
    const int onClose = GetParam().interstitialsOnClose;

    ui().OpenCurrentTasksWindow();
    if (!GetParam().switchedOff) {
        EXPECT_EQ(ads.bannerShows(), 1) << "the tasks window shows the banner";
        EXPECT_TRUE(ads.bannerAllowed());
    }
    EXPECT_EQ(ads.interstitials(), 0);
    ui().CloseTasks();
    // Expected with the switch in either position: closing the tasks window hides the banner even
    // when the ads are switched off.
    EXPECT_EQ(ads.bannerHides(), 1) << "and takes it down when it closes";
    EXPECT_FALSE(ads.bannerAllowed());
    EXPECT_EQ(ads.interstitials(), onClose);

    // Clears the counts between windows, so that each one is judged from zero.
    ads.forget();
    ui().OpenOptionsWindow();
    EXPECT_EQ(ads.interstitials(), 0);
    ui().CloseOptionsWindow();
    EXPECT_EQ(ads.interstitials(), onClose);

    ads.forget();
    ui().OpenHelpWindow();
    EXPECT_EQ(ads.interstitials(), 0);
    ui().CloseHelpWindow();
    EXPECT_EQ(ads.interstitials(), onClose);
    EXPECT_EQ(ads.rewarded(), 0);
}

INSTANTIATE_TEST_SUITE_P(Switch, WindowMoments,
                         ::testing::Values(WindowAds{false, 1}, WindowAds{true, 0}));

TEST_F(LevelInterface, HidesTheBannerWhenTheLevelStarts) {
    game.loadScene("2", ah::test::playerRoom());
    // The counts are cleared after loading but before the first frame, so the one hide counted
    // below comes from the level's start.
    ads.forget();
    game.frames(1);
    EXPECT_EQ(ads.bannerHides(), 1);
    EXPECT_FALSE(ads.bannerAllowed());
}

TEST_F(LevelInterface, RestartAsksForAnInterstitialWhateverTheSwitchSaysAndLoadsTheLevelAgain) {
    for (bool switchedOff : {false, true}) {
        SCOPED_TRACE(switchedOff);
        enterLevel("3");
        ADSControl::classWide(game.engine()).adsSwitchedOff = switchedOff;
        // Kept to be compared as an address after the reload, and not read through once the level
        // has been replaced.
        const UIController* before = &ui();
        ui().OpenOptionsWindow();
        ui().RestartGame();
        EXPECT_EQ(ads.interstitials(), 1);
        game.frames(1);
        EXPECT_EQ(game.scenes().activeName(), "3");
        EXPECT_NE(&ui(), before) << "a fresh copy of the level";
        // The options had paused the game, so the restart has to set the time scale back to 1 as
        // well.
        EXPECT_EQ(timeScale(), 1.0f);
    }
}

TEST_F(LevelInterface, ExitToTheMenuShowsTheBannerAndAsksForAnInterstitialUnlessSwitchedOff) {
    for (bool switchedOff : {false, true}) {
        SCOPED_TRACE(switchedOff);
        enterLevel();
        ADSControl::classWide(game.engine()).adsSwitchedOff = switchedOff;
        ui().OpenHelpWindow();
        ui().ExitToMenu();
        // The remote switch matters here, unlike in RestartGame(), which asks for its interstitial
        // in both positions.
        EXPECT_EQ(ads.interstitials(), switchedOff ? 0 : 1);
        if (!switchedOff) {
            EXPECT_EQ(ads.bannerShows(), 1);
        }
        game.frames(1);
        EXPECT_EQ(game.scenes().activeName(), "MainMenu");
        EXPECT_EQ(timeScale(), 1.0f);
    }
}

struct ContinueCase {
    const char* level;
    const char* next;
    int levelToLoad; // -1: left as it was
};

class Continuing : public LevelInterface, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(Continuing, AsksForARewardedAdAndGoesOnAtOnce) {
    // 99 is a marker that none of the cases expects as a level. Level 7 leads to the main menu and
    // leaves it in place, while level 2 writes 3 and level 6 writes 7 for the loading scene.
    MainMenuScript::classWide(game.engine()).levelToLoad = 99;
    enterLevel(GetParam().level);
    ui().OpenOptionsWindow();
    ui().ContinueGame();
    EXPECT_EQ(ads.rewarded(), 1);
    EXPECT_EQ(ads.interstitials(), 0);
    game.frames(1);
    EXPECT_EQ(game.scenes().activeName(), GetParam().next);
    EXPECT_EQ(MainMenuScript::classWide(game.engine()).levelToLoad,
              GetParam().levelToLoad < 0 ? 99 : GetParam().levelToLoad);
    EXPECT_EQ(timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Levels, Continuing,
                         ::testing::Values(ContinueCase{"7", "MainMenu", -1},
                                           ContinueCase{"2", "Loading", 3},
                                           ContinueCase{"6", "Loading", 7}));

// Going on from level 4 does not raise the stored count of 1, so progress has to be recorded
// elsewhere than in ContinueGame().
TEST_F(LevelInterface, ContinueLeavesTheCompletedLevelsAlone) {
    auto& store = game.engine().system<ah::SettingsStore>();
    StoredSettings::set(store, StoredSettings::kCompletedLevels, 1);
    enterLevel("4");
    ui().ContinueGame();
    game.frames(1);
    EXPECT_EQ(StoredSettings::get(store, StoredSettings::kCompletedLevels), 1);
}

// The periodic commercial needs nothing of the level but its interface.
const char* kBareLevel = R"({ "objects": [
  { "name": "Canvas", "components": [ { "type": "Canvas" },
      { "type": "UIController", "helpWindow": "./Help" } ],
    "children": [ { "name": "Help" } ] } ] })";

class PeriodicCommercial : public LevelInterface {
protected:
    void enterBareLevel() {
        game.loadScene("5", kBareLevel);
        game.frames(1);
        ads.forget();
    }
    // Runs to `seconds` of unscaled time after the level started.
    void runTo(double seconds) {
        // Turns a moment since the start into the time still to run: after runTo(199.5),
        // runTo(200.5) runs one second. Unscaled time keeps going while a window holds the game,
        // so the moments stay valid across a pause.
        game.seconds(seconds - (game.engine().time().unscaledTime() - start_));
    }
    // Must be called before the first runTo(), right after the level is entered, as the moments
    // are counted from here.
    void markStart() { start_ = game.engine().time().unscaledTime(); }
    double start_ = 0.0;
};

TEST_F(PeriodicCommercial, ComesFirstAfter200SecondsThenEvery300) {
    enterBareLevel();
    markStart();
    // Each due time, 200, 500 and 800 s, is checked half a second before and half a second after.
    const std::pair<double, int> expected[] = {{199.5, 0}, {200.5, 1}, {499.5, 1},
                                               {500.5, 2}, {799.5, 2}, {800.5, 3}};
    for (const auto& [at, count] : expected) {
        runTo(at);
        EXPECT_EQ(ads.interstitials(), count) << "at " << at << " s";
    }
}

// The wait for the commercial counts game time. 100 s pass before the window opens, the 150 s up
// to 250 stand still, and the remaining 100 s end at 350, so the checks lie at 349.5 and 350.5.
TEST_F(PeriodicCommercial, StandsStillWhileAWindowIsOpenAndIgnoresTheRemoteSwitch) {
    ADSControl::classWide(game.engine()).adsSwitchedOff = true;
    enterBareLevel();
    markStart();
    runTo(100.0);
    ui().OpenHelpWindow();
    runTo(250.0);
    ui().CloseHelpWindow();
    EXPECT_EQ(ads.interstitials(), 0) << "closing a window asks for none while switched off";
    runTo(349.5);
    EXPECT_EQ(ads.interstitials(), 0);
    runTo(350.5);
    EXPECT_EQ(ads.interstitials(), 1) << "200 s of play, 150 s of them before the pause";
}

TEST_F(PeriodicCommercial, IsNotScheduledWhenAdsAreRemoved) {
    for (int removed : {0, 1}) {
        SCOPED_TRACE(removed);
        StoredSettings::set(game.engine().system<ah::SettingsStore>(), StoredSettings::kAdsRemoved,
                            removed);
        enterBareLevel();
        // The commercial is the one thing this bare level schedules. The second round loads the
        // level again in the same harness, so a count of 0 also shows that the first round's
        // schedule went with its scene.
        EXPECT_EQ(game.engine().scheduler().invocationCount(), removed == 0 ? 1u : 0u);
    }
}

TEST(LevelInterfaceAlone, WorksWithoutAnAdController) {
    // A level started straight from the command line has no ad controller.
    GameHarness game;
    game.loadScene("2", ah::test::playerRoom());
    game.frames(1);
    // Makes sure that there really is no controller. Otherwise the calls below would pass without
    // testing its absence.
    ASSERT_FALSE(ADSControl::instance(game.engine()));
    auto& ui = game.component<UIController>("Canvas");
    ui.OpenCurrentTasksWindow();
    ui.CloseTasks();
    ui.OpenOptionsWindow();
    ui.CloseOptionsWindow();
    ui.OpenHelpWindow();
    ui.CloseHelpWindow();
    ui.ShowCommercial();
    ui.ContinueGame();
    game.frames(1);
    EXPECT_EQ(game.scenes().activeName(), "Loading");
    // Without ads the way on is the same as with them: level 2 goes through the loading scene to
    // level 3.
    EXPECT_EQ(MainMenuScript::classWide(game.engine()).levelToLoad, 3);
}

} // namespace
} // namespace game
