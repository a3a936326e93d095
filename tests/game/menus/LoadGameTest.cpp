/*
 * Runs the loading screen frame by frame and checks how its bar fills, when it asks for ads, which
 * hint it shows and where it ends up. A watching component placed in the scene records the bar and
 * the ad counts into a Loading record, and the tests judge that record once the next scene is
 * active. The screen works from random steps and waits, so the checks are ranges taken from
 * LoadGame's constants, with the seed fixed per run. A separate small scene covers the case
 * without an ad controller.
 */
#include "game/menus/LoadGame.h"

#include "game/ads/ADSControl.h"
#include "game/menus/MainMenuScript.h"
#include "game/menus/StoredSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/UiImage.h"
#include "tests/support/AdRequests.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace game {
namespace {

using ah::test::AdRequests;
using ah::test::GameHarness;

// What a run of the loading screen showed: the bar after each step, when each step came
// (game seconds after the screen woke), and the bar when the interstitial was asked for.
struct Loading {
    // The first entry is the bar at wake-up and each later one follows a step, so fills holds one
    // entry more than stepTimes.
    std::vector<float> fills;
    std::vector<double> stepTimes;
    std::vector<float> fillsAtInterstitials;
    int bannerShowsAtWake = 0;
    // The last count read while the bar was below kDoneAt, which leaves out a hide that comes with
    // the final step.
    int bannerHidesBeforeTheLevel = 0;
    int bannerHidesAtTheLevel = 0;
    bool reachedTheLevel = false;
};

// Watches the loading screen from inside its frames (the screen and its bar are gone once
// the frame that loads the level ends): the bar after each step, and the ad requests.
class LoadingWatch : public ah::Component {
public:
    // out and ads are held by reference and must outlive the component. The bar belongs to the
    // scene and is held through a Ref.
    LoadingWatch(Loading& out, AdRequests& ads, ah::UiImage& bar)
        : out_(out), ads_(ads), bar_(&bar), woke_(0.0) {}

protected:
    // run() adds this component right after the load and before any frame, so the game time is
    // still that of the wake-up and the banner count holds just what waking asked for.
    void onCreated() override {
        woke_ = time().gameTime();
        last_ = bar_->fillAmount();
        out_.fills.push_back(last_);
        out_.bannerShowsAtWake = ads_.bannerShows();
    }
    // Looks late in the frame, after the ordinary frame work, so that a step and an ad request
    // made in the same frame are seen together.
    void onLateFrame() override {
        // A step is noticed as a change of the fill, so frames spent waiting add nothing.
        if (bar_->fillAmount() != last_) {
            last_ = bar_->fillAmount();
            out_.fills.push_back(last_);
            out_.stepTimes.push_back(time().gameTime() - woke_);
        }
        // Must come after the bar check: last_ then already holds the new fill, and the request is
        // booked against the step that caused it.
        if (ads_.interstitials() != static_cast<int>(out_.fillsAtInterstitials.size())) {
            out_.fillsAtInterstitials.push_back(last_);
        }
        if (last_ < LoadGame::kDoneAt) {
            out_.bannerHidesBeforeTheLevel = ads_.bannerHides();
        }
    }

private:
    Loading& out_;
    AdRequests& ads_;
    ah::Ref<ah::UiImage> bar_;
    float last_ = 0.0f;
    double woke_;
};

class LoadingScreen : public ::testing::Test {
protected:
    void SetUp() override { ads.startController(); }
    ah::SettingsStore& store() { return game.engine().system<ah::SettingsStore>(); }

    // Loads the game's loading screen for level 3 (a small stand-in) and watches it to the
    // end; the bound only keeps a broken build from running for ever.
    Loading run(std::uint64_t seed = 1) {
        // The scene's name is the level number as text, which is how LoadGame finds it.
        game.scenes().addSceneText("3", R"({ "objects": [ { "name": "Level3" } ] })");
        MainMenuScript::classWide(game.engine()).levelToLoad = 3;
        game.engine().random().reseed(seed);
        // Drops the requests counted so far, so that an earlier load in the same test does not
        // show up in this run.
        ads.forget();
        game.loadContentScene("Loading");
        Loading out;
        game.scenes().createObject("Watch").addComponent<LoadingWatch>(
            out, ads, game.component<ah::UiImage>("Canvas/Bar/Fill"));
        // 3600 frames, or one minute of game time at sixty frames a second.
        for (int i = 0; i < 60 * 60 && game.scenes().activeName() == "Loading"; ++i) {
            game.frames(1);
        }
        out.reachedTheLevel = game.scenes().activeName() == "3";
        // Read once the level is active, so it includes a hide made in the very frame that loaded
        // it.
        out.bannerHidesAtTheLevel = ads.bannerHides();
        return out;
    }
    float fill() { return game.component<ah::UiImage>("Canvas/Bar/Fill").fillAmount(); }

