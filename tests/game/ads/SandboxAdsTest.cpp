/*
 * Plays the sandbox ad scene from start to finish with the shipped build settings and the desktop
 * ad presenter, then reads the story back from the log. run() builds the engine, loads the scene,
 * lets 28 s of game time pass and waits for the switch to be answered. One test lets Zorvo fill
 * everything, the other lets it fill nothing, which forces the AdMob fallback and the retries.
 * Unlike the scripted tests, no results are injected here: the scene and the presenter drive the
 * whole flow.
 */
#include "game/ClassWideValues.h"
#include "game/ads/ADSControl.h"
#include "game/ads/AdsComponents.h"
#include "platform/adsdk/AdNetworks.h"
#include "platform/adsdk/NullAdPresenter.h"
#include "platform/storage/SettingsStore.h"
#include "platform/web/WebClient.h"
#include "tests/game/ads/AdsFixture.h"
#include "tests/platform/web/LoopbackHttpServer.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TempDir.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace game::test {
namespace {

// The sandbox scene on the desktop networks, as `afterhours --headless --scene sandbox_ads`
// runs it: the log tells the ad flow.
class SandboxAds : public ::testing::Test {
protected:
    // Answers at once, as run() waits for the switch sequence to end before it returns.
    SandboxAds() { server.answer(200, "on"); }

    void run(const std::string& zorvoFill) {
        ah::BuildSettings settings;
        // An empty string means the file was read. ASSERT_EQ leaves by a plain return, which is
        // why run() has to be void.
        ASSERT_EQ(ah::readBuildSettings(ah::test::contentDir() / "config" / "build.json", settings),
                  "");
        std::string error;
        // The fill behaviour and the switch address replace what the file says; the placements and
        // other identifiers stay as shipped.
        settings.zorvoFill = ah::parseAdFill(zorvoFill, error).value();
        settings.adSwitchUrl = server.url();
        h = std::make_unique<ah::test::EngineHarness>();
        ah::Engine& engine = h->engine();
        registerAdsComponents(engine.registry());
        engine.addSystem<ClassWideValues>();
        engine.addSystem<ah::WebClient>();
        auto& networks = engine.addSystem<ah::AdNetworks>(
            engine.time(), settings, std::make_unique<ah::NullAdPresenter>(&engine.log()));
        // The cast holds because the presenter passed in just above is a NullAdPresenter. The
        // networks own it, so the pointer lives as long as the engine.
        presenter = static_cast<ah::NullAdPresenter*>(networks.presenter());
        engine.addSystem<ah::SettingsStore>(engine.log(), dataDir.path());
        ASSERT_EQ(h->scenes().loadNow("sandbox_ads"), "");
        h->seconds(28.0);
        // The switch answers in real time, which the fixed frames do not wait for; the bound
        // only keeps a broken build from hanging the suite.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (engine.scheduler().sequenceCount() > 0 &&
               std::chrono::steady_clock::now() < giveUp) {
            h->frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Whether the lines come in this order (others may come between them).
    ::testing::AssertionResult saidInOrder(const std::vector<std::string>& expected) const {
        std::size_t next = 0;
        for (const ah::LogLine& line : h->engine().log().lines()) {
            // Each log line can meet one expected entry at most, so a text listed twice needs two
            // lines. In the first test "Loading Ad: afterhours_inter" is met once at start-up and
            // again after the interstitial was shown.
            if (next < expected.size() && line.text == expected[next]) {
                ++next;
            }
        }
        if (next == expected.size()) {
            return ::testing::AssertionSuccess();
        }
        // Here next is below the size, so it points at the first entry that found no line after
        // its predecessors.
        return ::testing::AssertionFailure()
               << "never said \"" << expected[next] << "\" in its place";
    }

    ah::test::TempDir dataDir;
    ah::test::LoopbackHttpServer server;
    std::unique_ptr<ah::test::EngineHarness> h;
    ah::NullAdPresenter* presenter = nullptr;
};

TEST_F(SandboxAds, ShowsBannersInterstitialsAndARewardedAdWhenEverythingFills) {
    run("always@1");
    EXPECT_TRUE(saidInOrder(
        {"Loading Ad: afterhours_inter", "Loading Ad: afterhours_reward",
         "Loading the interstitial ad.", "Creating banner view", "Loading banner ad.",
         "Zorvo Ads initialization complete.", "Banner loaded", "Ads demo: ShowSimpleAd",
         "Showing Ad: afterhours_inter", "Loading Ad: afterhours_inter", "Ads demo: HideBanner",
         "Destroying banner ad.", "Ads demo: ShowRewardedVideo", "Zorvo Ads Rewarded Ad Completed",
         "Loading Ad: afterhours_reward", "Ads demo: ShowBanner"}));
    // Checked outside the ordered list, because the answer comes in real time and can land between
    // any of the other lines.
    EXPECT_TRUE(h->engine().log().contains("on"));
    EXPECT_FALSE(ADSControl::classWide(h->engine()).adsSwitchedOff);
    // The last HideBanner took both banners down.
    EXPECT_TRUE(presenter->banners().empty());
}

TEST_F(SandboxAds, FallsBackToAdmobAndRetriesWhenZorvoAdsNeverFills) {
    // With no Zorvo fill the banner request goes to AdMob, and the failed interstitial show ends
    // in AdMob's interstitial, which is loaded again once closed.
    run("never@1");
    EXPECT_TRUE(
        saidInOrder({"Error loading Ad Unit: afterhours_inter - NoFill - No house ad to "
                     "fill placement afterhours_inter",
                     "Banner Error: No house banner to fill placement afterhours_banner",
                     "Loading banner ad.", "Ads demo: ShowSimpleAd", "Showing Ad: afterhours_inter",
                     "Error showing Ad Unit afterhours_inter: NotReady - Placement "
                     "afterhours_inter has not loaded",
                     "Showing interstitial ad.", "Interstitial Ad full screen content closed.",
                     "Loading the interstitial ad."}));
    // The third failure comes after waits of 2 s and 4 s, well within the 28 s of the run. No fill
    // ever arrives to reset the count.
    EXPECT_GE(ADSControl::instance(h->engine())->zorvoInterRetries, 3);
}

} // namespace
} // namespace game::test
