#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

#include <string>
#include <vector>

namespace game {

// Drives the ad controller on a timer, as the menus and the level interface will, so the ad
// flow can be watched in the sandbox scene without pressing anything.
class AdsDemoCaller : public ah::Component {
public:
    struct Step {
        float at = 0.0f;  // seconds of game time after the caller starts
        std::string call; // an operation of the ad controller: ShowSimpleAd, ShowBanner, ...
        static void describe(ah::StructBuilder<Step>& b) {
            b.field("at", &Step::at).field("call", &Step::call);
        }
    };

    static void describe(ah::TypeBuilder<AdsDemoCaller>& t);

    std::vector<Step> steps;

protected:
    void onStarted() override;

private:
    ah::Sequence run();
    void call(const std::string& operation);
};

} // namespace game
