#pragma once

#include "platform/adsdk/AdFill.h"
#include "platform/adsdk/Admob.h"

namespace ah {

class AdEventQueue;
class AdPresenter;

// AdMob on the desktop: house ads instead of the network. Banner views and interstitials
// are answered after the fill latency, as the fill setting decides.
class DesktopAdmob : public AdmobSdk {
public:
    static constexpr double kInterstitialSeconds = 3.0;
    static constexpr const char* kNetwork = "AdMob";

    DesktopAdmob(AdEventQueue& events, AdPresenter& presenter, AdFill fill);
    ~DesktopAdmob() override;

    void setEventsOnMainThread(bool on) override { eventsOnMainThread_ = on; }
    bool eventsOnMainThread() const { return eventsOnMainThread_; }
    void initialise(std::function<void()> done) override;
    std::unique_ptr<AdmobBannerView> createBannerView(const std::string& unitId, AdSize size,
                                                      BannerAnchor anchor) override;
    void loadInterstitial(const std::string& unitId, const AdmobRequest& request,
                          AdmobInterstitialLoaded done) override;

    // What banner views and interstitials reach of their network.
    struct Context {
        AdEventQueue& events;
        AdPresenter& presenter;
        AdFillPolicy fill;
        int nextBanner = 0;
    };

private:
    Context context_;
    bool eventsOnMainThread_ = false;
};

} // namespace ah
