/*
 * Plays a list of timed steps against the ad controller. Starting sorts the steps and launches one
 * sequence, which waits for each step's time and then calls the named operation. Controller and
 * operation are looked up afresh at each step, so a missing one is logged and the remaining steps
 * still run.
 */
#include "game/ads/AdsDemoCaller.h"

#include "game/ads/ADSControl.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace game {

void AdsDemoCaller::describe(ah::TypeBuilder<AdsDemoCaller>& t) {
    t.field("steps", &AdsDemoCaller::steps);
}

void AdsDemoCaller::onStarted() {
    // A stable sort keeps steps with equal times in the order they were listed.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const Step& a, const Step& b) { return a.at < b.at; });
    startSequence(run());
}

ah::Sequence AdsDemoCaller::run() {
    const double start = time().gameTime();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Waits are measured from the common start, so lateness does not add up: with steps at 2
        // and 5 seconds, a first call at 2.1 leaves a wait of 2.9. A step already due is called
        // without waiting.
        const double wait = start + steps[i].at - time().gameTime();
        if (wait > 0.0) {
            co_await ah::waitSeconds(wait);
        }
        call(steps[i].call);
    }
}

void AdsDemoCaller::call(const std::string& operation) {
    ADSControl* ads = ADSControl::instance(engine());
    const ah::Operation* op =
        ads != nullptr && ads->type() != nullptr ? ads->type()->findOperation(operation) : nullptr;
    if (op == nullptr) {
        log().error("Ads demo: no ad controller operation " + operation + " to call");
        return;
    }
    log().info("Ads demo: " + operation);
    op->call(*ads);
}

} // namespace game
