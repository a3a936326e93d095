#pragma once

#include "platform/adsdk/Admob.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace ah::test {

// An AdMob double for tests: it notes every call and answers nothing by itself. The test
// decides each callback and event; each of its calls returns whether there was someone to tell.
class ScriptedAdmob : public AdmobSdk {
public:
    void setEventsOnMainThread(bool on) override;
    void initialise(std::function<void()> done) override;
    std::unique_ptr<AdmobBannerView> createBannerView(const std::string& unitId, AdSize size,
                                                      BannerAnchor anchor) override;
    void loadInterstitial(const std::string& unitId, const AdmobRequest& request,
                          AdmobInterstitialLoaded done) override;

    // Calls in order: "setEventsOnMainThread true", "initialise",
    // "createBannerView <unit> 320x50 bottom-left", "banner.load <keywords>", "banner.destroy",
    // "loadInterstitial <unit> <keywords>", "interstitial.show", "interstitial.destroy".
    // Keywords are joined with ",".
    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    bool completeInitialisation();
    // Answers the oldest interstitial load still waiting.
    bool fillInterstitial(const std::string& responseInfo = "scripted response");
    bool failInterstitial(const AdmobError& error);
    std::size_t pendingInterstitialLoads() const { return pendingLoads_.size(); }
    // Events of the interstitial shown last.
    bool closeInterstitial();
    bool failToOpenInterstitial(const AdmobError& error);
    // Whether a banner view is alive and has been asked to load (the network then shows it).
    bool bannerVisible() const;

    struct BannerState {
        bool loading = false;
        bool destroyed = false;
    };
    struct InterstitialState {
        std::string responseInfo;
        bool shown = false;
        bool destroyed = false;
        std::function<void()> closed;
        std::function<void(const AdmobError&)> failedToOpen;
    };

private:
    std::vector<std::string> calls_;
    std::function<void()> initialised_;
    std::deque<AdmobInterstitialLoaded> pendingLoads_;
    std::vector<std::weak_ptr<BannerState>> banners_;
    std::weak_ptr<InterstitialState> lastShown_;
};

} // namespace ah::test
