/*
 * Drives two ad networks from one component, with Zorvo Ads first and AdMob behind it. Creation
 * fills in the ids, start-up picks the run's single controller and begins the loads, and from then
 * on the networks' callbacks decide the next step: a failed load is retried later, and a failed
 * show falls through to the next kind of ad. Placements, the live controller and the remote switch
 * are shared by the run; retry counts and the loaded AdMob ads belong to the controller. The
 * stored "ads removed" setting and the remote switch are checked separately, at the points where
 * each applies.
 */
#include "game/ads/ADSControl.h"

#include "game/ClassWideValues.h"
#include "game/menus/StoredSettings.h"
#include "platform/adsdk/AdNetworks.h"
#include "platform/engine/Engine.h"
#include "platform/storage/SettingsStore.h"

#include <algorithm>
#include <climits>

namespace game {

// Scenes and timed calls reach these members by their strings. scheduleRetry is handed
// "LoadZorvoInterAd" and "LoadZorvoRewardAd", so a change to either name must be made in both
// places. The AdMob unit ids are not listed; onCreated takes them from the build settings.
void ADSControl::describe(ah::TypeBuilder<ADSControl>& t) {
    t.field("bannerHidden", &ADSControl::bannerHidden)
        .field("zorvoGameId", &ADSControl::zorvoGameId)
        .field("_bannerPosition", &ADSControl::_bannerPosition)
        .operation("ShowSimpleAd", &ADSControl::ShowSimpleAd)
        .operation("ShowRewardedVideo", &ADSControl::ShowRewardedVideo)
        .operation("ShowBanner", &ADSControl::ShowBanner)
        .operation("HideBanner", &ADSControl::HideBanner)
        .operation("ShowAd", &ADSControl::ShowAd)
        .operation("ShowRewardAd", &ADSControl::ShowRewardAd)
        .operation("LoadZorvoInterAd", &ADSControl::LoadZorvoInterAd)
        .operation("LoadZorvoRewardAd", &ADSControl::LoadZorvoRewardAd)
        .operation("LoadZorvoBanner", &ADSControl::LoadZorvoBanner)
        .operation("ShowZorvoBannerAd", &ADSControl::ShowZorvoBannerAd)
        .operation("LoadAdmobBanner", &ADSControl::LoadAdmobBanner)
        .operation("CreateBannerView", &ADSControl::CreateBannerView)
        .operation("DestroyAd", &ADSControl::DestroyAd)
        .operation("LoadInterstitialAd", &ADSControl::LoadInterstitialAd)
        .operation("ShowInterAdmobAd", &ADSControl::ShowInterAdmobAd);
}

ADSControl::ClassWide& ADSControl::classWide(const ah::Engine& engine) {
    return engine.system<ClassWideValues>().ads;
}

// Null until a controller has started, and again once that one is destroyed, so callers must check
// it.
ADSControl* ADSControl::instance(const ah::Engine& engine) {
    return classWide(engine).Instance.get();
}

ah::AdNetworks& ADSControl::networks() const {
    return engine().system<ah::AdNetworks>();
}
ah::ZorvoAds& ADSControl::zorvo() const {
    return networks().zorvo();
}
ah::AdmobSdk& ADSControl::admob() const {
    return networks().admob();
}

// Reads the stored setting on every call and keeps no copy, so a change takes effect at the next
// check.
bool ADSControl::adsRemoved() const {
    return StoredSettings::get(engine().system<ah::SettingsStore>(), StoredSettings::kAdsRemoved) !=
           0;
}

ah::AdmobRequest ADSControl::adRequest() {
    return ah::AdmobRequest{{kAdKeyword}};
}

// Doubles with each failure: 1 gives 2 s, 3 gives 8 s, and 6 or more gives 64 s. The clamp also
// keeps the shift within the range of an int.
float ADSControl::retryDelay(int failures) {
    return static_cast<float>(1 << std::clamp(failures, 0, 6));
}

// Only empty values are filled, so an id set by the scene wins, and a class-wide value set by an
// earlier controller or a test stays. This comes before onStarted, whose loads already need the
// ids and placements.
void ADSControl::onCreated() {
    const ah::BuildSettings& build = networks().settings();
    auto fill = [](std::string& value, const std::string& builtIn) {
        if (value.empty()) {
            value = builtIn;
        }
    };
    fill(zorvoGameId, build.zorvoGameId);
    fill(admobBannerUnitId, build.admobBannerUnitId);
    fill(admobInterstitialUnitId, build.admobInterstitialUnitId);
    fill(classWide().adSwitchUrl, build.adSwitchUrl);
    fill(classWide().zorvoInterPlacement, build.zorvoInterPlacement);
    fill(classWide().zorvoRewardPlacement, build.zorvoRewardPlacement);
    fill(classWide().zorvoBannerPlacement, build.zorvoBannerPlacement);
}

void ADSControl::onStarted() {
    // Every controller that starts asks the switch, also one that is about to go.
    startSequence(CheckAdSwitch());
    // A reference to the shared slot, not a copy: the assignment below is what makes this
    // controller the run's own.
    ah::Ref<ADSControl>& instance = classWide().Instance;
    if (instance && instance.get() != this) {
        // A later controller leaves before it touches either network, so the first one keeps its
        // listeners, its loaded ads and its retry counts.
        scenes().destroy(*this);
        return;
    }
    instance = this;
    // Without this the controller would go with its scene, and the loaded ads with it.
    scenes().keepAcrossLoads(object());

    zorvo().initialise(zorvoGameId, false, *this);
    LoadZorvoInterAd();
    LoadZorvoRewardAd();
    LoadZorvoBanner();
    zorvo().setBannerPosition(_bannerPosition);

    // Set before AdMob is initialised, so that its callbacks, which change this controller's
    // fields, arrive on the main thread.
    admob().setEventsOnMainThread(true);
    admob().initialise([] {});
    LoadInterstitialAd();

    ShowBanner();
}

void ADSControl::onRemoved() {
    // The networks hold this controller as their listener; they must not call it again.
    zorvo().forget(*this);
}

// The setting is checked here and not in ShowAd, which shows without asking. ShowRewardedVideo and
// ShowRewardAd divide the work in the same way.
void ADSControl::ShowSimpleAd() {
    if (!adsRemoved()) {
        ShowAd();
    }
}

void ADSControl::ShowRewardedVideo() {
    if (!adsRemoved()) {
        ShowRewardAd();
    }
}

// With the remote switch off, the call leaves bannerHidden as it was. With ads removed, the flag
// is still cleared, though no banner is shown.
void ADSControl::ShowBanner() {
    if (classWide().adsSwitchedOff) {
        return;
    }
    bannerHidden = 0;
    if (adsRemoved()) {
        return;
    }
    if (zorvo().isBannerLoaded()) {
        ShowZorvoBannerAd();
    } else {
        LoadAdmobBanner();
    }
}

// Takes down the banners of both networks, as either may be up. The flag then makes a Zorvo banner
// that finishes loading later stay hidden, until ShowBanner clears it.
void ADSControl::HideBanner() {
    zorvo().hideBanner(false);
    DestroyAd();
    bannerHidden = 1;
}

void ADSControl::ShowAd() {
    log().info("Showing Ad: " + classWide().zorvoInterPlacement);
    zorvo().show(classWide().zorvoInterPlacement, *this);
}

void ADSControl::ShowRewardAd() {
    zorvo().show(classWide().zorvoRewardPlacement, *this);
}

void ADSControl::LoadZorvoInterAd() {
    log().info("Loading Ad: " + classWide().zorvoInterPlacement);
    zorvo().load(classWide().zorvoInterPlacement, *this);
}

void ADSControl::LoadZorvoRewardAd() {
    log().info("Loading Ad: " + classWide().zorvoRewardPlacement);
    zorvo().load(classWide().zorvoRewardPlacement, *this);
}

void ADSControl::LoadZorvoBanner() {
    if (bannerHidden != 0 || classWide().adsSwitchedOff) {
        return;
    }
    // The answer may come after this controller is gone. The Ref then reads as none and the
    // callbacks do nothing, where a captured this would dangle.
    ah::Ref<ADSControl> self(this);
    zorvo().loadBanner(
        classWide().zorvoBannerPlacement,
        [self] {
            if (self) {
                self->OnZorvoBannerLoaded();
            }
        },
        [self](const std::string& message) {
            if (self) {
                self->OnZorvoBannerError(message);
            }
        });
}

void ADSControl::ShowZorvoBannerAd() {
    if (classWide().adsSwitchedOff) {
        return;
    }
    zorvo().showBanner(classWide().zorvoBannerPlacement, {});
}

void ADSControl::LoadAdmobBanner() {
    // An existing view is used again and only loads a new ad; HideBanner destroys the view, so the
    // next call after it makes another.
    if (!admobBannerView) {
        CreateBannerView();
    }
    const ah::AdmobRequest request = adRequest();
    log().info("Loading banner ad.");
    admobBannerView->load(request);
}

void ADSControl::CreateBannerView() {
    log().info("Creating banner view");
    // The old view goes first, so that this controller never holds two.
    if (admobBannerView) {
        DestroyAd();
    }
    admobBannerView = admob().createBannerView(admobBannerUnitId, ah::AdSize::standardBanner(),
                                               ah::BannerAnchor::BottomLeft);
}

// Concerns the AdMob banner alone; the interstitial is left as it is. Without a view it does
// nothing, so HideBanner can call it at any time.
void ADSControl::DestroyAd() {
    if (admobBannerView) {
        log().info("Destroying banner ad.");
        admobBannerView->destroy();
        admobBannerView.reset();
    }
}

void ADSControl::LoadInterstitialAd() {
    // One interstitial is held at a time. The old one goes before the new one is asked for, so
    // until the answer comes ShowInterAdmobAd finds nothing to show.
    if (admobInterstitial) {
        admobInterstitial->destroy();
        admobInterstitial.reset();
    }
    log().info("Loading the interstitial ad.");
    ah::Ref<ADSControl> self(this);
    admob().loadInterstitial(
        admobInterstitialUnitId, adRequest(),
        [self](std::unique_ptr<ah::AdmobInterstitial> ad, std::optional<ah::AdmobError> error) {
            if (self) {
                self->OnAdmobInterstitialLoaded(std::move(ad), std::move(error));
            }
        });
}

void ADSControl::ShowInterAdmobAd() {
    if (admobInterstitial && admobInterstitial->canShow()) {
        log().info("Showing interstitial ad.");
        admobInterstitial->show();
    } else {
        log().error("Interstitial ad is not ready yet.");
    }
}

void ADSControl::OnInitializationComplete() {
    log().info("Zorvo Ads initialization complete.");
}

void ADSControl::OnInitializationFailed(ah::ZorvoError error, const std::string& message) {
    log().info("Zorvo Ads Initialization Failed: " + std::string(ah::zorvoErrorName(error)) +
               " - " + message);
}

void ADSControl::OnZorvoAdsAdLoaded(const std::string& placement) {
    // Two separate tests, so if both placements have the same name, one load clears both counts.
    if (placement == classWide().zorvoInterPlacement) {
        zorvoInterRetries = 0;
    }
    if (placement == classWide().zorvoRewardPlacement) {
        zorvoRewardRetries = 0;
    }
}

// Takes the placement's own counter by reference and raises it before working out the delay, so
// the first failure waits 2 s, the second 4 s and the third 8 s. A successful load sets the
// counter back to 0.
void ADSControl::scheduleRetry(const char* operation, int& failures) {
    // The count saturates instead of overflowing; the delay stops growing at 64 s anyway.
    failures = failures < INT_MAX ? failures + 1 : failures;
    // One retry waits at a time: a load that was asked for while a retry was pending (after
    // a show, say) must not start a second chain of retries.
    cancelInvoke(operation);
    invoke(operation, retryDelay(failures));
}

void ADSControl::OnZorvoAdsFailedToLoad(const std::string& placement, ah::ZorvoError error,
                                        const std::string& message) {
    log().info("Error loading Ad Unit: " + placement + " - " +
               std::string(ah::zorvoErrorName(error)) + " - " + message);
    // The two placements back off independently. A failure for any other placement is logged and
    // not retried.
    if (placement == classWide().zorvoInterPlacement) {
        scheduleRetry("LoadZorvoInterAd", zorvoInterRetries);
    }
    if (placement == classWide().zorvoRewardPlacement) {
        scheduleRetry("LoadZorvoRewardAd", zorvoRewardRetries);
    }
}

void ADSControl::OnZorvoAdsShowStart(const std::string&) {}

void ADSControl::OnZorvoAdsShowClick(const std::string&) {}

void ADSControl::OnZorvoAdsShowComplete(const std::string& placement,
                                        ah::ZorvoCompletion completion) {
    if (placement == classWide().zorvoRewardPlacement &&
        completion == ah::ZorvoCompletion::Completed) {
        log().info("Zorvo Ads Rewarded Ad Completed");
        LoadZorvoRewardAd();
    } else {
        LoadZorvoInterAd();
    }
}

void ADSControl::OnZorvoAdsShowFailure(const std::string& placement, ah::ZorvoError error,
                                       const std::string& message) {
    log().info("Error showing Ad Unit " + placement + ": " +
               std::string(ah::zorvoErrorName(error)) + " - " + message);
    // The fall-back chain: a rewarded ad that fails gives way to the Zorvo interstitial, and if
    // that fails too, to the AdMob one. It ends there, since ShowInterAdmobAd only logs when it
    // has no ad ready.
    if (placement == classWide().zorvoInterPlacement) {
        ShowInterAdmobAd();
    } else if (placement == classWide().zorvoRewardPlacement) {
        ShowAd();
    }
}

void ADSControl::OnZorvoBannerLoaded() {
    // HideBanner may have been called while the banner was loading, so the flag is looked at again
    // now that it has arrived.
    if (bannerHidden != 0) {
        return;
    }
    if (!classWide().adsSwitchedOff && !adsRemoved()) {
        ShowZorvoBannerAd();
    }
    log().info("Banner loaded");
}

void ADSControl::OnZorvoBannerError(const std::string& message) {
    log().info("Banner Error: " + message);
    // AdMob steps in only where a banner is still wanted: not hidden, not switched off and not
    // removed by the stored setting.
    if (bannerHidden == 0 && !classWide().adsSwitchedOff && !adsRemoved()) {
        LoadAdmobBanner();
    }
}

void ADSControl::OnAdmobInterstitialLoaded(std::unique_ptr<ah::AdmobInterstitial> ad,
                                           std::optional<ah::AdmobError> error) {
    // Either sign of failure is enough. The error may be absent even when there is no ad, so its
    // text is read only if it is there.
    if (!ad || error) {
        log().error("interstitial ad failed to load an ad with error : " +
                    (error ? error->text() : std::string()));
        return;
    }
    log().info("Interstitial ad loaded with response : " + ad->responseInfo());
    // The response is logged before this line because the move leaves ad empty; from here on the
    // interstitial is reached through the member.
    admobInterstitial = std::move(ad);
    ah::Ref<ADSControl> self(this);
    admobInterstitial->onClosed([self] {
        if (self) {
            self->OnAdmobInterstitialClosed();
        }
    });
    admobInterstitial->onFailedToOpen([self](const ah::AdmobError& openError) {
        if (self) {
            self->OnAdmobInterstitialOpenFailed(openError);
        }
    });
}

void ADSControl::OnAdmobInterstitialClosed() {
    log().info("Interstitial Ad full screen content closed.");
    LoadInterstitialAd();
}

void ADSControl::OnAdmobInterstitialOpenFailed(const ah::AdmobError& error) {
    log().error("Interstitial ad failed to open full screen content with error : " + error.text());
    LoadInterstitialAd();
}

} // namespace game
