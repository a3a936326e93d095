/*
 * Models the ad screen as plain data: a map of banners by key and at most one full-screen ad with
 * its elapsed time. Time passes only through update(), and both update() and close() finish an ad
 * through end(), which reports the outcome to the caller's handler.
 */
#include "platform/adsdk/NullAdPresenter.h"

#include "platform/engine/Log.h"

namespace ah {

namespace {
std::string describe(const HouseFullScreenAd& ad) {
    return std::string(ad.format == HouseAdFormat::Rewarded ? "rewarded ad" : "interstitial") +
           " of " + ad.network + " (" + ad.unit + ")";
}
} // namespace

void NullAdPresenter::say(const std::string& text) const {
    if (log_ != nullptr) {
        log_->info("House ad: " + text);
    }
}

void NullAdPresenter::showBanner(const HouseBanner& banner) {
    // A banner shown again under the same key overwrites the earlier one.
    banners_[banner.key] = banner;
    say("banner of " + banner.network + " (" + banner.unit + ") at " +
        std::string(enumName(banner.anchor)));
}

void NullAdPresenter::hideBanner(const std::string& key) {
    auto it = banners_.find(key);
    if (it == banners_.end()) {
        return;
    }
    say("banner of " + it->second.network + " taken down");
    banners_.erase(it);
}

bool NullAdPresenter::showFullScreen(const HouseFullScreenAd& ad, HouseAdEvents events) {
    if (current_) {
        return false;
    }
    current_ = Showing{ad, std::move(events), 0.0};
    say(describe(ad) + " on screen");
    return true;
}

void NullAdPresenter::update(double unscaledDelta) {
    if (!current_) {
        return;
    }
    current_->elapsed += unscaledDelta;
    if (current_->elapsed >= current_->ad.seconds) {
        end(HouseAdEnd::Watched);
    }
}

void NullAdPresenter::click() {
    if (current_ && current_->events.clicked) {
        // Called through a copy, because the handler may close the ad and so destroy the stored
        // function while it is still running.
        auto clicked = current_->events.clicked;
        clicked();
    }
}

bool NullAdPresenter::close() {
    if (!current_) {
        return false;
    }
    // With 8 seconds to run, a rewarded ad closed at 5 ends as ClosedEarly; an interstitial of 3
    // seconds refuses to close at 2.
    const bool timeUp = current_->elapsed >= current_->ad.seconds;
    if (current_->ad.format == HouseAdFormat::Interstitial && !timeUp) {
        return false;
    }
    end(timeUp ? HouseAdEnd::Watched : HouseAdEnd::ClosedEarly);
    return true;
}

void NullAdPresenter::end(HouseAdEnd how) {
    // Off the screen before the news goes out: the handler may put up the next ad at once.
    Showing ended = std::move(*current_);
    current_.reset();
    say(describe(ended.ad) + (how == HouseAdEnd::Watched ? " watched" : " closed early"));
    if (ended.events.ended) {
        ended.events.ended(how);
    }
}

} // namespace ah