    // Declared before ads, which is built from it; members are built in the order they are
    // declared.
    GameHarness game{{.scriptedAds = true}};
    AdRequests ads{game};
};

class Seeds : public LoadingScreen, public ::testing::WithParamInterface<int> {};

TEST_P(Seeds, FillTheBarInRandomStepsAskForOneInterstitialAndLoadTheLevel) {
    const Loading l = run(GetParam());
    ASSERT_TRUE(l.reachedTheLevel);
    EXPECT_EQ(l.fills.front(), 0.0f);
    // The first entry is the starting state and not a step, so eight fills mean seven steps.
    const std::size_t steps = l.fills.size() - 1;
    EXPECT_GE(steps, 5u);
    EXPECT_LE(steps, 7u);
    for (std::size_t i = 1; i < l.fills.size(); ++i) {
        const float step = l.fills[i] - l.fills[i - 1];
        EXPECT_LE(step, LoadGame::kStepMax + 1e-5f) << "step " << i;
        // The last step may be cut short by the end of the bar, as from 0.95 to 1, so the lower
        // bound holds only for steps that stay below full. The small tolerance is for float
        // rounding.
        if (l.fills[i] < 1.0f) {
            EXPECT_GE(step, LoadGame::kStepMin - 1e-5f) << "step " << i;
        }
    }
    EXPECT_GE(l.fills.back(), LoadGame::kDoneAt);
    // Starting from zero, the moment of waking, puts the wait before the first step under the same
    // bounds as the others.
    double previous = 0.0;
    for (double at : l.stepTimes) {
        // A wait resumes in the first frame after it has run out.
        EXPECT_GE(at - previous, LoadGame::kStepWaitMin - 1e-6);
        EXPECT_LE(at - previous, LoadGame::kStepWaitMax + 1.0 / 60.0 + 1e-6);
        previous = at;
    }
    ASSERT_EQ(l.fillsAtInterstitials.size(), 1u) << "one full-screen ad per loading";
    EXPECT_GE(l.fillsAtInterstitials[0], LoadGame::kCommercialAt);
    // With fills of 0, 0.25, 0.5 and 0.7 and the threshold at 0.6, this finds 0.7, and the ad must
    // have been asked for at that value and not a step later.
    const auto firstPast = std::find_if(l.fills.begin(), l.fills.end(),
                                        [](float f) { return f >= LoadGame::kCommercialAt; });
    EXPECT_EQ(l.fillsAtInterstitials[0], *firstPast) << "asked at the first step past 0.6";
    EXPECT_EQ(l.bannerShowsAtWake, 1) << "the banner is asked for when the screen wakes";
    EXPECT_EQ(l.bannerHidesBeforeTheLevel, 0);
    EXPECT_EQ(l.bannerHidesAtTheLevel, 1) << "the banner goes with the full bar";
    EXPECT_EQ(ads.rewarded(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, Seeds, ::testing::Values(1, 2, 3, 7, 42, 1234));

// Marking the commercial as shown and asking for it are separate things: with ads bought off the
// flag is still set, but no request goes out.
TEST_F(LoadingScreen, WithAdsRemovedMarksTheCommercialButShowsNone) {
    StoredSettings::set(store(), StoredSettings::kAdsRemoved, 1);
    game.scenes().addSceneText("3", R"({ "objects": [ { "name": "Level3" } ] })");
    MainMenuScript::classWide(game.engine()).levelToLoad = 3;
    game.loadContentScene("Loading");
    auto& screen = game.component<LoadGame>("Loading");
    // The scene is checked first because fill() looks up the bar, which exists only while the
    // loading screen does.
    while (game.scenes().activeName() == "Loading" && fill() < LoadGame::kCommercialAt) {
        game.frames(1);
    }
    EXPECT_TRUE(screen.commercialShown);
    EXPECT_EQ(ads.interstitials(), 0);
    // Goes through the whole screen again from a fresh load to show that a skipped ad does not
    // hold up the level.
    const Loading rest = run();
    EXPECT_TRUE(rest.reachedTheLevel);
}

// Unlike removed ads, the switch is set on the controller's class-wide state. The bar must still
// fill and the level load with no request of either kind.
TEST_F(LoadingScreen, WithTheRemoteSwitchOffAsksForNoAdAtAll) {
    ADSControl::classWide(game.engine()).adsSwitchedOff = true;
    const Loading l = run();
    EXPECT_TRUE(l.reachedTheLevel);
    EXPECT_TRUE(l.fillsAtInterstitials.empty());
    EXPECT_EQ(l.bannerShowsAtWake, 0) << "the banner request at wake-up does nothing";
}

TEST_F(LoadingScreen, PlaysItsSoundAtTheStoredVolume) {
    // Each volume needs a fresh load, as the test looks at the source straight after waking with
    // no frame run.
    for (float volume : {0.4f, 1.0f}) {
        StoredSettings::set(store(), StoredSettings::kVolume, volume);
        game.loadContentScene("Loading");
        EXPECT_FLOAT_EQ(game.component<ah::AudioSource>("Loading").volume, volume);
    }
}

// A missing scene must not leave the player on a full bar: the screen falls back to the main menu
// and logs the level's name.
TEST_F(LoadingScreen, ALevelThatCannotBeLoadedLeadsBackToTheMenu) {
    MainMenuScript::classWide(game.engine()).levelToLoad = 9; // no such scene
    game.loadContentScene("Loading");
    for (int i = 0; i < 60 * 60 && game.scenes().activeName() == "Loading"; ++i) {
        game.frames(1);
    }
    EXPECT_EQ(game.scenes().activeName(), "MainMenu");
    EXPECT_TRUE(game.engine().log().contains(
        "Level scene \"9\" could not be loaded; back to the main menu"));
}

// A loading screen of its own: six hints, and a bar that was saved half full.
const char* kOwnScreen = R"({ "objects": [
  { "name": "Loading", "components": [ { "type": "AudioSource" },
      { "type": "LoadGame", "progressBar": "Canvas/Bar",
        "hints": ["Canvas/H0", "Canvas/H1", "Canvas/H2", "Canvas/H3", "Canvas/H4", "Canvas/H5"] } ] },
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "Bar", "components": [ { "type": "Image", "imageType": "filled", "fillAmount": 0.5 } ] },
    { "name": "H0" }, { "name": "H1" }, { "name": "H2" }, { "name": "H3" }, { "name": "H4" },
    { "name": "H5" } ] } ] })";

