/*
 * Compares the two ways of turning ads off: the stored AdsRemoved value and the class-wide
 * adsSwitchedOff flag. AdsRemoved stops banners, interstitials and rewarded ads from being shown,
 * while loading goes on. The flag stops banner requests only, so full-screen ads still show when
 * asked for. Neither the start-up loads nor HideBanner depend on the flag, and tests set it
 * directly while the switch server holds its answer.
 */
#include "tests/game/ads/AdsFixture.h"

namespace game::test {
namespace {

using Lines = std::vector<std::string>;

class ADSControlSwitches : public AdsFixture {
protected:
    void startWithAdsRemoved(int value) {
        // The settings store exists only once the engine does, and the value has to be in it
        // before the first frame. start() then keeps this engine.
        makeEngine();
        store().setInt("AdsRemoved", value);
        start();
    }
};

TEST_F(ADSControlSwitches, WithAdsRemovedStillInitialiseAndLoadButShowNothing) {
    startWithAdsRemoved(1);
    EXPECT_EQ(zorvo->calls(), (Lines{"initialise 5512730 test=false", "load inter", "load reward",
                                     "loadBanner banner", "setBannerPosition bottom-left"}));
    // Compared with a normal start-up, the banner view and its load are missing; the interstitial
    // is still loaded.
    EXPECT_EQ(admob->calls(),
              (Lines{"setEventsOnMainThread true", "initialise",
                     std::string("loadInterstitial ") + kInterUnit + " zorvo-admob-sample"}));
    zorvo->clearCalls();
    admob->clearCalls();
    log().clear();

    // The banner's arrival is still logged, but no call to show it follows.
    ASSERT_TRUE(zorvo->fillBanner());
    ads().ShowBanner();
    ads().ShowSimpleAd();
    ads().ShowRewardedVideo();
    EXPECT_TRUE(zorvo->calls().empty());
    EXPECT_TRUE(admob->calls().empty());
    EXPECT_EQ(logTexts(), (Lines{"Banner loaded"}));
}

TEST_F(ADSControlSwitches, WithAdsRemovedShowBannerStillAllowsBanners) {
    startWithAdsRemoved(1);
    ads().HideBanner();
    ads().ShowBanner();
    // The request clears the hidden mark that HideBanner set, even though AdsRemoved keeps the
    // banner itself away. Under the switch flag, tested further down, the mark stays at 1.
    EXPECT_EQ(ads().bannerHidden, 0);
}

TEST_F(ADSControlSwitches, ReadAdsRemovedOnEveryRequest) {
    startWithAdsRemoved(0);
    zorvo->clearCalls();
    // Any value but 0 is meant to count, hence 2 here. The controller is already running, so a
    // value cached at start-up would let this ad through.
    store().setInt("AdsRemoved", 2);
    ads().ShowSimpleAd();
    EXPECT_TRUE(zorvo->calls().empty());
    store().setInt("AdsRemoved", 0);
    ads().ShowSimpleAd();
    EXPECT_EQ(zorvo->calls(), (Lines{"show inter"}));
}

TEST_F(ADSControlSwitches, WhenSwitchedOffShowBannerDoesNothingAtAll) {
    start();
    ads().HideBanner();
    classWide().adsSwitchedOff = true;
    zorvo->clearCalls();
    admob->clearCalls();
    ads().ShowBanner();
    // Still 1 from HideBanner: the flag is checked before ShowBanner changes any state.
    EXPECT_EQ(ads().bannerHidden, 1);
    EXPECT_TRUE(zorvo->calls().empty());
    EXPECT_TRUE(admob->calls().empty());
}

TEST_F(ADSControlSwitches, WhenSwitchedOffBannerCallbacksShowNoBanner) {
    start();
    classWide().adsSwitchedOff = true;
    zorvo->clearCalls();
    admob->clearCalls();
    log().clear();
    ASSERT_TRUE(zorvo->fillBanner());
    // Normally a banner error sends the request to AdMob and logs "Loading banner ad."; with the
    // flag up only the error line is left.
    ASSERT_TRUE(zorvo->failBanner("x"));
    ads().ShowZorvoBannerAd();
    ads().LoadZorvoBanner();
    EXPECT_TRUE(zorvo->calls().empty());
    EXPECT_TRUE(admob->calls().empty());
    EXPECT_EQ(logTexts(), (Lines{"Banner loaded", "Banner Error: x"}));
}

TEST_F(ADSControlSwitches, WhenSwitchedOffFullScreenAdsStillShowWhenAskedFor) {
    start();
    classWide().adsSwitchedOff = true;
    zorvo->clearCalls();
    ads().ShowSimpleAd();
    ads().ShowRewardedVideo();
    // Unlike AdsRemoved, the flag leaves both full-screen requests untouched.
    EXPECT_EQ(zorvo->calls(), (Lines{"show inter", "show reward"}));
}

TEST_F(ADSControlSwitches, ABannerOnScreenStaysAfterTheSwitchUntilHideBanner) {
    start();
    // The AdMob banner is up since start-up and the Zorvo banner joins it once filled, so
    // HideBanner has two to take down.
    ASSERT_TRUE(zorvo->fillBanner());
    ASSERT_TRUE(zorvo->bannerShowing());
    ASSERT_TRUE(admob->bannerVisible());
    classWide().adsSwitchedOff = true;
    h->frames(10);
    EXPECT_TRUE(zorvo->bannerShowing());
    EXPECT_TRUE(admob->bannerVisible());
    ads().HideBanner();
    EXPECT_FALSE(zorvo->bannerShowing());
    EXPECT_FALSE(admob->bannerVisible());
}

TEST_F(ADSControlSwitches, SwitchedOffBeforeStartUpNoBannerIsAskedFor) {
    makeEngine();
    // Set between makeEngine() and start(), because the controller asks for its banner in the
    // first frame.
    classWide().adsSwitchedOff = true;
    start();
    EXPECT_EQ(callsOf(zorvo->calls(), "loadBanner banner"), 0);
    EXPECT_EQ(callsOf(admob->calls(),
                      std::string("createBannerView ") + kBannerUnit + " 320x50 bottom-left"),
              0);
    EXPECT_EQ(callsOf(zorvo->calls(), "load inter"), 1);
}

} // namespace
} // namespace game::test
