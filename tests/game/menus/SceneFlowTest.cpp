/*
 * Walks the game through its scenes: from the boot splash to the main menu, from the break over
 * the title card back to the menu, and through the loading screen into a level. The timed tests
 * read the active scene just before and just after the expected change, so one that comes too
 * early fails like one that comes too late. After a click that changes the scene, one frame has to
 * run before the new scene is checked.
 */
#include "game/ads/ADSControl.h"
#include "game/menus/MainMenuScript.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "tests/support/AdRequests.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>
#include <string>

namespace game {
namespace {

using ah::test::AdRequests;
using ah::test::GameHarness;

// The game as it starts: the harness opens the first scene of the build, the boot splash.
TEST(SceneFlow, TheBootSplashLeadsToTheMainMenuOnTheAppsFrame180) {
    GameHarness game;
    ASSERT_EQ(game.scenes().activeName(), "Boot");
    game.frames(180);
    EXPECT_EQ(game.scenes().activeName(), "Boot") << "frames 0 to 179";
    // Frames count from 0, so this one is frame 180.
    game.frames(1);
    EXPECT_EQ(game.scenes().activeName(), "MainMenu");
    ASSERT_TRUE(ADSControl::instance(game.engine()))
        << "the ad controller started in the boot scene";
    EXPECT_EQ(ADSControl::instance(game.engine())->object().name(), "Ads");
}

TEST(SceneFlow, TheBootSplashShownAgainLeavesAtOnceAndKeepsTheFirstAdController) {
    GameHarness game;
    game.frames(181);
    ASSERT_EQ(game.scenes().activeName(), "MainMenu");
    const ADSControl* first = ADSControl::instance(game.engine());
    // The splash waits for a frame number of the app, not for a time of its own. That frame has
    // passed by now, so the second showing has nothing left to wait for.
    game.scenes().load("Boot");
    game.frames(1);
    ASSERT_EQ(game.scenes().activeName(), "Boot");
    game.frames(1);
    EXPECT_EQ(game.scenes().activeName(), "MainMenu") << "asked for during its start";
    // The boot scene, where the ad controller starts, has now run twice; the unchanged pointer
    // shows that the second run did not put another in its place.
    EXPECT_EQ(ADSControl::instance(game.engine()), first);
}

TEST(SceneFlow, TheBreakLeadsToTheTitleCardAndTheTitleCardToTheMenu) {
    GameHarness game;
    game.loadContentScene("SchoolSceneMenu");
    game.seconds(2.45);
    EXPECT_EQ(game.scenes().activeName(), "SchoolSceneMenu");
    game.seconds(0.1);
    EXPECT_EQ(game.scenes().activeName(), "LevelSelect") << "2.5 s after the break started";
    // The title card woke no earlier than 2.5 s and the test stands at 2.55 s, so this step brings
    // the card to 2.8 s at most and the next one carries it past.
    game.seconds(2.75);
    EXPECT_EQ(game.scenes().activeName(), "LevelSelect");
    game.seconds(0.1);
    EXPECT_EQ(game.scenes().activeName(), "MainMenu") << "2.8 s after the title card woke";
}

// A scene and the path of the button in it that leads back to the main menu.
struct SceneButton {
    const char* scene;
    const char* button;
};

class MenuButtons : public ::testing::TestWithParam<SceneButton> {};

TEST_P(MenuButtons, LeadToTheMainMenu) {
    GameHarness game;
    game.loadContentScene(GetParam().scene);
    game.frames(1);
    game.component<ah::Button>(GetParam().button).click();
    game.frames(1);
    EXPECT_EQ(game.scenes().activeName(), "MainMenu");
}

INSTANTIATE_TEST_SUITE_P(Scenes, MenuButtons,
                         ::testing::Values(SceneButton{"SchoolSceneMenu",
                                                       "Canvas/Board/Slate/MainMenu"},
                                           SceneButton{"LevelSelect", "Canvas/Continue"}));

TEST(SceneFlow, FromTheBootSplashThroughTheMenuAndTheLoadingScreenIntoLevelOne) {
    GameHarness game{{.scriptedAds = true}};
    AdRequests ads{game};
    game.frames(181);
    ASSERT_EQ(game.scenes().activeName(), "MainMenu");
    game.component<ah::Button>("Canvas/GeneralMenu/Play").click();
    // Forgetting here, after Play and before the level button, makes the counts below cover only
    // the way into the level.
    ads.forget();
    game.component<ah::Button>("Canvas/LevelsPanel/Level1").click();
    // Checked before a frame runs: the click itself records the level.
    EXPECT_EQ(MainMenuScript::classWide(game.engine()).levelToLoad, 1);
    game.frames(1);
    ASSERT_EQ(game.scenes().activeName(), "Loading");
    EXPECT_EQ(ads.bannerShows(), 1);
    // Seven steps of at most 2.9 s each is the longest a loading can take.
    for (int i = 0; i < 60 * 25 && game.scenes().activeName() == "Loading"; ++i) {
        // At 60 frames a second the bound is 1500 frames or 25 s, more than the 20.3 s of seven
        // steps of 2.9 s, so a loading that hangs fails the check below instead of looping for
        // ever.
        game.frames(1);
    }
    ASSERT_EQ(game.scenes().activeName(), "1");
    // The level gets a frame to start in, since the second of the two banner hides belongs to that
    // start.
    game.frames(1);
    EXPECT_EQ(ads.interstitials(), 1);
    EXPECT_EQ(ads.bannerHides(), 2) << "before the level, and again as the level starts";
    EXPECT_FALSE(ads.bannerAllowed());
}

} // namespace
} // namespace game
