/*
 * Finds the cheapest order of stops by dynamic programming over bit sets, in which bit i stands
 * for stop i. run() seeds the walks of a single stop, grows each reached set by one more stop
 * through extend(), and bestWalk() picks the shortest finished walk and traces it back. Both
 * tables are indexed by the set and then by its last stop; infinity marks a pair that no permitted
 * walk reaches.
 */
#include "app/autoplay/RoutePlan.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

namespace app {

namespace {

constexpr float kNoWay = std::numeric_limits<float>::infinity();

// Every order of visits is a walk over a set of stops ending at one of them; the shortest
// walk to each (set, last stop) is kept, with the stop it came from.
class RouteSearch {
public:
    // fromStart and between must cover the first n_ stops, as they are indexed without a check.
    explicit RouteSearch(const RouteProblem& p)
        : p_(p), n_(std::min(static_cast<int>(p.stops.size()), kMaxRouteStops)),
          length_(std::size_t{1} << n_, std::vector<float>(static_cast<std::size_t>(n_), kNoWay)),
          cameFrom_(std::size_t{1} << n_, std::vector<int>(static_cast<std::size_t>(n_), -1)) {
        for (int i = 0; i < n_; ++i) {
            if (p_.stops[static_cast<std::size_t>(i)].isKey) {
                keyBits_ |= bit(i);
            }
        }
    }

    std::vector<int> run() {
        for (int i = 0; i < n_; ++i) {
            if (allowed(0, i)) {
                length_[bit(i)][static_cast<std::size_t>(i)] =
                    p_.fromStart[static_cast<std::size_t>(i)];
            }
        }
        // Sets only grow, so walking them in increasing order sees each before its successors.
        for (std::uint32_t set = 1; set < (1u << n_); ++set) {
            // A set with enough pages is a finished walk, and going on would not shorten it. This
            // also means no reached set holds more pages than needed, so bestWalk() can ask for
            // the exact number.
            if (pages(set) >= p_.pagesNeeded) {
                continue;
            }
            for (int last = 0; last < n_; ++last) {
                const float here = length_[set][static_cast<std::size_t>(last)];
                if (here == kNoWay) {
                    continue;
                }
                for (int next = 0; next < n_; ++next) {
                    if ((set & bit(next)) != 0 || !allowed(set, next)) {
                        continue;
                    }
                    extend(set, last, next, here);
                }
            }
        }
        return bestWalk();
    }

private:
    static std::uint32_t bit(int i) { return 1u << i; }
    const RouteStop& stop(int i) const { return p_.stops[static_cast<std::size_t>(i)]; }

    // With the key as stop 0, the set 0b101 counts one page, stop 2.
    int pages(std::uint32_t set) const { return std::popcount(set & ~keyBits_); }

    bool allowed(std::uint32_t set, int next) const {
        return !stop(next).needsKey || p_.haveKey || (set & keyBits_) != 0;
    }

    void extend(std::uint32_t set, int last, int next, float here) {
        const float step =
            p_.between[static_cast<std::size_t>(last)][static_cast<std::size_t>(next)];
        const std::uint32_t grown = set | bit(next);
        float& there = length_[grown][static_cast<std::size_t>(next)];
        // An infinite step fails this test too, so a stop with no way to it stays unreached.
        if (here + step < there) {
            there = here + step;
            cameFrom_[grown][static_cast<std::size_t>(next)] = last;
        }
    }

    std::vector<int> bestWalk() const {
        float best = kNoWay;
        std::uint32_t bestSet = 0;
        int bestLast = -1;
        for (std::uint32_t set = 1; set < (1u << n_); ++set) {
            if (pages(set) != p_.pagesNeeded) {
                continue;
            }
            for (int last = 0; last < n_; ++last) {
                if (length_[set][static_cast<std::size_t>(last)] < best) {
                    best = length_[set][static_cast<std::size_t>(last)];
                    bestSet = set;
                    bestLast = last;
                }
            }
        }
        std::vector<int> order;
        // Dropping the last stop gives the set its walk came from. With key 0 and locked page 1,
        // set 0b11 ends at 1, which came from 0; set 0b01 ends at 0, which came from -1. That
        // collects 1, 0, reversed below to 0, 1. With no walk found, bestLast is -1 and the order
        // stays empty.
        for (int at = bestLast; at >= 0;) {
            order.push_back(at);
            const int from = cameFrom_[bestSet][static_cast<std::size_t>(at)];
            bestSet &= ~bit(at);
            at = from;
        }
        std::reverse(order.begin(), order.end());
        return order;
    }

    const RouteProblem& p_;
    // Must stay declared ahead of the two tables: members are initialised in declaration order,
    // and n_ sizes both.
    int n_;
    std::uint32_t keyBits_ = 0;
    std::vector<std::vector<float>> length_;
    std::vector<std::vector<int>> cameFrom_;
};

} // namespace

std::vector<int> planRoute(const RouteProblem& problem) {
    // Without this, a set holding just the key would match zero pages and send the bot to fetch
    // it.
    if (problem.pagesNeeded <= 0) {
        return {};
    }
    return RouteSearch(problem).run();
}

} // namespace app
