/*
 * Checks the presenter that builds house ads out of real UI objects, in a scene with one button
 * that fills the canvas. The tests drive the presenter and the engine together frame by frame,
 * then look at scene objects, laid-out rectangles, drawn texts and reported events. They cover
 * banner positions, the life of a full-screen ad from opening to closing, the stopping of the
 * game's time under it, translated texts and input.
 */
#include "platform/adsdk/WidgetAdPresenter.h"

#include "platform/engine/Engine.h"
#include "platform/engine/TextTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RegisterUiComponents.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/EngineHarness.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

namespace ah::test {
namespace {

class HouseAdsOnScreen : public ::testing::Test {
protected:
    HouseAdsOnScreen() {
        // Must come before the scene is loaded, because the JSON names its components by type and
        // the registry has to know them.
        registerUiComponents(h.engine().registry());
        ui = &h.engine().addSystem<UiSystem>(h.engine());
        ui->setInputSource([this] {
            // Hands the prepared input to one frame and puts an empty one in its place, so a key
            // press lasts a single frame. The screen size is filled in each time, so changing the
            // screen member resizes the UI from the next frame on.
            UiInputFrame f = std::exchange(nextInput, UiInputFrame{});
            f.screenSize = screen;
            return f;
        });
        h.loadScene("game",
                    R"({ "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ],
            "children": [ { "name": "Play", "components": [ { "type": "UiRect", "anchorMin": [0, 0],
              "anchorMax": [1, 1] }, { "type": "Image" }, { "type": "Button" } ] } ] } ] })");
    }
    // Frames with the presenter's clock running, as the ad networks drive it.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The presenter is not a system of this engine, so without this call its countdowns
            // would stand still.
            presenter.update(EngineHarness::kFrame);
            h.frames(1);
        }
    }
    Rect bannerRect(const std::string& key) {
        // Brings the rectangles up to date before they are read. The banner must exist, as its
        // object is used without a check.
        ui->layout();
        return presenter.bannerObject(key)->getComponent<UiRect>()->screenRect();
    }
    // Clicks and endings go to the fixture's fields, so a test can see how often and in which way
    // an ad ended.
    HouseAdEvents recording() {
        return {[this] { ++clicks; }, [this](HouseAdEnd how) { ended.push_back(how); }};
    }

    std::vector<Text*> labels() {
        ui->layout();
        std::vector<Text*> out;
        // Goes through what the UI is about to draw and not through the scene's objects, so hidden
        // texts do not count.
        for (const UiDrawItem& item : ui->drawItems()) {
            if (auto* t = dynamic_cast<Text*>(item.graphic)) {
                out.push_back(t);
            }
        }
        return out;
    }

    EngineHarness h;
    UiSystem* ui = nullptr;
    Vec2 screen{1280, 720};
    UiInputFrame nextInput;
    // Declared after the harness and so destroyed before it, while the engine it refers to still
    // exists.
    WidgetAdPresenter presenter{h.engine()};
    int clicks = 0;
    std::vector<HouseAdEnd> ended;
};

TEST_F(HouseAdsOnScreen, BannersSitAtTheirAnchorsAndGoWhenHidden) {
    presenter.showBanner({"a", "Zorvo Ads", "banner", BannerAnchor::BottomLeft});
    presenter.showBanner({"b", "AdMob", "unit", BannerAnchor::TopRight});
    frames(1);
    const Rect a = bannerRect("a");
    EXPECT_NEAR(a.x, 0.0f, 0.5f);
    EXPECT_NEAR(a.y, 0.0f, 0.5f);
    EXPECT_NEAR(a.width / a.height, 320.0f / 50.0f, 0.01f) << "the standard banner's shape";
    const Rect b = bannerRect("b");
    // The origin is at the bottom left, so the top right banner must end at 1280 and 720, the size
    // of the screen.
    EXPECT_NEAR(b.x + b.width, 1280.0f, 0.5f);
    EXPECT_NEAR(b.y + b.height, 720.0f, 0.5f);
    presenter.hideBanner("a");
    frames(1);
    EXPECT_EQ(presenter.bannerObject("a"), nullptr);
    EXPECT_EQ(h.scenes().findByName("HouseAds/Banner a"), nullptr);
    EXPECT_NE(h.scenes().findByName("HouseAds/Banner b"), nullptr);
}

TEST_F(HouseAdsOnScreen, ShowingABannerAgainReplacesIt) {
    presenter.showBanner({"a", "Zorvo Ads", "banner", BannerAnchor::BottomLeft});
    presenter.showBanner({"a", "Zorvo Ads", "banner", BannerAnchor::BottomCenter});
    frames(1);
    int strips = 0;
    for (const auto& o : h.scenes().objects()) {
        // Skips objects marked as destroyed, because the replaced banner may still be in the list.
        strips += !o->destroyed() && o->name() == "Banner a" ? 1 : 0;
    }
    EXPECT_EQ(strips, 1);
    const Rect r = bannerRect("a");
    // 640 is half the screen's width of 1280, so the banner that remains is the second, centred
    // one.
    EXPECT_NEAR(r.x + r.width / 2, 640.0f, 0.5f);
}

