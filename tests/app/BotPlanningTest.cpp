/*
 * Checks the two calculations behind the bot's moves: which stops to visit in what order, and how
 * a thrown item flies towards a target. The route tests build small problems on a number line,
 * where the shortest order can be worked out by hand, and compare the indices planRoute returns.
 * The throw tests step a shot through time with followLob and compare the moment and place of
 * closest approach with the exact solution, within about one time step.
 */
#include "app/autoplay/RoutePlan.h"
#include "app/autoplay/ThrowAim.h"

#include <gtest/gtest.h>
#include <limits>

namespace app {
namespace {

// An infinite walk marks a stop that cannot be reached; added to any route it keeps the total
// infinite.
constexpr float kNoWay = std::numeric_limits<float>::infinity();

// Stops on a line: a stop's place is its x; walks are the distances between places.
RouteProblem onALine(const std::vector<float>& places, const std::vector<RouteStop>& stops,
                     int pagesNeeded, bool haveKey = false) {
    RouteProblem p;
    p.stops = stops;
    p.pagesNeeded = pagesNeeded;
    p.haveKey = haveKey;
    // The start is at 0, so the walk from it is the absolute place. Places 5 and -2 give 5 and 2
    // from the start and 7 between them.
    for (float a : places) {
        p.fromStart.push_back(std::abs(a));
        std::vector<float> row;
        for (float b : places) {
            row.push_back(std::abs(a - b));
        }
        p.between.push_back(row);
    }
    return p;
}

struct RouteCase {
    const char* what;
    RouteProblem problem;
    // Indices into the problem's stops in visiting order; empty when there is no route.
    std::vector<int> order;
};

class RoutePlanCases : public ::testing::TestWithParam<int> {};

std::vector<RouteCase> routeCases() {
    const RouteStop page{};
    const RouteStop locked{false, true};
    const RouteStop key{true, false};
    // Worked totals: in the first case -2, 5, 9 costs 2 + 7 + 4 = 13, against 20 for 5, 9, -2. In
    // the second, 4 then 6 costs 6, while -3 then 4 costs 10. With the key at 6, going 6, 2, -3
    // costs 15 and beats -3, 6, 2 at 16.
    return {
        {"the nearer pages, nearest first",
         onALine({5, -2, 9, 30}, {page, page, page, page}, 3),
         {1, 0, 2}},
        {"out and back costs more than one way on",
         onALine({-3, 4, 6}, {page, page, page}, 2),
         {1, 2}},
        {"the key before the page behind its padlock",
         onALine({2, 6, -3}, {locked, key, page}, 2),
         {1, 0, 2}},
        {"a padlocked page is left when others do",
         onALine({1, 20, 3, 5}, {locked, key, page, page}, 2),
         {2, 3}},
        {"with the key in hand a padlock costs nothing",
         onALine({1, 3}, {locked, page}, 2, true),
         {0, 1}},
        {"too few pages: no route", onALine({1, 2}, {page, page}, 3), {}},
        {"nothing left to take: no route", onALine({1}, {page}, 0), {}},
    };
}

TEST(RoutePlan, VisitsWhatIsNeededInTheShortestOrder) {
    for (const RouteCase& c : routeCases()) {
        EXPECT_EQ(planRoute(c.problem), c.order) << c.what;
    }
}

TEST(RoutePlan, LeavesOutAPageThereIsNoWayTo) {
    RouteProblem p = onALine({1, 2, 3}, {{}, {}, {}}, 2);
    p.fromStart[0] = kNoWay;
    // Only the walks into stop 0 are cut, which is enough to keep it out of a route. Stops 1 and 2
    // still supply the two pages, at a cost of 2 + 1.
    for (auto& row : p.between) {
        row[0] = kNoWay;
    }
    EXPECT_EQ(planRoute(p), (std::vector<int>{1, 2}));
}

TEST(ThrowAim, TheGaugeScalesTheImpulseAndLiftsIt) {
    const ah::Vec3 v = throwVelocity({0.0f, 0.0f, -1.0f}, 0.5f);
    EXPECT_FLOAT_EQ(v.x, 0.0f);
    EXPECT_FLOAT_EQ(v.y, 2.5f);
    EXPECT_FLOAT_EQ(v.z, -5.0f);
}

TEST(ThrowAim, ALobComesClosestWhereItPassesTheTarget) {
    struct Case {
        const char* what;
        ah::Vec3 target;
        ah::Vec3 targetVelocity;
        float seconds;
        float closest;
        float targetZ;
    };
    // Without gravity, thrown at 10 m/s along z from 1 m up.
    const Case cases[] = {
        {"passing a standing target a metre to the side", {1, 1, 5}, {0, 0, 0}, 0.5f, 1.0f, 5.0f},
        {"meeting a target that comes towards it", {0, 1, 12}, {0, 0, -2}, 1.0f, 0.0f, 10.0f},
        {"catching up with one that walks away", {0, 1, 2}, {0, 0, 6}, 0.5f, 0.0f, 5.0f},
    };
    for (const Case& c : cases) {
        LobShot shot;
        shot.launch = {0.0f, 1.0f, 0.0f};
        shot.velocity = {0.0f, 0.0f, 10.0f};
        shot.target = c.target;
        shot.targetVelocity = c.targetVelocity;
        shot.gravity = 0.0f;
        const Lob lob = followLob(shot, 2.0f, 0.01f);
        // The flight is sampled every 0.01 s, in which the shot moves 0.1 m. The tolerances are
        // just over one such step in time and in distance.
        EXPECT_NEAR(lob.seconds, c.seconds, 0.011f) << c.what;
        EXPECT_NEAR(lob.closest, c.closest, 0.11f) << c.what;
        EXPECT_NEAR(lob.target.z, c.targetZ, 0.11f) << c.what;
        EXPECT_NEAR(lob.speed, 10.0f, 1e-3f) << c.what;
    }
}

TEST(ThrowAim, AFlightEndsOnTheFloorShortOfAFarTarget) {
    // Dropped from the target's height, the item is 1.1 m under it after sqrt(1.1 / 4.905) s.
    LobShot shot;
    shot.launch = {0.0f, 1.0f, 0.0f};
    shot.velocity = {0.0f, 0.0f, 10.0f};
    shot.target = {0.0f, 1.0f, 50.0f};
    const Lob lob = followLob(shot, 2.0f, 0.01f);
    EXPECT_NEAR(lob.seconds, 0.474f, 0.011f);
    // One point per 0.01 s step makes 0.474 s about 48 points. Falling adds roughly 4.6 m/s
    // downwards to the 10 m/s forwards, so the final speed is above 10.
    EXPECT_NEAR(static_cast<float>(lob.flight.size()), 48.0f, 1.5f);
    EXPECT_GT(lob.speed, 10.0f);
}

} // namespace
} // namespace app
