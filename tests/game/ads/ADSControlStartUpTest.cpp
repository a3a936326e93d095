/*
 * Checks what ADSControl does in its first frame and how long it lives. Start-up calls both ad
 * networks in a fixed order, takes its identifiers from the scene or else from the build settings,
 * and asks for the remote switch. The later tests load another scene or destroy the controller's
 * object while work is still pending, and watch whether retries and callbacks still reach it.
 */
#include "tests/game/ads/AdsFixture.h"

namespace game::test {
namespace {

using Lines = std::vector<std::string>;

class ADSControlStartUp : public AdsFixture {};

TEST_F(ADSControlStartUp, CallsTheNetworksInItsFixedOrder) {
    start();
    EXPECT_EQ(zorvo->calls(), (Lines{"initialise 5512730 test=false", "load inter", "load reward",
                                     "loadBanner banner", "setBannerPosition bottom-left"}));
    // The banner goes to AdMob at once: the Zorvo banner cannot have loaded yet.
    EXPECT_EQ(admob->calls(),
              (Lines{"setEventsOnMainThread true", "initialise",
                     std::string("loadInterstitial ") + kInterUnit + " zorvo-admob-sample",
                     std::string("createBannerView ") + kBannerUnit + " 320x50 bottom-left",
                     "banner.load zorvo-admob-sample"}));
    const Lines lines = logTexts();
    const Lines expected{"Loading Ad: inter", "Loading Ad: reward", "Loading the interstitial ad.",
                         "Creating banner view", "Loading banner ad."};
    // Only the last five texts are compared, so lines logged before the controller's own do not
    // matter.
    EXPECT_EQ(Lines(lines.end() - static_cast<long>(expected.size()), lines.end()), expected);
    EXPECT_EQ(ADSControl::instance(h->engine()), h->object("Ads").getComponent<ADSControl>());
    // The switch request is part of start-up too. It travels over a real loopback connection, so
    // the test waits for its arrival instead of counting frames.
    EXPECT_TRUE(server.waitForRequests(1));
}

TEST_F(ADSControlStartUp, TakesTheBuildsIdentifiersUnlessTheSceneGivesItsOwn) {
    start(R"({ "objects": [ { "name": "Ads", "components": [ { "type": "ADSControl",
        "zorvoGameId": "777", "_bannerPosition": "top-right", "bannerHidden": 0 } ] } ] })");
    // The scene's game id and banner position win over the defaults; what the scene leaves out,
    // such as the placements and the switch address, comes from the build settings.
    EXPECT_EQ(zorvo->calls().front(), "initialise 777 test=false");
    EXPECT_EQ(zorvo->calls().back(), "setBannerPosition top-right");
    EXPECT_EQ(classWide().zorvoInterPlacement, kInter);
    EXPECT_EQ(classWide().adSwitchUrl, server.url());
    EXPECT_EQ(ads().admobInterstitialUnitId, kInterUnit);
}

TEST_F(ADSControlStartUp, RefusesASceneWithAnUnknownBannerPosition) {
    makeEngine();
    h->scenes().addSceneText("bad", R"({ "objects": [ { "name": "Ads", "components": [
        { "type": "ADSControl", "_bannerPosition": "middle" } ] } ] })");
    // loadNow returns an error text, empty on success. The text has to name the wrong field and
    // offer a valid value such as bottom-left.
    const std::string error = h->scenes().loadNow("bad");
    EXPECT_NE(error.find("_bannerPosition"), std::string::npos) << error;
    EXPECT_NE(error.find("bottom-left"), std::string::npos) << error;
}

TEST_F(ADSControlStartUp, SurvivesSceneLoadsWithItsRetriesStillPending) {
    start();
    h->scenes().addSceneText("next", R"({ "objects": [ { "name": "Other" } ] })");
    // Leaves a 2 s retry waiting across the scene change, which must neither drop nor repeat it.
    ASSERT_TRUE(zorvo->failLoad(kInter, ah::ZorvoError::NoFill, "none"));
    ADSControl* first = ADSControl::instance(h->engine());
    h->scenes().load("next");
    // The requested scene becomes active during the next frame, not inside load().
    h->frames(1);
    EXPECT_EQ(h->scenes().activeName(), "next");
    EXPECT_EQ(ADSControl::instance(h->engine()), first);
    zorvo->clearCalls();
    h->seconds(2.1);
    // Exactly one call: the retry came from the surviving controller, and nothing was initialised
    // a second time.
    EXPECT_EQ(zorvo->calls(), (Lines{"load inter"}));
}

TEST_F(ADSControlStartUp, LeavesNothingToCallItBackWhenRemoved) {
    start();
    h->scenes().destroy(h->object("Ads"));
    h->frames(1);
    EXPECT_FALSE(ADSControl::instance(h->engine()));
    log().clear();
    // False means that no Zorvo load is left to answer. AdMob below still holds its load callback,
    // so that fill returns true and the callback itself has to cope with the missing controller.
    EXPECT_FALSE(zorvo->fill(kInter));
    // The load asked for at start-up comes back to a callback that finds no controller.
    EXPECT_TRUE(admob->fillInterstitial());
    EXPECT_TRUE(log().lines().empty());
}

} // namespace
} // namespace game::test
