#include "platform/adsdk/DesktopZorvoAds.h"

#include "platform/adsdk/AdNetworks.h"
#include "platform/adsdk/NullAdPresenter.h"
#include "tests/platform/adsdk/RecordingZorvoListener.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

// The placement names matter: the one passed to show decides whether the ad is an interstitial or
// a rewarded one.
BuildSettings settingsFilling(const std::string& fill) {
    BuildSettings s;
    s.zorvoInterPlacement = "inter";
    s.zorvoRewardPlacement = "reward";
    s.zorvoBannerPlacement = "banner";
    std::string error;
    s.zorvoFill = parseAdFill(fill, error).value();
    return s;
}

class DesktopZorvo : public ::testing::Test {
protected:
    void start(const std::string& fill, const std::string& gameId = "5512730") {
        networks = &h.engine().addSystem<AdNetworks>(h.engine().time(), settingsFilling(fill),
                                                     std::make_unique<NullAdPresenter>());
        presenter = static_cast<NullAdPresenter*>(networks->presenter());
        // Only asks for initialisation; the listener hears the result on a later frame, so it is
        // normally the first line recorded.
        zorvo().initialise(gameId, false, listener);
    }
    ZorvoAds& zorvo() { return networks->zorvo(); }
    void loadAndWait(const std::string& placement) {
        zorvo().load(placement, listener);
        // Long enough for fills with a latency of 0, not for the default of 0.5.
        h.seconds(0.1);
    }
    bool heard(const std::string& line) const {
        return std::find(listener.heard.begin(), listener.heard.end(), line) !=
               listener.heard.end();
    }

    EngineHarness h;
    AdNetworks* networks = nullptr;
    NullAdPresenter* presenter = nullptr;
    RecordingZorvoListener listener;
};

TEST_F(DesktopZorvo, AnswersLoadsAfterTheLatencyAndNeverInsideTheCall) {
    start("always@0.5");
    // Called before initialisation has been reported. At 0.3 seconds only that report has come,
    // and at 0.6 the load's latency of 0.5 has passed as well.
    zorvo().load("inter", listener);
    EXPECT_TRUE(listener.heard.empty());
    h.seconds(0.3);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"initialised"}));
    h.seconds(0.3);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"initialised", "loaded inter"}));
}

// Shares its name with the struct in the fill setting tests; the unnamed namespace keeps the two
// types apart at link time.
struct FillCase {
    const char* fill;
    std::vector<std::string> answers;
};
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.fill;
}

class DesktopZorvoFills : public DesktopZorvo, public ::testing::WithParamInterface<FillCase> {};

TEST_P(DesktopZorvoFills, AnswerLoadsAsTheFillSettingSays) {
    start(GetParam().fill);
    // Three loads are enough to see "fail:2" change: two failures, then a fill.
    for (int i = 0; i < 3; ++i) {
        loadAndWait("inter");
    }
    // Skips the "initialised" line, which comes before the answers to the loads.
    std::vector<std::string> answers(listener.heard.begin() + 1, listener.heard.end());
    EXPECT_EQ(answers, GetParam().answers);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DesktopZorvoFills,
    ::testing::Values(FillCase{"always@0", {"loaded inter", "loaded inter", "loaded inter"}},
                      FillCase{"never@0",
                               {"load failed inter NoFill", "load failed inter NoFill",
                                "load failed inter NoFill"}},
                      FillCase{"fail:2@0",
                               {"load failed inter NoFill", "load failed inter NoFill",
                                "loaded inter"}}));

TEST_F(DesktopZorvo, FailsToLoadBeforeInitialisationSucceeded) {
    // Initialisation fails here, so the load is answered NotInitialised although the fill setting
    // would always fill.
    start("always@0", "");
    loadAndWait("inter");
    EXPECT_EQ(listener.heard, (std::vector<std::string>{
                                  "initialisation failed InvalidArgument No game id was given",
                                  "load failed inter NotInitialised"}));
}

TEST_F(DesktopZorvo, FailsToShowAPlacementThatHasNotLoadedOnALaterFrame) {
    start("never@0");
    h.frames(1);
    zorvo().show("inter", listener);
    // The refusal too must wait for a later frame, so a caller is never called back from inside
    // show.
    EXPECT_FALSE(heard("show failed inter NotReady"));
    h.frames(1);
    EXPECT_TRUE(heard("show failed inter NotReady"));
    EXPECT_EQ(presenter->fullScreen(), nullptr);
}

