#pragma once

#include "platform/adsdk/ZorvoAds.h"

#include <map>
#include <string>
#include <vector>

namespace ah::test {

// A Zorvo Ads double for tests: it notes every call and answers nothing by itself. The test
// decides each callback; it is delivered at once, to the listener that asked for it. Each of
// the test's calls returns whether there was someone to tell.
class ScriptedZorvoAds : public ZorvoAds {
public:
    void initialise(const std::string& gameId, bool testMode, ZorvoInitListener& listener) override;
    void load(const std::string& placement, ZorvoLoadListener& listener) override;
    void show(const std::string& placement, ZorvoShowListener& listener) override;
    void loadBanner(const std::string& placement, std::function<void()> loaded,
                    std::function<void(const std::string& message)> failed) override;
    void showBanner(const std::string& placement, ZorvoBannerCallbacks callbacks) override;
    void hideBanner(bool destroy) override;
    void setBannerPosition(BannerAnchor anchor) override;
    bool isBannerLoaded() const override { return bannerLoaded_; }
    void forget(const ZorvoListener& listener) override;

    // Calls in order: "initialise 5512730 test=false", "load afterhours_inter",
    // "show afterhours_reward", "loadBanner afterhours_banner", "showBanner afterhours_banner",
    // "hideBanner destroy=false", "setBannerPosition bottom-left".
    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    bool completeInitialisation();
    bool failInitialisation(ZorvoError error, const std::string& message);
    bool fill(const std::string& placement);
    bool failLoad(const std::string& placement, ZorvoError error, const std::string& message);
    bool startShow(const std::string& placement);
    bool clickShow(const std::string& placement);
    bool completeShow(const std::string& placement, ZorvoCompletion completion);
    bool failShow(const std::string& placement, ZorvoError error, const std::string& message);
    bool fillBanner();
    bool failBanner(const std::string& message);

    bool bannerShowing() const { return bannerShowing_; }
    BannerAnchor bannerPosition() const { return anchor_; }

private:
    std::vector<std::string> calls_;
    ZorvoInitListener* initListener_ = nullptr;
    std::map<std::string, ZorvoLoadListener*> loadListeners_;
    std::map<std::string, ZorvoShowListener*> showListeners_;
    std::function<void()> bannerLoadedCallback_;
    std::function<void(const std::string&)> bannerFailedCallback_;
    bool bannerLoaded_ = false;
    bool bannerShowing_ = false;
    BannerAnchor anchor_ = BannerAnchor::BottomCenter;
};

} // namespace ah::test
