/*
 * Carries each request through two stages: a check of the state kept here, then an answer posted
 * to the event queue, so no listener runs inside the call that caused it. Initialisation must have
 * been delivered before a load or show can succeed, and a full-screen placement must be in loaded_
 * before show() takes it. While an ad is up, showing_ links the presenter's click and end events
 * to the listener. The banner runs beside this with its own placement, visibility flag and
 * callbacks.
 */
#include "platform/adsdk/DesktopZorvoAds.h"

#include "platform/adsdk/AdEventQueue.h"
#include "platform/adsdk/AdPresenter.h"

#include <algorithm>

namespace ah {

namespace {

// ZorvoListener is a virtual base, so an object that is both load and show listener has one such
// part and one address for it. Taking the tag through that base lets forget() match events posted
// under any role; the address of the role itself could differ.
const void* tagOf(const ZorvoListener& listener) {
    return &listener;
}

ZorvoCompletion completionOf(HouseAdEnd end) {
    switch (end) {
    case HouseAdEnd::Watched:
        return ZorvoCompletion::Completed;
    case HouseAdEnd::ClosedEarly:
        return ZorvoCompletion::Skipped;
    case HouseAdEnd::Interrupted:
        return ZorvoCompletion::Unknown;
    }
    // Reached only by a value outside the enumerators.
    return ZorvoCompletion::Unknown;
}

} // namespace

DesktopZorvoAds::DesktopZorvoAds(AdEventQueue& events, AdPresenter& presenter, AdFill fill,
                                 std::vector<std::string> rewardedPlacements)
    : events_(events), presenter_(presenter), fill_(fill),
      rewarded_(std::move(rewardedPlacements)) {}

DesktopZorvoAds::~DesktopZorvoAds() {
    events_.drop(this);
    // The presenter holds the banner under its key independently of this object, so it has to be
    // told to take it down.
    if (bannerVisible_) {
        presenter_.hideBanner(kBannerKey);
    }
}

void DesktopZorvoAds::initialise(const std::string& gameId, bool testMode,
                                 ZorvoInitListener& listener) {
    testMode_ = testMode;
    ZorvoInitListener* target = &listener;
    // setup_ changes only when this event runs, so a show() made straight after initialise() still
    // reports NotInitialised. The game id is captured by value because the caller's string may be
    // gone by then.
    events_.post(0.0, tagOf(listener), [this, target, gameId] {
        if (gameId.empty()) {
            setup_ = Setup::Failed;
            target->onInitialisationFailed(ZorvoError::InvalidArgument, "No game id was given");
            return;
        }
        setup_ = Setup::Ready;
        target->onInitialised();
    });
}

void DesktopZorvoAds::load(const std::string& placement, ZorvoLoadListener& listener) {
    ZorvoLoadListener* target = &listener;
    // The state is judged when the answer is due, not when the load is asked for: a load requested
    // before initialisation finishes succeeds if setup_ is Ready once the latency has passed. The
    // fill policy is consulted last, so loads refused for other reasons do not reach it.
    events_.post(fill_.fill().latency, tagOf(listener), [this, target, placement] {
        if (setup_ != Setup::Ready) {
            target->onLoadFailed(placement, ZorvoError::NotInitialised,
                                 "Zorvo Ads is not initialised");
        } else if (placement.empty()) {
            target->onLoadFailed(placement, ZorvoError::InvalidArgument, "No placement was named");
        } else if (!fill_.nextLoadFills(placement)) {
            target->onLoadFailed(placement, ZorvoError::NoFill,
                                 "No house ad to fill placement " + placement);
        } else {
            // A set holds one entry per placement, so two loads of the same placement still allow
            // only one show.
            loaded_.insert(placement);
            target->onLoaded(placement);
        }
    });
}

// Posts the failure even though show() already knows it, which keeps the promise that listeners
// are not called from inside the request.
void DesktopZorvoAds::reportShowFailure(const std::string& placement, ZorvoShowListener& listener,
                                        ZorvoError error, std::string message) {
    ZorvoShowListener* target = &listener;
    events_.post(0.0, tagOf(listener), [target, placement, error, message] {
        target->onShowFailed(placement, error, message);
    });
}

void DesktopZorvoAds::show(const std::string& placement, ZorvoShowListener& listener) {
    if (setup_ != Setup::Ready) {
        reportShowFailure(placement, listener, ZorvoError::NotInitialised,
                          "Zorvo Ads is not initialised");
        return;
    }
    if (loaded_.count(placement) == 0) {
        reportShowFailure(placement, listener, ZorvoError::NotReady,
                          "Placement " + placement + " has not loaded");
        return;
    }
    const bool rewarded =
        std::find(rewarded_.begin(), rewarded_.end(), placement) != rewarded_.end();
    HouseFullScreenAd ad;
    ad.format = rewarded ? HouseAdFormat::Rewarded : HouseAdFormat::Interstitial;
    ad.network = kNetwork;
    ad.unit = placement;
    ad.seconds = rewarded ? kRewardedSeconds : kInterstitialSeconds;
    ad.testMode = testMode_;
    HouseAdEvents houseEvents;
    houseEvents.clicked = [this, placement] {
        // The listener is looked up at the moment of the click, so after forget() has cleared
        // showing_ a click goes nowhere.
        if (ZorvoShowListener* target = showing_) {
            events_.post(0.0, tagOf(*target),
                         [target, placement] { target->onShowClick(placement); });
        }
    };
    houseEvents.ended = [this, placement](HouseAdEnd end) {
        // Clears showing_ while taking its value, so the finished ad keeps no hold on the listener
        // and its completion is posted at most once.
        ZorvoShowListener* target = std::exchange(showing_, nullptr);
        if (target != nullptr) {
            events_.post(0.0, tagOf(*target), [target, placement, end] {
                target->onShowComplete(placement, completionOf(end));
            });
        }
    };
    // loaded_ and showing_ are touched only after the presenter accepts. A refusal therefore
    // leaves this placement loaded for another try and the ad already on screen still tied to its
    // own listener.
    if (!presenter_.showFullScreen(ad, std::move(houseEvents))) {
        reportShowFailure(placement, listener, ZorvoError::AlreadyShowing,
                          "Another ad is on screen");
        return;
    }
    // A placement is shown once per load.
    loaded_.erase(placement);
    showing_ = &listener;
    ZorvoShowListener* target = &listener;
    events_.post(0.0, tagOf(listener), [target, placement] { target->onShowStart(placement); });
}

void DesktopZorvoAds::loadBanner(const std::string& placement, std::function<void()> loaded,
                                 std::function<void(const std::string& message)> failed) {
    // Banner callbacks have no listener to serve as tag, so they are queued under this object, and
    // the destructor drops them.
    events_.post(fill_.fill().latency, this, [this, placement, loaded, failed] {
        if (setup_ != Setup::Ready) {
            failed("Zorvo Ads is not initialised");
        } else if (placement.empty() || !fill_.nextLoadFills(placement)) {
            failed("No house banner to fill placement " + placement);
        } else {
            // Only one placement is remembered: a later successful load replaces it, while a
            // failed one leaves it as it was.
            bannerPlacement_ = placement;
            loaded();
        }
    });
}

// Needs bannerPlacement_ to hold a value. Using the same key each time makes the presenter replace
// the strip instead of adding a second one.
void DesktopZorvoAds::putUpBanner() {
    HouseBanner banner;
    banner.key = kBannerKey;
    banner.network = kNetwork;
    banner.unit = *bannerPlacement_;
    banner.anchor = anchor_;
    presenter_.showBanner(banner);
}

void DesktopZorvoAds::showBanner(const std::string& placement, ZorvoBannerCallbacks callbacks) {
    // An empty optional compares unequal to any string, so this covers both a banner that has not
    // loaded and a different placement.
    if (bannerPlacement_ != placement) {
        return;
    }
    putUpBanner();
    bannerVisible_ = true;
    bannerCallbacks_ = std::move(callbacks);
    if (bannerCallbacks_.shown) {
        events_.post(0.0, this, bannerCallbacks_.shown);
    }
}

// Without destroy the placement stays loaded, so showBanner() works again without a new load. The
// hidden callback is posted only if a banner was up.
void DesktopZorvoAds::hideBanner(bool destroy) {
    if (bannerVisible_) {
        presenter_.hideBanner(kBannerKey);
        bannerVisible_ = false;
        if (bannerCallbacks_.hidden) {
            events_.post(0.0, this, bannerCallbacks_.hidden);
        }
    }
    if (destroy) {
        bannerPlacement_.reset();
    }
}

void DesktopZorvoAds::setBannerPosition(BannerAnchor anchor) {
    // Kept even while no banner is visible, for the next showBanner() to use.
    anchor_ = anchor;
    if (bannerVisible_) {
        putUpBanner();
    }
}

void DesktopZorvoAds::forget(const ZorvoListener& listener) {
    events_.drop(tagOf(listener));
    // The ad itself stays on screen; its later click and end events find no listener and are
    // discarded.
    if (showing_ != nullptr && tagOf(*showing_) == tagOf(listener)) {
        showing_ = nullptr;
    }
}

} // namespace ah
