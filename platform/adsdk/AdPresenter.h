#pragma once

#include "platform/adsdk/AdGeometry.h"

#include <functional>
#include <string>

namespace ah {

// A banner strip of a house ad, placed at its anchor.
struct HouseBanner {
    std::string key;     // one per banner slot; showing the same key again replaces it
    std::string network; // "Zorvo Ads", "AdMob"
    std::string unit;    // placement or ad-unit identifier
    BannerAnchor anchor = BannerAnchor::BottomLeft;
    AdSize size = AdSize::standardBanner();
};

enum class HouseAdFormat { Interstitial, Rewarded };

// A full-screen house ad. An interstitial offers its close button after `seconds`; a
// rewarded ad counts `seconds` down and may be closed early, which forfeits it.
struct HouseFullScreenAd {
    HouseAdFormat format = HouseAdFormat::Interstitial;
    std::string network;
    std::string unit;
    double seconds = 3.0;
    bool testMode = false;
};

enum class HouseAdEnd {
    Watched,     // closed after its time, or the countdown ran out
    ClosedEarly, // a rewarded ad closed before its countdown ran out
    Interrupted, // taken off the screen for another reason
};

struct HouseAdEvents {
    std::function<void()> clicked;
    std::function<void(HouseAdEnd)> ended;
};

// Draws the desktop networks' house ads. The interface layer implements it with widgets; a
// headless run uses NullAdPresenter. All calls, and the events it reports, happen on the main
// thread: `ended` is called once per shown ad, from update() or from input handling.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    virtual void showBanner(const HouseBanner& banner) = 0;
    virtual void hideBanner(const std::string& key) = 0;
    // False (and nothing shown) while another full-screen ad is up.
    virtual bool showFullScreen(const HouseFullScreenAd& ad, HouseAdEvents events) = 0;
    virtual bool fullScreenShowing() const = 0;
    // Every frame, with unscaled frame time: ads run on while the game is paused.
    virtual void update(double unscaledDelta) = 0;
};

} // namespace ah
