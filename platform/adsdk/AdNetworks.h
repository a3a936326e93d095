#pragma once

#include "platform/adsdk/AdEventQueue.h"
#include "platform/adsdk/AdPresenter.h"
#include "platform/adsdk/Admob.h"
#include "platform/adsdk/BuildSettings.h"
#include "platform/adsdk/ZorvoAds.h"
#include "platform/engine/EngineSystem.h"

#include <memory>

namespace ah {

class Time;

// The two ad networks the game talks to, and the build's ad settings. Nothing above this
// knows whether the desktop networks or test doubles are behind it. The desktop networks'
// events are delivered here, in the frame, on the main thread.
class AdNetworks : public EngineSystem {
public:
    // The desktop networks, showing house ads through `presenter` and filling as the
    // settings say.
    AdNetworks(const Time& time, BuildSettings settings, std::unique_ptr<AdPresenter> presenter);
    // Other backends, such as the scripted doubles of the tests.
    AdNetworks(const Time& time, BuildSettings settings, std::unique_ptr<ZorvoAds> zorvo,
               std::unique_ptr<AdmobSdk> admob);
    ~AdNetworks() override;
    AdNetworks(const AdNetworks&) = delete;
    AdNetworks& operator=(const AdNetworks&) = delete;

    const BuildSettings& settings() const { return settings_; }
    ZorvoAds& zorvo() { return *zorvo_; }
    AdmobSdk& admob() { return *admob_; }
    // Null with backends that draw nothing.
    AdPresenter* presenter() { return presenter_.get(); }

    void onFrame(float dt) override;

private:
    const Time& time_;
    BuildSettings settings_;
    // Declared before the networks, which hold on to both.
    std::unique_ptr<AdPresenter> presenter_;
    AdEventQueue events_;
    std::unique_ptr<ZorvoAds> zorvo_;
    std::unique_ptr<AdmobSdk> admob_;
};

} // namespace ah
