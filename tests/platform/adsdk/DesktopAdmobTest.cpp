#include "platform/adsdk/DesktopAdmob.h"

#include "platform/adsdk/AdNetworks.h"
#include "platform/adsdk/NullAdPresenter.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

// Has the form of a valid unit id; an id without that form is answered with error code 1 instead
// of an ad.
constexpr const char* kUnit = "ca-app-pub-1234567890123456/1234567890";

class DesktopAdmobs : public ::testing::Test {
protected:
    // Must run before anything else in a test, since networks and presenter are null until then.
    void start(const std::string& fill) {
        BuildSettings s;
        std::string error;
        // value() throws on a fill text that cannot be parsed, so a typing mistake in a test fails
        // at once.
        s.admobFill = parseAdFill(fill, error).value();
        networks = &h.engine().addSystem<AdNetworks>(h.engine().time(), s,
                                                     std::make_unique<NullAdPresenter>());
        // The cast is valid because the presenter handed over just above is a NullAdPresenter. The
        // pointer is only borrowed.
        presenter = static_cast<NullAdPresenter*>(networks->presenter());
    }
    AdmobSdk& admob() { return networks->admob(); }
    // Loads one interstitial and keeps what came back.
    void loadInterstitial(const std::string& unit = kUnit) {
        admob().loadInterstitial(
            unit, AdmobRequest{{"zorvo-admob-sample"}},
            [this](std::unique_ptr<AdmobInterstitial> ad, std::optional<AdmobError> e) {
                // Counts the callbacks, so a test can tell "no answer yet" from "answered without
                // an ad" and would notice a second answer.
                ++answers;
                interstitial = std::move(ad);
                error = std::move(e);
            });
    }

    // Declared first and so destroyed last: an interstitial still held below goes before the
    // engine and the networks system in it.
    EngineHarness h;
    AdNetworks* networks = nullptr;
    NullAdPresenter* presenter = nullptr;
    int answers = 0;
    std::unique_ptr<AdmobInterstitial> interstitial;
    std::optional<AdmobError> error;
};

TEST_F(DesktopAdmobs, TellTheirInitialisationOnALaterFrame) {
    start("always@0");
    bool done = false;
    admob().initialise([&] { done = true; });
    EXPECT_FALSE(done);
    h.frames(1);
    EXPECT_TRUE(done);
}

TEST_F(DesktopAdmobs, ShowABannerViewOnceItsAdHasLoadedAndTakeItDownWhenDestroyed) {
    start("always@0.5");
    auto view = admob().createBannerView(kUnit, AdSize::standardBanner(), BannerAnchor::BottomLeft);
    view->load(AdmobRequest{{"zorvo-admob-sample"}});
    // With a latency of 0.5, 0.3 seconds is too early and 0.6 in total is late enough.
    h.seconds(0.3);
    EXPECT_TRUE(presenter->banners().empty());
    h.seconds(0.3);
    ASSERT_EQ(presenter->banners().size(), 1u);
    const HouseBanner& banner = presenter->banners().begin()->second;
    EXPECT_EQ(banner.anchor, BannerAnchor::BottomLeft);
    EXPECT_EQ(banner.size, AdSize::standardBanner());
    EXPECT_EQ(banner.network, "AdMob");
    view->destroy();
    EXPECT_TRUE(presenter->banners().empty());
}

TEST_F(DesktopAdmobs, TakeABannerDownWhenItsViewIsLetGoAndNeverShowItAfterwards) {
    start("always@0.5");
    auto loaded =
        admob().createBannerView(kUnit, AdSize::standardBanner(), BannerAnchor::BottomLeft);
    loaded->load({});
    h.seconds(0.6);
    ASSERT_EQ(presenter->banners().size(), 1u);
    loaded.reset();
    EXPECT_TRUE(presenter->banners().empty());
    auto pending =
        admob().createBannerView(kUnit, AdSize::standardBanner(), BannerAnchor::BottomLeft);
    pending->load({});
    // Lets go of the view while its load is still waiting. The second that follows is twice the
    // latency, so a load that was not cancelled would put the banner up.
    pending.reset();
    h.seconds(1.0);
    EXPECT_TRUE(presenter->banners().empty());
}

TEST_F(DesktopAdmobs, LeaveABannerViewEmptyWhenNothingFills) {
    start("never@0");
    auto view = admob().createBannerView(kUnit, AdSize::standardBanner(), BannerAnchor::BottomLeft);
    view->load({});
    h.frames(3);
    EXPECT_TRUE(presenter->banners().empty());
}

TEST_F(DesktopAdmobs, LoadAnInterstitialThatShowsAndReportsItsClosing) {
    start("always@0.5");
    loadInterstitial();
    EXPECT_EQ(answers, 0);
    h.seconds(0.6);
    ASSERT_EQ(answers, 1);
    ASSERT_TRUE(interstitial);
    EXPECT_FALSE(error);
    EXPECT_FALSE(interstitial->responseInfo().empty());
    EXPECT_TRUE(interstitial->canShow());
    int closed = 0;
    // As the game does: the closing handler lets go of the ad it was called for.
    interstitial->onClosed([&] {
        ++closed;
        interstitial.reset();
    });
    interstitial->show();
    EXPECT_FALSE(interstitial->canShow());
    ASSERT_NE(presenter->fullScreen(), nullptr);
    EXPECT_EQ(presenter->fullScreen()->network, "AdMob");
    // The extra 0.1 second carries the clock past the end of the ad despite the frame steps.
    h.seconds(DesktopAdmob::kInterstitialSeconds + 0.1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(interstitial);
}

TEST_F(DesktopAdmobs, ReportWhyAnInterstitialDidNotLoad) {
    start("never@0");
    loadInterstitial();
    h.frames(1);
    ASSERT_EQ(answers, 1);
    EXPECT_FALSE(interstitial);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->text(), "Code 3: No fill.");
    // The error of the first load had code 3, so code 1 shows that this second load was answered
    // too.
    loadInterstitial("not-a-unit");
    h.frames(1);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, 1);
}

TEST_F(DesktopAdmobs, FailToOpenAnInterstitialTwiceOrWhileAnotherAdIsUp) {
    start("always@0");
    loadInterstitial();
    h.frames(1);
    // Moved out of the fixture because the next load overwrites the member.
    std::unique_ptr<AdmobInterstitial> first = std::move(interstitial);
    loadInterstitial();
    h.frames(1);
    std::unique_ptr<AdmobInterstitial> second = std::move(interstitial);
    ASSERT_TRUE(first && second);
    std::vector<std::string> failures;
    first->onFailedToOpen([&](const AdmobError& e) { failures.push_back("first " + e.text()); });
    second->onFailedToOpen([&](const AdmobError& e) { failures.push_back("second " + e.text()); });
    // The first ad stays on screen throughout. The second is therefore refused with code 5, and
    // showing the first again gives code 4 and not 5: having been shown is checked before the
    // screen being busy.
    first->show();
    second->show();
    first->show();
    h.frames(1);
    EXPECT_EQ(failures, (std::vector<std::string>{"second Code 5: Another ad is on screen.",
                                                  "first Code 4: The ad has been shown already."}));
    // A refused show does not use the ad up; it can be shown later.
    EXPECT_TRUE(second->canShow());
}

} // namespace
} // namespace ah::test
