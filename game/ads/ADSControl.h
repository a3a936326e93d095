#pragma once

#include "platform/adsdk/Admob.h"
#include "platform/adsdk/ZorvoAds.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

#include <memory>
#include <optional>
#include <string>

namespace ah {
class AdNetworks;
class Engine;
} // namespace ah

namespace game {

// The one object through which the game shows ads. Zorvo Ads is always tried first; AdMob
// is the fall-back. The first controller to start becomes the run's `Instance` and survives
// scene loads; the menus, the loading screen and the level interface call it through it.
// Requests return at once and nothing waits for an ad. Ads grant no reward.
class ADSControl : public ah::Component,
                   public ah::ZorvoInitListener,
                   public ah::ZorvoLoadListener,
                   public ah::ZorvoShowListener {
public:
    // The one keyword every AdMob request carries.
    static constexpr const char* kAdKeyword = "zorvo-admob-sample";

    static void describe(ah::TypeBuilder<ADSControl>& t);

    // 1 while banners are to stay hidden.
    int bannerHidden = 0;
    // Handed to Zorvo Ads at start-up; the build's game id when the scene leaves it empty.
    std::string zorvoGameId;
    ah::BannerAnchor _bannerPosition = ah::BannerAnchor::BottomLeft;
    // Failed loads since the placement last loaded.
    int zorvoInterRetries = 0;
    int zorvoRewardRetries = 0;
    std::string admobBannerUnitId;
    std::unique_ptr<ah::AdmobBannerView> admobBannerView;
    std::string admobInterstitialUnitId;
    // The last AdMob interstitial that loaded.
    std::unique_ptr<ah::AdmobInterstitial> admobInterstitial;

    // What every controller of a run shares, kept by the run (ClassWideValues).
    struct ClassWide {
        // The live controller; a destroyed one reads as none.
        ah::Ref<ADSControl> Instance;
        // The build's values; they are taken from the build settings when the first
        // controller is created unless something set them before.
        std::string adSwitchUrl;
        // Raised for the rest of the run once the remote switch has answered "off".
        bool adsSwitchedOff = false;
        std::string zorvoInterPlacement;
        std::string zorvoRewardPlacement;
        std::string zorvoBannerPlacement;
    };
    static ClassWide& classWide(const ah::Engine& engine);
    // The run's live controller. A menu or level started on its own (from the command line,
    // or in a test) has none, and then no ad is asked for.
    static ADSControl* instance(const ah::Engine& engine);

    void ShowSimpleAd();
    void ShowRewardedVideo();
    void ShowBanner();
    void HideBanner();
    void ShowAd();
    void ShowRewardAd();
    void LoadZorvoInterAd();
    void LoadZorvoRewardAd();
    void LoadZorvoBanner();
    void ShowZorvoBannerAd();
    void LoadAdmobBanner();
    void CreateBannerView();
    void DestroyAd();
    void LoadInterstitialAd();
    void ShowInterAdmobAd();

    void OnInitializationComplete();
    void OnInitializationFailed(ah::ZorvoError error, const std::string& message);
    void OnZorvoAdsAdLoaded(const std::string& placement);
    void OnZorvoAdsFailedToLoad(const std::string& placement, ah::ZorvoError error,
                                const std::string& message);
    void OnZorvoAdsShowStart(const std::string& placement);
    void OnZorvoAdsShowClick(const std::string& placement);
    void OnZorvoAdsShowComplete(const std::string& placement, ah::ZorvoCompletion completion);
    void OnZorvoAdsShowFailure(const std::string& placement, ah::ZorvoError error,
                               const std::string& message);
    void OnZorvoBannerLoaded();
    void OnZorvoBannerError(const std::string& message);
    void OnAdmobInterstitialLoaded(std::unique_ptr<ah::AdmobInterstitial> ad,
                                   std::optional<ah::AdmobError> error);
    void OnAdmobInterstitialClosed();
    void OnAdmobInterstitialOpenFailed(const ah::AdmobError& error);

    // The remote ad switch: one GET of `adSwitchUrl`, then `adsSwitchedOff`.
    ah::Sequence CheckAdSwitch();

    // Seconds before the next load after `failures` failed loads in a row.
    static float retryDelay(int failures);

protected:
    void onCreated() override;
    void onStarted() override;
    void onRemoved() override;

private:
    void onInitialised() override { OnInitializationComplete(); }
    void onInitialisationFailed(ah::ZorvoError error, const std::string& message) override {
        OnInitializationFailed(error, message);
    }
    void onLoaded(const std::string& placement) override { OnZorvoAdsAdLoaded(placement); }
    void onLoadFailed(const std::string& placement, ah::ZorvoError error,
                      const std::string& message) override {
        OnZorvoAdsFailedToLoad(placement, error, message);
    }
    void onShowStart(const std::string& placement) override { OnZorvoAdsShowStart(placement); }
    void onShowClick(const std::string& placement) override { OnZorvoAdsShowClick(placement); }
    void onShowComplete(const std::string& placement, ah::ZorvoCompletion completion) override {
        OnZorvoAdsShowComplete(placement, completion);
    }
    void onShowFailed(const std::string& placement, ah::ZorvoError error,
                      const std::string& message) override {
        OnZorvoAdsShowFailure(placement, error, message);
    }

    ClassWide& classWide() const { return classWide(engine()); }
    ah::AdNetworks& networks() const;
    ah::ZorvoAds& zorvo() const;
    ah::AdmobSdk& admob() const;
    bool adsRemoved() const;
    void scheduleRetry(const char* operation, int& failures);
    static ah::AdmobRequest adRequest();
};

} // namespace game
