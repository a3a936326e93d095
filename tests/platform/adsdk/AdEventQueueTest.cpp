/*
 * Checks a queue of timed callbacks: each event is posted with a moment and a tag, and deliverDue
 * runs those whose moment has come. The tests fix the delivery order, the fate of events posted
 * during a delivery, and removal by tag.
 */
#include "platform/adsdk/AdEventQueue.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ah::test {
namespace {

TEST(AdEventQueues, DeliverDueEventsInOrderOfTheirMoment) {
    AdEventQueue queue;
    std::vector<std::string> seen;
    queue.post(2.0, nullptr, [&] { seen.push_back("late"); });
    queue.post(1.0, nullptr, [&] { seen.push_back("early"); });
    queue.post(1.0, nullptr, [&] { seen.push_back("early, posted second"); });
    queue.deliverDue(0.5);
    EXPECT_TRUE(seen.empty());
    queue.deliverDue(1.5);
    EXPECT_EQ(seen, (std::vector<std::string>{"early", "early, posted second"}));
    queue.deliverDue(2.0);
    EXPECT_EQ(seen.back(), "late");
    EXPECT_EQ(queue.size(), 0u);
}

TEST(AdEventQueues, HoldEventsPostedDuringDeliveryForTheNextRound) {
    AdEventQueue queue;
    int rounds = 0;
    // Posts itself again at a moment that is already due, so a delivery that ran until the queue
    // was empty would never return.
    std::function<void()> again = [&] {
        ++rounds;
        queue.post(0.0, nullptr, again);
    };
    queue.post(0.0, nullptr, again);
    queue.deliverDue(0.0);
    EXPECT_EQ(rounds, 1);
    queue.deliverDue(0.0);
    EXPECT_EQ(rounds, 2);
}

TEST(AdEventQueues, DropAllEventsOfATagAlsoFromInsideADelivery) {
    AdEventQueue queue;
    int a = 0;
    int b = 0;
    // Both tags hold 0, so only their addresses tell them apart.
    const int tagA = 0;
    const int tagB = 0;
    // Posted first, so at equal moments it runs before the two tagA events it drops.
    queue.post(0.0, &tagB, [&] {
        ++b;
        queue.drop(&tagA);
    });
    queue.post(0.0, &tagA, [&] { ++a; });
    queue.post(0.0, &tagA, [&] { ++a; });
    queue.deliverDue(1.0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

} // namespace
} // namespace ah::test
