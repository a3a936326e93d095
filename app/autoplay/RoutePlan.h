#pragma once

#include <vector>

namespace app {

// One place the bot must go to: a page, or the key.
struct RouteStop {
    bool isKey = false;
    // A page behind a locked door: the key must be fetched first.
    bool needsKey = false;
};

// Walking lengths between the stops and from where the bot stands; infinity where there is
// no way.
struct RouteProblem {
    std::vector<RouteStop> stops;
    std::vector<float> fromStart;
    std::vector<std::vector<float>> between;
    int pagesNeeded = 0;
    bool haveKey = false;
};

// The stops to visit, in order: as many pages as are needed, and the key before any page
// behind a lock, over the shortest walk. Empty when the pages cannot be had. Only the first
// kMaxRouteStops stops are weighed (the search grows as two to their number).
inline constexpr int kMaxRouteStops = 14;
std::vector<int> planRoute(const RouteProblem& problem);

} // namespace app
