/*
 * Keeps callbacks with a due time and a rising order number, and runs the due ones singly when it
 * is handed the current time.
 */
#include "platform/adsdk/AdEventQueue.h"

#include <algorithm>

namespace ah {

void AdEventQueue::post(double delaySeconds, const void* tag, std::function<void()> event) {
    // Delays count from the last deliverDue, not from the moment of the post; a negative one
    // becomes 0.
    events_.push_back({now_ + std::max(0.0, delaySeconds), nextOrder_++, tag, std::move(event)});
}

void AdEventQueue::drop(const void* tag) {
    std::erase_if(events_, [tag](const Event& e) { return e.tag == tag; });
}

void AdEventQueue::deliverDue(double now) {
    now_ = now;
    // What a running event posts gets a number from here up, so it waits for the next call and the
    // loop ends.
    const std::uint64_t postedBefore = nextOrder_;
    // One at a time: a delivered event may drop others of this batch.
    for (;;) {
        auto next = events_.end();
        for (auto it = events_.begin(); it != events_.end(); ++it) {
            if (it->order < postedBefore && it->due <= now_ + 1e-9 &&
                (next == events_.end() || it->due < next->due ||
                 (it->due == next->due && it->order < next->order))) {
                next = it;
            }
        }
        if (next == events_.end()) {
            return;
        }
        // Taken out before it runs, since the event may change the vector.
        std::function<void()> run = std::move(next->run);
        events_.erase(next);
        run();
    }
}

} // namespace ah
