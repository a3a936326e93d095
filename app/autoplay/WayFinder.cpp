/*
 * Finds walks that avoid doorways the player cannot open at the moment. findPath() takes the
 * mesh's direct path unless it crosses a barred doorway; then it runs a shortest-path search with
 * the unbarred doorways as nodes and openWay() paths as edges. The edges between doorways are kept
 * by between() and worked out again when the set of barred doorways changes. The length queries
 * are built on these paths and give infinity where there is no way.
 */
#include "app/autoplay/WayFinder.h"

#include "app/autoplay/Walks.h"
#include "game/player/FirstPersonController.h"
#include "platform/navigation/NavigationSystem.h"

#include <algorithm>
#include <limits>

namespace app {

namespace {

constexpr float kNoWay = std::numeric_limits<float>::infinity();

} // namespace

WayFinder::WayFinder(const ah::NavigationSystem& navigation, const std::vector<Doorway>& doorways,
                     const game::FirstPersonController& player)
    : navigation_(navigation), doorways_(doorways), player_(player) {}

// Asked afresh each time, so picking up the key or opening a lock counts from the next query on.
bool WayFinder::barred(std::size_t doorway) const {
    return !player_.hasKey && doorways_[doorway].locked();
}

// Empty both when the mesh does not get there and when a barred doorway lies on the path.
std::vector<ah::Vec3> WayFinder::openWay(ah::Vec3 from, ah::Vec3 to) const {
    std::vector<ah::Vec3> path = findPathBeside(navigation_, from, to);
    if (!reaches(path, to)) {
        return {};
    }
    for (const DoorCrossing& c : crossingsOf(path, doorways_)) {
        if (barred(c.doorway)) {
            return {};
        }
    }
    return path;
}

const std::vector<std::vector<ah::Vec3>>& WayFinder::between() const {
    std::vector<bool> barredNow(doorways_.size());
    for (std::size_t d = 0; d < doorways_.size(); ++d) {
        barredNow[d] = barred(d);
    }
    // Compares the whole barred state, not just the key, so a single lock opening also renews the
    // legs.
    if (barredNow == barredWhenKnown_) {
        return between_;
    }
    barredWhenKnown_ = barredNow;
    const std::size_t n = doorways_.size();
    between_.assign(n * n, {});
    for (std::size_t a = 0; a < n; ++a) {
        for (std::size_t b = a + 1; b < n && !barredNow[a]; ++b) {
            if (!barredNow[b]) {
                // Row a, column b of a flat n by n table. One search serves both directions, the
                // way back being the same points reversed; pairs with a barred end and the
                // diagonal stay empty.
                between_[a * n + b] = openWay(doorways_[a].centre, doorways_[b].centre);
                between_[b * n + a].assign(between_[a * n + b].rbegin(),
                                           between_[a * n + b].rend());
            }
        }
    }
    return between_;
}

std::vector<ah::Vec3> WayFinder::findPath(ah::Vec3 from, ah::Vec3 to) const {
    std::vector<ah::Vec3> direct = findPathBeside(navigation_, from, to);
    const std::vector<DoorCrossing> crossings = crossingsOf(direct, doorways_);
    if (std::none_of(crossings.begin(), crossings.end(),
                     [&](const DoorCrossing& c) { return barred(c.doorway); })) {
        // This path may stop short of the destination, so callers must test it with reaches().
        return direct;
    }
    // The shortest walk from doorway to doorway, from here to there.
    const std::size_t n = doorways_.size();
    const std::vector<std::vector<ah::Vec3>>& legs = between();
    std::vector<std::vector<ah::Vec3>> firstLeg(n);
    std::vector<float> length(n, kNoWay);
    std::vector<int> cameFrom(n, -1);
    for (std::size_t d = 0; d < n; ++d) {
        if (!barred(d)) {
            firstLeg[d] = openWay(from, doorways_[d].centre);
            length[d] = firstLeg[d].empty() ? kNoWay : pathLength(firstLeg[d]);
        }
    }
    std::vector<bool> done(n, false);
    // Each round settles the nearest open doorway, whose length can no longer improve. If A is 4
    // away, B is 10 and the leg from A to B is 3, A settles first and B drops to 7, coming from A.
    // The loop ends when the doorways left are all out of reach.
    for (;;) {
        std::size_t at = n;
        for (std::size_t d = 0; d < n; ++d) {
            if (!done[d] && length[d] < kNoWay && (at == n || length[d] < length[at])) {
                at = d;
            }
        }
        if (at == n) {
            break;
        }
        done[at] = true;
        for (std::size_t d = 0; d < n; ++d) {
            const std::vector<ah::Vec3>& leg = legs[at * n + d];
            if (!done[d] && !leg.empty() && length[at] + pathLength(leg) < length[d]) {
                length[d] = length[at] + pathLength(leg);
                cameFrom[d] = static_cast<int>(at);
            }
        }
    }
    float best = kNoWay;
    std::size_t last = n;
    std::vector<ah::Vec3> lastLeg;
    // The nearest doorway need not be the best one to leave by, so the last leg is weighed from
    // every doorway reached.
    for (std::size_t d = 0; d < n; ++d) {
        if (length[d] == kNoWay) {
            continue;
        }
        std::vector<ah::Vec3> leg = openWay(doorways_[d].centre, to);
        if (!leg.empty() && length[d] + pathLength(leg) < best) {
            best = length[d] + pathLength(leg);
            last = d;
            lastLeg = std::move(leg);
        }
    }
    if (last == n) {
        return {};
    }
    // Back from the last doorway to the first, then the legs in walking order.
    std::vector<std::vector<ah::Vec3>> pieces{lastLeg};
    std::size_t at = last;
    // Stops with `at` on the doorway reached straight from the start, whose first leg closes the
    // list.
    for (; cameFrom[at] >= 0; at = static_cast<std::size_t>(cameFrom[at])) {
        pieces.push_back(legs[static_cast<std::size_t>(cameFrom[at]) * n + at]);
    }
    pieces.push_back(firstLeg[at]);
    std::vector<ah::Vec3> way;
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        // Every piece after the first starts at the doorway where the one before ended, so its
        // first point is skipped. Pieces are never empty here, since empty legs were refused
        // above.
        way.insert(way.end(), piece->begin() + (way.empty() ? 0 : 1), piece->end());
    }
    return way;
}

float WayFinder::walkLength(ah::Vec3 from, ah::Vec3 to) const {
    const std::vector<ah::Vec3> path = findPath(from, to);
    return reaches(path, to) ? pathLength(path) : kNoWay;
}

float WayFinder::straightLength(ah::Vec3 from, ah::Vec3 to) const {
    const std::vector<ah::Vec3> path = openWay(from, to);
    return path.empty() ? kNoWay : pathLength(path);
}

// The second call, to the free function, ignores locks. With the key in hand nothing is barred,
// both lengths come from the same path, and the answer is false.
bool WayFinder::needsKey(ah::Vec3 from, ah::Vec3 to) const {
    return walkLength(from, to) == kNoWay && app::walkLength(navigation_, from, to) < kNoWay;
}

} // namespace app