TEST_F(DesktopZorvo, ShowsAnInterstitialThatEndsAfterItsTimeEvenWhileTheGameIsPaused) {
    start("always@0");
    loadAndWait("inter");
    zorvo().show("inter", listener);
    ASSERT_NE(presenter->fullScreen(), nullptr);
    EXPECT_EQ(presenter->fullScreen()->format, HouseAdFormat::Interstitial);
    EXPECT_FALSE(presenter->close()); // no close button yet
    // Stops the game's time. The ad must still reach its end, so its length has to be measured in
    // time that ignores the scale.
    h.engine().time().setTimeScale(0.0f);
    h.seconds(DesktopZorvoAds::kInterstitialSeconds + 0.1);
    EXPECT_TRUE(heard("start inter"));
    EXPECT_TRUE(heard("complete inter Completed"));
    EXPECT_EQ(presenter->fullScreen(), nullptr);
}

TEST_F(DesktopZorvo, ReportsARewardedAdClosedEarlyAsSkippedAndClicksOnTheWay) {
    start("always@0");
    loadAndWait("reward");
    zorvo().show("reward", listener);
    ASSERT_NE(presenter->fullScreen(), nullptr);
    EXPECT_EQ(presenter->fullScreen()->format, HouseAdFormat::Rewarded);
    h.seconds(1.0);
    presenter->click();
    // Unlike the interstitial above, a rewarded ad can be closed before its time is up, and that
    // is reported as Skipped so that no reward is given for it.
    EXPECT_TRUE(presenter->close());
    h.frames(1);
    EXPECT_TRUE(heard("click reward"));
    EXPECT_TRUE(heard("complete reward Skipped"));
}

TEST_F(DesktopZorvo, ShowsAPlacementOncePerLoad) {
    start("always@0");
    loadAndWait("reward");
    zorvo().show("reward", listener);
    h.seconds(DesktopZorvoAds::kRewardedSeconds + 0.1);
    EXPECT_TRUE(heard("complete reward Completed"));
    // The first show used up the load, so the placement needs another one before it can be shown
    // again.
    zorvo().show("reward", listener);
    h.frames(1);
    EXPECT_TRUE(heard("show failed reward NotReady"));
}

TEST_F(DesktopZorvo, RefusesASecondFullScreenAdWhileOneIsUp) {
    start("always@0");
    loadAndWait("inter");
    loadAndWait("reward");
    zorvo().show("inter", listener);
    // The reward placement has loaded, so AlreadyShowing and not NotReady is the reason expected,
    // and the ad on screen must stay the first one.
    zorvo().show("reward", listener);
    h.frames(1);
    EXPECT_TRUE(heard("show failed reward AlreadyShowing"));
    EXPECT_EQ(presenter->fullScreen()->unit, "inter");
}

TEST_F(DesktopZorvo, PutsTheBannerUpAtItsPositionAndTakesItDown) {
    start("always@0");
    bool loaded = false;
    // Set before any banner exists, so the position has to be kept for the later showBanner. The
    // second call, with the banner up, must move it at once.
    zorvo().setBannerPosition(BannerAnchor::TopRight);
    zorvo().loadBanner(
        "banner", [&] { loaded = true; }, [](const std::string&) {});
    h.frames(2);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(zorvo().isBannerLoaded());
    zorvo().showBanner("banner", {});
    ASSERT_EQ(presenter->banners().count(DesktopZorvoAds::kBannerKey), 1u);
    EXPECT_EQ(presenter->banners().at(DesktopZorvoAds::kBannerKey).anchor, BannerAnchor::TopRight);
    zorvo().setBannerPosition(BannerAnchor::BottomLeft);
    EXPECT_EQ(presenter->banners().at(DesktopZorvoAds::kBannerKey).anchor,
              BannerAnchor::BottomLeft);
    // Hiding with false takes the banner off the screen but keeps it loaded; with true the loaded
    // banner is given up as well.
    zorvo().hideBanner(false);
    EXPECT_TRUE(presenter->banners().empty());
    EXPECT_TRUE(zorvo().isBannerLoaded());
    zorvo().hideBanner(true);
    EXPECT_FALSE(zorvo().isBannerLoaded());
}

TEST_F(DesktopZorvo, ReportsABannerThatDoesNotFill) {
    start("never@0");
    std::string error;
    zorvo().loadBanner(
        "banner", [] {}, [&](const std::string& message) { error = message; });
    h.frames(2);
    EXPECT_EQ(error, "No house banner to fill placement banner");
    // Nothing has loaded, so asking for the banner must leave the screen empty.
    zorvo().showBanner("banner", {});
    EXPECT_TRUE(presenter->banners().empty());
}

TEST_F(DesktopZorvo, TellsAForgottenListenerNothingMore) {
    start("always@0");
    loadAndWait("inter");
    zorvo().show("inter", listener);
    // Leaves two things open when the listener is forgotten: the running ad and a load not yet
    // answered. Neither may reach it any more.
    zorvo().load("reward", listener);
    zorvo().forget(listener);
    // A copy, not a reference, or the comparison at the end would compare the list with itself.
    const auto before = listener.heard;
    h.seconds(DesktopZorvoAds::kInterstitialSeconds + 0.5);
    EXPECT_EQ(listener.heard, before);
}

} // namespace
} // namespace ah::test
