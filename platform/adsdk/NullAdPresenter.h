#pragma once

#include "platform/adsdk/AdPresenter.h"

#include <map>
#include <optional>
#include <string>

namespace ah {

class Log;

// Shows nothing: it keeps track of what would be on screen, says so in the log if given one,
// and ends each full-screen ad on its own once its time has run out. Tests and the bot may
// also click and close.
class NullAdPresenter : public AdPresenter {
public:
    explicit NullAdPresenter(Log* log = nullptr) : log_(log) {}

    void showBanner(const HouseBanner& banner) override;
    void hideBanner(const std::string& key) override;
    bool showFullScreen(const HouseFullScreenAd& ad, HouseAdEvents events) override;
    bool fullScreenShowing() const override { return current_.has_value(); }
    void update(double unscaledDelta) override;

    const std::map<std::string, HouseBanner>& banners() const { return banners_; }
    const HouseFullScreenAd* fullScreen() const { return current_ ? &current_->ad : nullptr; }
    void click();
    // The close button: false (nothing happens) while an interstitial does not offer it yet.
    bool close();

private:
    struct Showing {
        HouseFullScreenAd ad;
        HouseAdEvents events;
        double elapsed = 0.0;
    };
    void end(HouseAdEnd how);
    void say(const std::string& text) const;

    Log* log_;
    std::map<std::string, HouseBanner> banners_;
    std::optional<Showing> current_;
};

} // namespace ah