TEST_F(HouseAdsOnScreen, AnInterstitialOffersItsCloseButtonOnceItsTimeIsUp) {
    ASSERT_TRUE(presenter.showFullScreen({HouseAdFormat::Interstitial, "Zorvo Ads", "inter", 1.0},
                                         recording()));
    EXPECT_TRUE(presenter.fullScreenShowing());
    EXPECT_FALSE(presenter.showFullScreen({}, {})) << "one full-screen ad at a time";
    // 50 frames stay short of the ad's 1.0 second and 15 more go past it.
    frames(50);
    EXPECT_EQ(presenter.closeButton(), nullptr);
    frames(15);
    ASSERT_NE(presenter.closeButton(), nullptr);
    EXPECT_TRUE(ended.empty()) << "it waits for the player";
    // Following the ad counts as a click but does not end it; the close button is still needed.
    presenter.learnMoreButton()->click();
    EXPECT_EQ(clicks, 1);
    presenter.closeButton()->click();
    EXPECT_EQ(ended, std::vector<HouseAdEnd>{HouseAdEnd::Watched});
    EXPECT_FALSE(presenter.fullScreenShowing());
    frames(1);
    EXPECT_EQ(h.scenes().findByName("HouseAds/FullScreen"), nullptr);
}

TEST_F(HouseAdsOnScreen, ARewardedAdCountsDownAndMayBeSkipped) {
    ASSERT_TRUE(presenter.showFullScreen({HouseAdFormat::Rewarded, "Zorvo Ads", "reward", 2.0},
                                         recording()));
    frames(30);
    // An interstitial has no button before its time is up, while a rewarded ad has one from early
    // on; using it before the 2.0 seconds are over reports ClosedEarly.
    ASSERT_NE(presenter.closeButton(), nullptr) << "skipping is allowed at once";
    presenter.closeButton()->click();
    EXPECT_EQ(ended, std::vector<HouseAdEnd>{HouseAdEnd::ClosedEarly});

    ended.clear();
    ASSERT_TRUE(presenter.showFullScreen({HouseAdFormat::Rewarded, "Zorvo Ads", "reward", 2.0},
                                         recording()));
    // 110 frames are not yet 2 seconds and 125 are more, so the ending must come in between
    // without a click.
    frames(110);
    EXPECT_TRUE(ended.empty());
    frames(15);
    EXPECT_EQ(ended, std::vector<HouseAdEnd>{HouseAdEnd::Watched}) << "ends by itself";
}

TEST_F(HouseAdsOnScreen, TheGameStandsStillUnderAFullScreenAdAndGoesOnAfter) {
    // Passes no callbacks, so the ad must also end properly when nobody listens.
    ASSERT_TRUE(presenter.showFullScreen({HouseAdFormat::Rewarded, "AdMob", "unit", 1.0}, {}));
    EXPECT_EQ(h.engine().time().timeScale(), 0.0f);
    frames(70);
    EXPECT_FALSE(presenter.fullScreenShowing());
    EXPECT_EQ(h.engine().time().timeScale(), 1.0f);

    // A caller that sets the time scale after asking for the ad, as closing a window does, gets
    // its value once the ad is over; until then the game stays still.
    h.engine().time().setTimeScale(0.5f);
    // The scale is 0.5 when the ad opens and is set to 1.0 under it. One frame later it must be 0
    // again, and after the ad it must be 1.0; a value remembered only at opening would bring back
    // 0.5.
    ASSERT_TRUE(presenter.showFullScreen({HouseAdFormat::Rewarded, "AdMob", "unit", 1.0}, {}));
    h.engine().time().setTimeScale(1.0f);
    frames(1);
    EXPECT_EQ(h.engine().time().timeScale(), 0.0f);
    frames(70);
    EXPECT_FALSE(presenter.fullScreenShowing());
    EXPECT_EQ(h.engine().time().timeScale(), 1.0f);
}

TEST_F(HouseAdsOnScreen, AFullScreenAdLiesOverTheGameAndTakesItsTouches) {
    ASSERT_TRUE(presenter.showFullScreen({HouseAdFormat::Interstitial, "AdMob", "unit", 3.0}, {}));
    frames(1);
    ui->layout();
    // The middle of the screen, where the scene's own button lies as well.
    const Graphic* hit = ui->raycast({640, 360});
    ASSERT_NE(hit, nullptr);
    // rfind with position 0 matches only at the start, so this checks that the touched object is
    // inside the ads' own canvas.
    EXPECT_EQ(hit->object().path().rfind("HouseAds/", 0), 0u) << hit->object().path();
}

