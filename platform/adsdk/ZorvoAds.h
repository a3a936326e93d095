#pragma once

#include "platform/adsdk/AdGeometry.h"

#include <functional>
#include <string>
#include <string_view>

namespace ah {

enum class ZorvoError {
    InvalidArgument,
    NotInitialised,
    NoFill,
    NotReady,
    AlreadyShowing,
    Internal
};
// The code's name as the network reports it ("NoFill").
std::string_view zorvoErrorName(ZorvoError error);

// How a full-screen ad ended.
enum class ZorvoCompletion { Skipped, Completed, Unknown };

// The three listener roles share one base so a listener can be forgotten in one call.
class ZorvoListener {
public:
    virtual ~ZorvoListener() = default;
};

class ZorvoInitListener : public virtual ZorvoListener {
public:
    virtual void onInitialised() = 0;
    virtual void onInitialisationFailed(ZorvoError error, const std::string& message) = 0;
};

class ZorvoLoadListener : public virtual ZorvoListener {
public:
    virtual void onLoaded(const std::string& placement) = 0;
    virtual void onLoadFailed(const std::string& placement, ZorvoError error,
                              const std::string& message) = 0;
};

class ZorvoShowListener : public virtual ZorvoListener {
public:
    virtual void onShowStart(const std::string& placement) = 0;
    virtual void onShowClick(const std::string& placement) = 0;
    virtual void onShowComplete(const std::string& placement, ZorvoCompletion completion) = 0;
    virtual void onShowFailed(const std::string& placement, ZorvoError error,
                              const std::string& message) = 0;
};

struct ZorvoBannerCallbacks {
    std::function<void()> shown;
    std::function<void()> hidden;
    std::function<void()> clicked;
};

// The Zorvo Ads network: full-screen placements (interstitial, rewarded) and one banner.
// Every callback and listener call comes on the main thread, from the engine's frame, and
// never from inside the call that asked for it.
class ZorvoAds {
public:
    virtual ~ZorvoAds() = default;

    virtual void initialise(const std::string& gameId, bool testMode,
                            ZorvoInitListener& listener) = 0;
    virtual void load(const std::string& placement, ZorvoLoadListener& listener) = 0;
    virtual void show(const std::string& placement, ZorvoShowListener& listener) = 0;

    virtual void loadBanner(const std::string& placement, std::function<void()> loaded,
                            std::function<void(const std::string& message)> failed) = 0;
    // Shows the loaded banner at the banner position; nothing if it has not loaded.
    virtual void showBanner(const std::string& placement, ZorvoBannerCallbacks callbacks) = 0;
    // Takes the banner off the screen; `destroy` also forgets the loaded banner.
    virtual void hideBanner(bool destroy) = 0;
    virtual void setBannerPosition(BannerAnchor anchor) = 0;
    virtual bool isBannerLoaded() const = 0;

    // The listener is going away: nothing more is delivered to it.
    virtual void forget(const ZorvoListener& listener) = 0;
};

} // namespace ah
