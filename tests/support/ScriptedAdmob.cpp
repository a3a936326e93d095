/*
 * Stands in for the AdMob SDK: calls are written to a journal, and callbacks are stored until a
 * test triggers them. Ads made here share a state object with this class, so a test can close an
 * interstitial or ask for a visible banner although the code under test owns the ad. The trigger
 * functions return false when there is nothing to act on.
 */
#include "tests/support/ScriptedAdmob.h"

#include <algorithm>

namespace ah::test {

namespace {

// Joins with commas and no spaces: "a" and "b" become "a,b", and an empty list gives an empty
// string.
std::string joined(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& word : words) {
        out += (out.empty() ? "" : ",") + word;
    }
    return out;
}

// The journal is held by reference, so a view must not outlive the ScriptedAdmob that made it.
class ScriptedBannerView final : public AdmobBannerView {
public:
    ScriptedBannerView(std::vector<std::string>& calls,
                       std::shared_ptr<ScriptedAdmob::BannerState> state)
        : calls_(calls), state_(std::move(state)) {}
    // Dropping the view counts as destroyed but leaves no journal line, so "banner.destroy" stands
    // for an explicit call.
    ~ScriptedBannerView() override { state_->destroyed = true; }
    void load(const AdmobRequest& request) override {
        calls_.push_back("banner.load " + joined(request.keywords));
        state_->loading = true;
    }
    void destroy() override {
        calls_.push_back("banner.destroy");
        state_->destroyed = true;
    }

private:
    std::vector<std::string>& calls_;
    std::shared_ptr<ScriptedAdmob::BannerState> state_;
};

class ScriptedInterstitial final : public AdmobInterstitial {
public:
    ScriptedInterstitial(std::vector<std::string>& calls,
                         std::shared_ptr<ScriptedAdmob::InterstitialState> state,
                         std::weak_ptr<ScriptedAdmob::InterstitialState>& lastShown)
        : calls_(calls), state_(std::move(state)), lastShown_(lastShown) {}
    ~ScriptedInterstitial() override { state_->destroyed = true; }
    std::string responseInfo() const override { return state_->responseInfo; }
    // An interstitial can be shown once; after show() or destroy() this stays false.
    bool canShow() const override { return !state_->shown && !state_->destroyed; }
    void show() override {
        calls_.push_back("interstitial.show");
        state_->shown = true;
        // `lastShown_` refers to the member of ScriptedAdmob, so this assignment is what lets the
        // close and fail triggers find the ad on screen.
        lastShown_ = state_;
    }
    void destroy() override {
        calls_.push_back("interstitial.destroy");
        state_->destroyed = true;
    }
    void onClosed(std::function<void()> handler) override { state_->closed = std::move(handler); }
    void onFailedToOpen(std::function<void(const AdmobError&)> handler) override {
        state_->failedToOpen = std::move(handler);
    }

private:
    std::vector<std::string>& calls_;
    std::shared_ptr<ScriptedAdmob::InterstitialState> state_;
    std::weak_ptr<ScriptedAdmob::InterstitialState>& lastShown_;
};

} // namespace

void ScriptedAdmob::setEventsOnMainThread(bool on) {
    calls_.push_back(std::string("setEventsOnMainThread ") + (on ? "true" : "false"));
}

void ScriptedAdmob::initialise(std::function<void()> done) {
    calls_.push_back("initialise");
    initialised_ = std::move(done);
}

std::unique_ptr<AdmobBannerView> ScriptedAdmob::createBannerView(const std::string& unitId,
                                                                 AdSize size, BannerAnchor anchor) {
    calls_.push_back("createBannerView " + unitId + " " + std::to_string(size.width) + "x" +
                     std::to_string(size.height) + " " + std::string(enumName(anchor)));
    auto state = std::make_shared<BannerState>();
    // Once `state` is moved on, the view holds the owning pointer. The list must lock its entries,
    // and a banner whose view is gone yields null.
    banners_.push_back(state);
    return std::make_unique<ScriptedBannerView>(calls_, std::move(state));
}

void ScriptedAdmob::loadInterstitial(const std::string& unitId, const AdmobRequest& request,
                                     AdmobInterstitialLoaded done) {
    calls_.push_back("loadInterstitial " + unitId + " " + joined(request.keywords));
    pendingLoads_.push_back(std::move(done));
}

bool ScriptedAdmob::completeInitialisation() {
    if (!initialised_) {
        return false;
    }
    // Called through a copy, so the handler may start another initialisation that replaces the
    // stored one. The stored handler is kept, and a second call runs it again.
    auto done = initialised_;
    done();
    return true;
}

bool ScriptedAdmob::fillInterstitial(const std::string& responseInfo) {
    if (pendingLoads_.empty()) {
        return false;
    }
    // Loads are answered in the order they were asked for. The callback leaves the queue before it
    // runs, so it can request the next interstitial without disturbing this one.
    AdmobInterstitialLoaded done = std::move(pendingLoads_.front());
    pendingLoads_.pop_front();
    auto state = std::make_shared<InterstitialState>();
    state->responseInfo = responseInfo;
    done(std::make_unique<ScriptedInterstitial>(calls_, std::move(state), lastShown_),
         std::nullopt);
    return true;
}

bool ScriptedAdmob::failInterstitial(const AdmobError& error) {
    if (pendingLoads_.empty()) {
        return false;
    }
    AdmobInterstitialLoaded done = std::move(pendingLoads_.front());
    pendingLoads_.pop_front();
    // A failed load passes a null ad with the error, the reverse of a fill, which passes an ad and
    // no error.
    done(nullptr, error);
    return true;
}

bool ScriptedAdmob::closeInterstitial() {
    auto state = lastShown_.lock();
    // False if nothing was shown, if the ad is gone or destroyed, or if no close handler was set.
    if (!state || state->destroyed || !state->closed) {
        return false;
    }
    // From a copy: the handler may destroy the interstitial.
    auto closed = state->closed;
    closed();
    return true;
}

bool ScriptedAdmob::failToOpenInterstitial(const AdmobError& error) {
    auto state = lastShown_.lock();
    if (!state || state->destroyed || !state->failedToOpen) {
        return false;
    }
    // A copy for the same reason as in closeInterstitial: the handler may destroy the ad whose
    // state holds it.
    auto failed = state->failedToOpen;
    failed(error);
    return true;
}

// A banner counts as visible from its load() on, without waiting for a fill, until it is
// destroyed.
bool ScriptedAdmob::bannerVisible() const {
    return std::any_of(banners_.begin(), banners_.end(), [](const auto& weak) {
        auto state = weak.lock();
        return state && state->loading && !state->destroyed;
    });
}

} // namespace ah::test
