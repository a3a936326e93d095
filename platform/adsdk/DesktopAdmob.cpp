/*
 * Plays the AdMob network on the desktop with house ads. Loads wait in the event queue for the
 * fill's latency, then the unit's form and the fill policy decide the answer; what fills is drawn
 * by the presenter. Callbacks to the game also go through the queue, even those without delay, so
 * none runs inside the call that caused it. Banner views and interstitials keep their state behind
 * a shared pointer that queued events hold only weakly, and tag their events with it so that
 * destroying them cancels what is pending.
 */
#include "platform/adsdk/DesktopAdmob.h"

#include "platform/adsdk/AdEventQueue.h"
#include "platform/adsdk/AdPresenter.h"

namespace ah {

namespace {

constexpr int kInvalidRequest = 1;
constexpr int kNoFill = 3;
constexpr int kAlreadyUsed = 4;
constexpr int kAnotherAdShowing = 5;

// Refers to the context of the DesktopAdmob that made it and uses it when destroyed, so it must go
// first.
class BannerView final : public AdmobBannerView {
public:
    BannerView(DesktopAdmob::Context& context, std::string unit, AdSize size, BannerAnchor anchor)
        : context_(context), state_(std::make_shared<State>()) {
        // The number rises with each view, so two views on one network don't replace each other's
        // banner.
        state_->banner.key = "admob-banner-" + std::to_string(++context_.nextBanner);
        state_->banner.network = DesktopAdmob::kNetwork;
        state_->banner.unit = std::move(unit);
        state_->banner.size = size;
        state_->banner.anchor = anchor;
    }
    ~BannerView() override { destroy(); }

    void load(const AdmobRequest&) override {
        if (state_->destroyed) {
            return;
        }
        // Weak, so a waiting load doesn't keep the state of a view that is gone.
        std::weak_ptr<State> weak = state_;
        DesktopAdmob::Context* context = &context_;
        context_.events.post(context_.fill.fill().latency, state_.get(), [weak, context] {
            // The order of the tests matters: nextLoadFills counts a failure, so it is asked last,
            // and a destroyed view or a malformed unit doesn't use one up.
            auto state = weak.lock();
            // Failures are silent: the view just stays empty.
            if (state && !state->destroyed && isAdmobUnitId(state->banner.unit) &&
                context->fill.nextLoadFills(state->banner.unit)) {
                context->presenter.showBanner(state->banner);
                state->visible = true;
            }
        });
    }

    // Safe to repeat: the destructor calls it again after an explicit destroy. The banner is
    // hidden only if a load has put it up.
    void destroy() override {
        if (state_->destroyed) {
            return;
        }
        state_->destroyed = true;
        context_.events.drop(state_.get());
        if (state_->visible) {
            context_.presenter.hideBanner(state_->banner.key);
            state_->visible = false;
        }
    }

private:
    struct State {
        HouseBanner banner;
        bool visible = false;
        bool destroyed = false;
    };
    DesktopAdmob::Context& context_;
    std::shared_ptr<State> state_;
};

// Good for one showing. Like the banner view, it must not outlive the network whose context it
// uses.
class Interstitial final : public AdmobInterstitial {
public:
    Interstitial(DesktopAdmob::Context& context, std::string unit)
        : context_(context), state_(std::make_shared<State>()) {
        state_->unit = std::move(unit);
    }
    ~Interstitial() override { destroy(); }

    std::string responseInfo() const override {
        return "house ad of the desktop network for " + state_->unit;
    }
    bool canShow() const override { return !state_->shown && !state_->destroyed; }

