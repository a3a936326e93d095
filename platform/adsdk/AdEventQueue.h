#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace ah {

// The desktop networks' events, waiting for their moment (unscaled time). The ad system drains
// it once per frame on the main thread, so a network never calls back from inside the call
// that caused the event, and never from another thread.
class AdEventQueue {
public:
    // `tag` groups events that go together (one listener, one ad) so they can be dropped.
    void post(double delaySeconds, const void* tag, std::function<void()> event);
    void drop(const void* tag);
    // Runs, in order of their moment, the due events that were posted before this call; an
    // event may post or drop others.
    void deliverDue(double now);
    double now() const { return now_; }
    std::size_t size() const { return events_.size(); }

private:
    struct Event {
        double due;
        std::uint64_t order;
        const void* tag;
        std::function<void()> run;
    };
    std::vector<Event> events_;
    double now_ = 0.0;
    std::uint64_t nextOrder_ = 0;
};

} // namespace ah
