/*
 * Writes calls on the ad SDK down as text and keeps who made them, so that a test can answer later
 * through the same object. Load and show listeners are kept by placement, the initialisation
 * listener and the banner callbacks in single slots where the newest request replaces the one
 * before. Answers run synchronously inside the test's call and do not use up the registration, so
 * one listener can be told several times. Listeners are held as plain pointers: their owner has to
 * call forget() before destroying them.
 */
#include "tests/support/ScriptedZorvoAds.h"

namespace ah::test {

namespace {
// A lookup through operator[] would add a null entry for an unknown placement; this returns null
// and leaves the map as it was.
template <class L> L* find(const std::map<std::string, L*>& listeners, const std::string& key) {
    auto it = listeners.find(key);
    return it == listeners.end() ? nullptr : it->second;
}
} // namespace

void ScriptedZorvoAds::initialise(const std::string& gameId, bool testMode,
                                  ZorvoInitListener& listener) {
    calls_.push_back("initialise " + gameId + " test=" + (testMode ? "true" : "false"));
    initListener_ = &listener;
}

void ScriptedZorvoAds::load(const std::string& placement, ZorvoLoadListener& listener) {
    calls_.push_back("load " + placement);
    loadListeners_[placement] = &listener;
}

void ScriptedZorvoAds::show(const std::string& placement, ZorvoShowListener& listener) {
    calls_.push_back("show " + placement);
    showListeners_[placement] = &listener;
}

void ScriptedZorvoAds::loadBanner(const std::string& placement, std::function<void()> loaded,
                                  std::function<void(const std::string& message)> failed) {
    calls_.push_back("loadBanner " + placement);
    bannerLoadedCallback_ = std::move(loaded);
    bannerFailedCallback_ = std::move(failed);
}

void ScriptedZorvoAds::showBanner(const std::string& placement, ZorvoBannerCallbacks) {
    calls_.push_back("showBanner " + placement);
    // Takes the flag as it is now: a show before fillBanner() stays hidden, and a later fill does
    // not bring the banner up without another showBanner().
    bannerShowing_ = bannerLoaded_;
}

void ScriptedZorvoAds::hideBanner(bool destroy) {
    calls_.push_back(std::string("hideBanner destroy=") + (destroy ? "true" : "false"));
    bannerShowing_ = false;
    // After a plain hide a loaded banner can be shown again at once; after destroy it first needs
    // another fillBanner().
    if (destroy) {
        bannerLoaded_ = false;
    }
}

void ScriptedZorvoAds::setBannerPosition(BannerAnchor anchor) {
    calls_.push_back("setBannerPosition " + std::string(enumName(anchor)));
    anchor_ = anchor;
}

void ScriptedZorvoAds::forget(const ZorvoListener& listener) {
    // Addresses are compared as ZorvoListener pointers, the type the caller hands over, because
    // converting to a base can change a pointer's value.
    const ZorvoListener* gone = &listener;
    if (initListener_ != nullptr && static_cast<const ZorvoListener*>(initListener_) == gone) {
        initListener_ = nullptr;
    }
    // One listener may wait under several placements, so every matching entry goes.
    std::erase_if(loadListeners_, [gone](const auto& e) {
        return static_cast<const ZorvoListener*>(e.second) == gone;
    });
    std::erase_if(showListeners_, [gone](const auto& e) {
        return static_cast<const ZorvoListener*>(e.second) == gone;
    });
}

bool ScriptedZorvoAds::completeInitialisation() {
    if (initListener_ == nullptr) {
        return false;
    }
    initListener_->onInitialised();
    return true;
}

bool ScriptedZorvoAds::failInitialisation(ZorvoError error, const std::string& message) {
    if (initListener_ == nullptr) {
        return false;
    }
    initListener_->onInitialisationFailed(error, message);
    return true;
}

bool ScriptedZorvoAds::fill(const std::string& placement) {
    ZorvoLoadListener* listener = find(loadListeners_, placement);
    if (listener == nullptr) {
        return false;
    }
    listener->onLoaded(placement);
    return true;
}

bool ScriptedZorvoAds::failLoad(const std::string& placement, ZorvoError error,
                                const std::string& message) {
    ZorvoLoadListener* listener = find(loadListeners_, placement);
    if (listener == nullptr) {
        return false;
    }
    listener->onLoadFailed(placement, error, message);
    return true;
}

bool ScriptedZorvoAds::startShow(const std::string& placement) {
    ZorvoShowListener* listener = find(showListeners_, placement);
    if (listener == nullptr) {
        return false;
    }
    listener->onShowStart(placement);
    return true;
}

bool ScriptedZorvoAds::clickShow(const std::string& placement) {
    ZorvoShowListener* listener = find(showListeners_, placement);
    if (listener == nullptr) {
        return false;
    }
    listener->onShowClick(placement);
    return true;
}

bool ScriptedZorvoAds::completeShow(const std::string& placement, ZorvoCompletion completion) {
    ZorvoShowListener* listener = find(showListeners_, placement);
    if (listener == nullptr) {
        return false;
    }
    listener->onShowComplete(placement, completion);
    return true;
}

bool ScriptedZorvoAds::failShow(const std::string& placement, ZorvoError error,
                                const std::string& message) {
    ZorvoShowListener* listener = find(showListeners_, placement);
    if (listener == nullptr) {
        return false;
    }
    listener->onShowFailed(placement, error, message);
    return true;
}

bool ScriptedZorvoAds::fillBanner() {
    if (!bannerLoadedCallback_) {
        return false;
    }
    // Set before the callback runs, so that a callback which calls showBanner() finds the banner
    // loaded.
    bannerLoaded_ = true;
    // Runs a copy: the callback may call loadBanner(), which would otherwise replace the function
    // object while it is executing.
    auto loaded = bannerLoadedCallback_;
    loaded();
    return true;
}

bool ScriptedZorvoAds::failBanner(const std::string& message) {
    if (!bannerFailedCallback_) {
        return false;
    }
    auto failed = bannerFailedCallback_;
    failed(message);
    return true;
}

} // namespace ah::test
