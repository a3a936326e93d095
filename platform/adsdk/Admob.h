#pragma once

#include "platform/adsdk/AdGeometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ah {

struct AdmobError {
    int code = 0;
    std::string message;
    // "Code 3: No fill."
    std::string text() const;
};

// What an ad is asked for with.
struct AdmobRequest {
    std::vector<std::string> keywords;
};

// A banner view appears on its own once an ad has loaded into it; destroying it (or letting
// go of it) takes it off the screen.
class AdmobBannerView {
public:
    virtual ~AdmobBannerView() = default;
    virtual void load(const AdmobRequest& request) = 0;
    virtual void destroy() = 0;
};

// A loaded interstitial. Its two events come on the main thread, from the frame; a handler
// may destroy the interstitial it was called for.
class AdmobInterstitial {
public:
    virtual ~AdmobInterstitial() = default;
    // The network's account of where the ad came from; empty if it has none.
    virtual std::string responseInfo() const = 0;
    virtual bool canShow() const = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;
    virtual void onClosed(std::function<void()> handler) = 0;
    virtual void onFailedToOpen(std::function<void(const AdmobError&)> handler) = 0;
};

using AdmobInterstitialLoaded =
    std::function<void(std::unique_ptr<AdmobInterstitial> ad, std::optional<AdmobError> error)>;

// The AdMob network: banner views and interstitials.
class AdmobSdk {
public:
    virtual ~AdmobSdk() = default;
    // Asks for the ad events on the engine's main thread. The desktop network has no thread
    // of its own and always delivers from the frame; the option is there so the game starts
    // every backend the same way.
    virtual void setEventsOnMainThread(bool on) = 0;
    virtual void initialise(std::function<void()> done) = 0;
    virtual std::unique_ptr<AdmobBannerView> createBannerView(const std::string& unitId,
                                                              AdSize size, BannerAnchor anchor) = 0;
    virtual void loadInterstitial(const std::string& unitId, const AdmobRequest& request,
                                  AdmobInterstitialLoaded done) = 0;
};

// The ad-unit form: "ca-app-pub-", 16 digits, "/", 10 digits.
bool isAdmobUnitId(std::string_view id);

} // namespace ah