// All six hints are saved as active, so waking has to hide five of them. No ad controller is
// started here, so waking and the whole run to the level must manage without one.
TEST(LoadingScreenAlone, StartsEmptyShowsOneHintAndWorksWithoutAnAdController) {
    GameHarness game;
    std::set<int> seen;
    for (int seed = 1; seed <= 60; ++seed) {
        game.engine().random().reseed(seed);
        game.loadScene("own", kOwnScreen);
        EXPECT_EQ(game.component<ah::UiImage>("Canvas/Bar").fillAmount(), 0.0f)
            << "whatever the scene saved";
        int shown = 0;
        for (int i = 0; i < 6; ++i) {
            if (game.object("Canvas/H" + std::to_string(i)).activeSelf()) {
                ++shown;
                seen.insert(i);
            }
        }
        EXPECT_EQ(shown, 1);
    }
    EXPECT_EQ(seen.size(), 6u) << "every hint comes up";
    game.scenes().addSceneText("2", R"({ "objects": [ { "name": "Level2" } ] })");
    // Set after the screen has woken, so reaching scene "2" also shows that the level is read when
    // the bar is done and not on waking.
    MainMenuScript::classWide(game.engine()).levelToLoad = 2;
    for (int i = 0; i < 60 * 60 && game.scenes().activeName() == "own"; ++i) {
        game.frames(1);
    }
    EXPECT_EQ(game.scenes().activeName(), "2");
}

} // namespace
} // namespace game