TEST_F(HouseAdsOnScreen, AdsOutliveSceneLoads) {
    presenter.showBanner({"a", "Zorvo Ads", "banner", BannerAnchor::BottomLeft});
    frames(1);
    // Replaces the scene that was current when the banner was put up; the banner's object must not
    // go with it.
    h.loadScene("other", R"({ "objects": [ { "name": "Nothing" } ] })");
    frames(1);
    EXPECT_NE(presenter.bannerObject("a"), nullptr);
}

TEST_F(HouseAdsOnScreen, SpeakThePlayersLanguageAndShowNoPlacementOrNetwork) {
    // Added after the presenter was built, so the presenter has to look for the texts when it
    // shows an ad and not when it is constructed.
    TextTable& texts = h.engine().addSystem<TextTable>();
    ASSERT_EQ(texts.load(contentDir() / "config" / "texts.json"), "");
    texts.setLanguage(1);
    presenter.showBanner({"a", "Zorvo Ads", "afterhours_banner", BannerAnchor::BottomLeft});
    presenter.showFullScreen({HouseAdFormat::Interstitial, "AdMob", "ca-app-pub-1/2", 3.0}, {});
    frames(1);
    std::vector<std::string> shown;
    for (const Text* t : labels()) {
        shown.push_back(t->text());
        // Parts of the placement, unit and network names given above; none of them may appear in a
        // text the player sees.
        for (const char* secret : {"afterhours_banner", "ca-app-pub", "AdMob", "Zorvo"}) {
            EXPECT_EQ(t->text().find(secret), std::string::npos) << t->text();
        }
    }
    for (const char* id : {"ads.badge", "ads.banner", "ads.learnMore", "ads.advertisement"}) {
        EXPECT_NE(std::find(shown.begin(), shown.end(), texts.text(id)), shown.end()) << id;
    }
    // After one frame slightly less than 3 seconds are left, and the countdown must still say 3.
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Закрыть через 3"), shown.end());
}

TEST_F(HouseAdsOnScreen, EveryTextFitsInEveryLanguageOnADesktopAndAPhone) {
    TextTable& texts = h.engine().addSystem<TextTable>();
    ASSERT_EQ(texts.load(contentDir() / "config" / "texts.json"), "");
    for (const Vec2 size : {Vec2{1280, 720}, Vec2{2400, 1080}}) {
        // Read by the input source, so it takes effect with the next frame, before the texts are
        // measured.
        screen = size;
        for (int language = 0; language < TextTable::kLanguages; ++language) {
            SCOPED_TRACE("language " + std::to_string(language));
            texts.setLanguage(language);
            for (const HouseAdFormat format :
                 {HouseAdFormat::Interstitial, HouseAdFormat::Rewarded}) {
                // Uses the same key in each round, so the banner is replaced and built again in
                // the current language.
                presenter.showBanner({"a", "Zorvo Ads", "b", BannerAnchor::BottomLeft});
                ASSERT_TRUE(presenter.showFullScreen({format, "Zorvo Ads", "u", 1.0, true}, {}));
                frames(1);
                for (const Text* t : labels()) {
                    const Rect r = t->getComponent<UiRect>()->rect();
                    const Vec2 need = t->preferredSize();
                    // The half unit allows for rounding in the layout.
                    EXPECT_LE(need.x, r.width + 0.5f) << "'" << t->text() << "'";
                    EXPECT_LE(need.y, r.height + 0.5f) << "'" << t->text() << "'";
                }
                // Past its second: a rewarded ad has ended, an interstitial may be closed.
                frames(61);
                // A rewarded ad has closed by itself and has no button any more; the interstitial
                // waits for this click.
                if (Button* close = presenter.closeButton()) {
                    close->click();
                }
                // The ad has to be gone here, because the next round's showFullScreen is refused
                // while one is up.
                ASSERT_FALSE(presenter.fullScreenShowing());
            }
        }
    }
}

TEST_F(HouseAdsOnScreen, TheBackKeyClosesAFullScreenAdOnceItMayBeClosed) {
    presenter.showFullScreen({HouseAdFormat::Interstitial, "AdMob", "u", 0.05}, recording());
    frames(1);
    // After this frame the ad has run for two frames, still less than its 0.05 second, so the key
    // must do nothing.
    nextInput.backDown = true;
    frames(1);
    EXPECT_TRUE(ended.empty()) << "not yet: its time is not up";
    frames(5);
    // The earlier press was used up by its frame, so the key has to be pressed again now that the
    // time is up.
    nextInput.backDown = true;
    frames(1);
    EXPECT_EQ(ended, std::vector<HouseAdEnd>{HouseAdEnd::Watched});
}

} // namespace
} // namespace ah::test
