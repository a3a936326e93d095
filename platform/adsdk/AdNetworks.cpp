/*
 * Owns the two ad networks and drives them once per frame. The presenter advances first and the
 * event queue is drained after it, both on unscaled time.
 */
#include "platform/adsdk/AdNetworks.h"

#include "platform/adsdk/DesktopAdmob.h"
#include "platform/adsdk/DesktopZorvoAds.h"
#include "platform/engine/Time.h"

namespace ah {

AdNetworks::AdNetworks(const Time& time, BuildSettings settings,
                       std::unique_ptr<AdPresenter> presenter)
    : time_(time), settings_(std::move(settings)), presenter_(std::move(presenter)) {
    zorvo_ =
        std::make_unique<DesktopZorvoAds>(events_, *presenter_, settings_.zorvoFill,
                                          std::vector<std::string>{settings_.zorvoRewardPlacement});
    admob_ = std::make_unique<DesktopAdmob>(events_, *presenter_, settings_.admobFill);
}

// No presenter is set here, so onFrame skips that step and only drains the queue.
AdNetworks::AdNetworks(const Time& time, BuildSettings settings, std::unique_ptr<ZorvoAds> zorvo,
                       std::unique_ptr<AdmobSdk> admob)
    : time_(time), settings_(std::move(settings)), zorvo_(std::move(zorvo)),
      admob_(std::move(admob)) {}

AdNetworks::~AdNetworks() = default;

void AdNetworks::onFrame(float) {
    // Ads run on unscaled time: a paused game still sees its ad through.
    if (presenter_) {
        // Must come before deliverDue: when an ad ends in this update, the event posted for it
        // with no delay still goes out this frame.
        presenter_->update(time_.unscaledDeltaTime());
    }
    events_.deliverDue(time_.unscaledTime());
}

} // namespace ah