    void show() override {
        // After destroy() this stays silent, because failToOpen's event checks the flag before it
        // calls the handler.
        if (!canShow()) {
            failToOpen({kAlreadyUsed, "The ad has been shown already."});
            return;
        }
        HouseFullScreenAd ad;
        ad.format = HouseAdFormat::Interstitial;
        ad.network = DesktopAdmob::kNetwork;
        ad.unit = state_->unit;
        ad.seconds = DesktopAdmob::kInterstitialSeconds;
        HouseAdEvents events;
        std::weak_ptr<State> weak = state_;
        DesktopAdmob::Context* context = &context_;
        // However the ad ended, it counts as closed. The handler is posted, not called here, so it
        // doesn't run inside the presenter's own update or input handling.
        events.ended = [weak, context](HouseAdEnd) {
            auto state = weak.lock();
            if (!state || state->destroyed) {
                return;
            }
            context->events.post(0.0, state.get(), [weak] {
                // Run from a copy with the state held: the handler may destroy this ad.
                auto held = weak.lock();
                // The handler is looked up only now, so one set after show() is still called.
                if (held && !held->destroyed && held->closed) {
                    auto run = held->closed;
                    run();
                }
            });
        };
        if (!context_.presenter.showFullScreen(ad, std::move(events))) {
            failToOpen({kAnotherAdShowing, "Another ad is on screen."});
            return;
        }
        // Set only once the presenter has accepted the ad. When another ad is in the way,
        // canShow() stays true and show() may be tried again later.
        state_->shown = true;
    }

    // The presenter isn't told, so an ad already on screen runs on and its end is ignored.
    void destroy() override {
        state_->destroyed = true;
        context_.events.drop(state_.get());
    }
    void onClosed(std::function<void()> handler) override { state_->closed = std::move(handler); }
    void onFailedToOpen(std::function<void(const AdmobError&)> handler) override {
        state_->failedToOpen = std::move(handler);
    }

private:
    struct State {
        std::string unit;
        bool shown = false;
        bool destroyed = false;
        std::function<void()> closed;
        std::function<void(const AdmobError&)> failedToOpen;
    };

    void failToOpen(AdmobError error) {
        std::weak_ptr<State> weak = state_;
        context_.events.post(0.0, state_.get(), [weak, error] {
            auto state = weak.lock();
            if (state && !state->destroyed && state->failedToOpen) {
                // Copied for the same reason as in show(): the handler may destroy this ad or set
                // another handler while it runs.
                auto run = state->failedToOpen;
                run(error);
            }
        });
    }

    DesktopAdmob::Context& context_;
    std::shared_ptr<State> state_;
};

} // namespace

// Banners and interstitials share one fill policy, which counts failures by unit identifier.
DesktopAdmob::DesktopAdmob(AdEventQueue& events, AdPresenter& presenter, AdFill fill)
    : context_{events, presenter, AdFillPolicy(fill)} {}

DesktopAdmob::~DesktopAdmob() {
    // Waiting loads capture `this`, so they have to be dropped before it goes; their `done` is
    // then never called.
    context_.events.drop(this);
}

void DesktopAdmob::initialise(std::function<void()> done) {
    if (done) {
        context_.events.post(0.0, this, std::move(done));
    }
}

std::unique_ptr<AdmobBannerView> DesktopAdmob::createBannerView(const std::string& unitId,
                                                                AdSize size, BannerAnchor anchor) {
    return std::make_unique<BannerView>(context_, unitId, size, anchor);
}

// Each answer, a refusal too, comes after the latency. `done` must be callable, whereas initialise
// accepts an empty one.
void DesktopAdmob::loadInterstitial(const std::string& unitId, const AdmobRequest&,
                                    AdmobInterstitialLoaded done) {
    context_.events.post(context_.fill.fill().latency, this, [this, unitId, done] {
        // Tested before the policy is asked, so a malformed identifier doesn't count as one of the
        // failures. With "fail:2@1", a valid unit gets "No fill." twice, each a second after its
        // load, and an ad the third time.
        if (!isAdmobUnitId(unitId)) {
            done(nullptr, AdmobError{kInvalidRequest, "Invalid ad unit id " + unitId + "."});
        } else if (!context_.fill.nextLoadFills(unitId)) {
            done(nullptr, AdmobError{kNoFill, "No fill."});
        } else {
            done(std::make_unique<Interstitial>(context_, unitId), std::nullopt);
        }
    });
}

} // namespace ah
