/*
 * Checks the order in which the ad control falls back from one ad network to the other. The tests
 * make a fake network fill, fail or close an ad, then compare the recorded calls on both fakes and
 * the log. A rewarded video falls back to the Zorvo interstitial and that to the AdMob one, where
 * the chain ends with an error line if nothing is ready. Banners follow their own rules, which
 * depend on whether they are currently hidden.
 */
#include "tests/game/ads/AdsFixture.h"

namespace game::test {
namespace {

using Lines = std::vector<std::string>;

class ADSControlFallBack : public AdsFixture {
protected:
    // Starting up makes calls and log lines of its own. They are cleared so that each test
    // compares only what it caused itself.
    void SetUp() override {
        start();
        zorvo->clearCalls();
        admob->clearCalls();
        log().clear();
    }
    void admobHasAnInterstitial() {
        // Answers the load still pending from start-up. Only AdMob's calls are cleared afterwards,
        // so the "loaded with response : r" line stays in the log.
        ASSERT_TRUE(admob->fillInterstitial("r"));
        admob->clearCalls();
    }
};

TEST_F(ADSControlFallBack, ShowsTheAdmobInterstitialWhenTheZorvoInterstitialFails) {
    admobHasAnInterstitial();
    ads().ShowSimpleAd();
    ASSERT_TRUE(zorvo->failShow(kInter, ah::ZorvoError::NotReady, "x"));
    EXPECT_EQ(zorvo->calls(), (Lines{"show inter"}));
    EXPECT_EQ(admob->calls(), (Lines{"interstitial.show"}));
}

TEST_F(ADSControlFallBack, GoesFromRewardedToInterstitialToAdmob) {
    admobHasAnInterstitial();
    ads().ShowRewardedVideo();
    ASSERT_TRUE(zorvo->failShow(kReward, ah::ZorvoError::NotReady, "x"));
    EXPECT_EQ(zorvo->calls(), (Lines{"show reward", "show inter"}));
    // AdMob must stay untouched while the Zorvo interstitial can still succeed; only the second
    // failure reaches it.
    EXPECT_TRUE(admob->calls().empty());
    ASSERT_TRUE(zorvo->failShow(kInter, ah::ZorvoError::NotReady, "y"));
    EXPECT_EQ(admob->calls(), (Lines{"interstitial.show"}));
    EXPECT_EQ(logTexts(),
              (Lines{"Interstitial ad loaded with response : r",
                     "Error showing Ad Unit reward: NotReady - x", "Showing Ad: inter",
                     "Error showing Ad Unit inter: NotReady - y", "Showing interstitial ad."}));
}

TEST_F(ADSControlFallBack, EndsWithTheErrorLineWhenAdmobIsNotReady) {
    ads().ShowRewardedVideo();
    ASSERT_TRUE(zorvo->failShow(kReward, ah::ZorvoError::NotReady, "x"));
    ASSERT_TRUE(zorvo->failShow(kInter, ah::ZorvoError::NotReady, "y"));
    EXPECT_TRUE(admob->calls().empty());
    // back() on an empty list is undefined, so the test stops here if nothing was logged.
    ASSERT_FALSE(log().lines().empty());
    EXPECT_EQ(log().lines().back().text, "Interstitial ad is not ready yet.");
    EXPECT_EQ(log().lines().back().level, ah::LogLevel::Error);
}

TEST_F(ADSControlFallBack, DoesNotShowAnAdmobInterstitialTwice) {
    admobHasAnInterstitial();
    ads().ShowInterAdmobAd();
    // The first call used up the ad, so the second ends in the not-ready line and makes no further
    // show call.
    ads().ShowInterAdmobAd();
    EXPECT_EQ(admob->calls(), (Lines{"interstitial.show"}));
    EXPECT_EQ(log().lines().back().text, "Interstitial ad is not ready yet.");
}

TEST_F(ADSControlFallBack, DoesNotReloadTheFailedPlacement) {
    ads().ShowSimpleAd();
    ASSERT_TRUE(zorvo->failShow(kInter, ah::ZorvoError::Internal, "x"));
    EXPECT_EQ(callsOf(zorvo->calls(), "load inter"), 0);
}

TEST_F(ADSControlFallBack, ReplacesTheAdmobInterstitialWithTheNextAfterItCloses) {
    admobHasAnInterstitial();
    ads().ShowInterAdmobAd();
    ASSERT_TRUE(admob->closeInterstitial());
    // The closed ad is destroyed before the next load is requested. Until that load is filled the
    // control holds no interstitial, as the next check shows.
    EXPECT_EQ(admob->calls(),
              (Lines{"interstitial.show", "interstitial.destroy",
                     std::string("loadInterstitial ") + kInterUnit + " zorvo-admob-sample"}));
    EXPECT_FALSE(ads().admobInterstitial);
    ASSERT_TRUE(admob->fillInterstitial("next"));
    ASSERT_TRUE(ads().admobInterstitial);
    EXPECT_TRUE(ads().admobInterstitial->canShow());
}

TEST_F(ADSControlFallBack, LeavesAFailedAdmobLoadUntilTheNextRequest) {
    ASSERT_TRUE(admob->failInterstitial({3, "No fill."}));
    // Two minutes pass with no new load, so a failed load is not retried on a timer.
    h->seconds(120.0);
    EXPECT_EQ(admob->pendingInterstitialLoads(), 0u);
    EXPECT_TRUE(admob->calls().empty());
}

TEST_F(ADSControlFallBack, ShowsTheZorvoBannerOnceLoadedAndKeepsTheAdmobBannerOfStartUp) {
    EXPECT_TRUE(admob->bannerVisible());
    ASSERT_TRUE(zorvo->fillBanner());
    EXPECT_EQ(zorvo->calls(), (Lines{"showBanner banner"}));
    EXPECT_TRUE(zorvo->bannerShowing());
    EXPECT_TRUE(admob->bannerVisible());
}

TEST_F(ADSControlFallBack, ShowBannerPrefersALoadedZorvoBanner) {
    ASSERT_TRUE(zorvo->fillBanner());
    // Hiding leaves the Zorvo banner loaded, so ShowBanner can show it again at once without
    // turning to AdMob.
    ads().HideBanner();
    zorvo->clearCalls();
    admob->clearCalls();
    ads().ShowBanner();
    EXPECT_EQ(zorvo->calls(), (Lines{"showBanner banner"}));
    EXPECT_TRUE(admob->calls().empty());
    EXPECT_EQ(ads().bannerHidden, 0);
}

TEST_F(ADSControlFallBack, TurnsToAdmobWhenTheZorvoBannerFails) {
    ads().HideBanner();
    // HideBanner has dropped the AdMob view. Resetting the flag by hand gives the state this test
    // needs: banners are wanted, but there is no AdMob view, so the failure has to create and load
    // one.
    ads().bannerHidden = 0;
    admob->clearCalls();
    ASSERT_TRUE(zorvo->failBanner("no fill"));
    EXPECT_EQ(admob->calls(),
              (Lines{std::string("createBannerView ") + kBannerUnit + " 320x50 bottom-left",
                     "banner.load zorvo-admob-sample"}));
}

TEST_F(ADSControlFallBack, IgnoresBannerCallbacksWhileBannersAreHidden) {
    ads().HideBanner();
    zorvo->clearCalls();
    admob->clearCalls();
    log().clear();
    // Neither a late fill nor a late failure may bring a banner back while they are hidden. The
    // failure is still logged.
    ASSERT_TRUE(zorvo->fillBanner());
    ASSERT_TRUE(zorvo->failBanner("late"));
    EXPECT_TRUE(zorvo->calls().empty());
    EXPECT_TRUE(admob->calls().empty());
    EXPECT_EQ(logTexts(), (Lines{"Banner Error: late"}));
}

TEST_F(ADSControlFallBack, HidesBothBannersOnHideBanner) {
    ASSERT_TRUE(zorvo->fillBanner());
    ads().HideBanner();
    EXPECT_FALSE(zorvo->bannerShowing());
    // The two networks are hidden differently: the Zorvo banner stays loaded, while the AdMob view
    // is given up and must be created anew.
    EXPECT_TRUE(zorvo->isBannerLoaded());
    EXPECT_FALSE(admob->bannerVisible());
    EXPECT_EQ(ads().bannerHidden, 1);
    EXPECT_FALSE(ads().admobBannerView);
}

} // namespace
} // namespace game::test
