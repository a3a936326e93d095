#pragma once

#include "platform/adsdk/AdFill.h"
#include "platform/adsdk/ZorvoAds.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ah {

class AdEventQueue;
class AdPresenter;

// Zorvo Ads on the desktop: house ads instead of the network. Loads are answered after the
// fill latency, as the fill setting decides; shows go to the presenter.
class DesktopZorvoAds : public ZorvoAds {
public:
    static constexpr double kInterstitialSeconds = 3.0;
    static constexpr double kRewardedSeconds = 8.0;
    static constexpr const char* kNetwork = "Zorvo Ads";
    static constexpr const char* kBannerKey = "zorvo-banner";

    // Placements in `rewardedPlacements` show as rewarded ads, all others as interstitials.
    DesktopZorvoAds(AdEventQueue& events, AdPresenter& presenter, AdFill fill,
                    std::vector<std::string> rewardedPlacements);
    ~DesktopZorvoAds() override;

    void initialise(const std::string& gameId, bool testMode, ZorvoInitListener& listener) override;
    void load(const std::string& placement, ZorvoLoadListener& listener) override;
    void show(const std::string& placement, ZorvoShowListener& listener) override;
    void loadBanner(const std::string& placement, std::function<void()> loaded,
                    std::function<void(const std::string& message)> failed) override;
    void showBanner(const std::string& placement, ZorvoBannerCallbacks callbacks) override;
    void hideBanner(bool destroy) override;
    void setBannerPosition(BannerAnchor anchor) override;
    bool isBannerLoaded() const override { return bannerPlacement_.has_value(); }
    void forget(const ZorvoListener& listener) override;

private:
    enum class Setup { NotStarted, Ready, Failed };
    void putUpBanner();
    void reportShowFailure(const std::string& placement, ZorvoShowListener& listener,
                           ZorvoError error, std::string message);

    AdEventQueue& events_;
    AdPresenter& presenter_;
    AdFillPolicy fill_;
    std::vector<std::string> rewarded_;
    Setup setup_ = Setup::NotStarted;
    bool testMode_ = false;
    std::set<std::string> loaded_;
    ZorvoShowListener* showing_ = nullptr; // the listener of the ad on screen
    std::optional<std::string> bannerPlacement_;
    bool bannerVisible_ = false;
    BannerAnchor anchor_ = BannerAnchor::BottomCenter;
    ZorvoBannerCallbacks bannerCallbacks_;
};

} // namespace ah
