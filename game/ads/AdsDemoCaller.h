#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

#include <string>
#include <vector>

namespace game {

struct AdsDemoStep {
    float at = 0.0f;  // seconds of game time after the caller starts
    std::string call; // an operation of the ad controller: ShowSimpleAd, ShowBanner, ...
    static void describe(ah::StructBuilder<AdsDemoStep>& b) {
        b.field("at", &AdsDemoStep::at).field("call", &AdsDemoStep::call);
    }
};

// Drives the ad controller on a timer, as the menus and the level interface will, so the ad
// flow can be watched in the sandbox scene without pressing anything.
class AdsDemoCaller : public ah::Component {
public:
    static void describe(ah::TypeBuilder<AdsDemoCaller>& t);

    std::vector<AdsDemoStep> steps;

protected:
    void onStarted() override;

private:
    ah::Sequence run();
    void call(const std::string& operation);
};

} // namespace game
