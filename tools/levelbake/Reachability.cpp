#include "tools/levelbake/Reachability.h"

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace levelbake {

namespace {

struct Cell {
    int storey = 1;
    int x = 0;
    int z = 0;
};

struct Step {
    int dx = 0;
    int dz = 0;
    bool operator==(const Step&) const = default;
    Step reversed() const { return {-dx, -dz}; }
};

constexpr std::array<Step, 4> kSteps = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

// One cell towards the top of a flight.
Step upOf(char stair) {
    switch (stair) {
    case '^':
        return {0, -1};
    case 'v':
        return {0, 1};
    case '<':
        return {-1, 0};
    default:
        return {1, 0};
    }
}

// Cells one stands on: chairs and bottles are carried away, lamps hang overhead and boards on
// the wall, so their cells stay free. Desks, cabinets and lockers block theirs.
bool isFloor(char c) {
    return std::string_view(".DOPE0123456789ci*w").find(c) != std::string_view::npos;
}

bool isDesk(char c) {
    return c == 'p' || c == 'k' || c == 'f';
}

// Every cell that can be walked to from a start, as a breadth-first search over
// (storey, x, z). Flights are entered and left only at their two ends: the low end on their
// own storey, the high end on the storey above.
class Walk {
public:
    Walk(const FloorPlan& plan, bool locksOpen, Cell start)
        : plan_(plan), locksOpen_(locksOpen),
          reached_(plan.storeys.size() * static_cast<std::size_t>(plan.width * plan.depth)) {
        std::deque<Cell> queue{start};
        reached_[index(start)] = true;
        while (!queue.empty()) {
            const Cell c = queue.front();
            queue.pop_front();
            for (const Step step : kSteps) {
                for (const Cell next : {sameStorey(c, step), otherStorey(c, step)}) {
                    if (next.storey != 0 && !reached_[index(next)]) {
                        reached_[index(next)] = true;
                        queue.push_back(next);
                    }
                }
            }
        }
    }

    bool reached(Cell c) const { return inside(c) && reached_[index(c)]; }

    // Pages, the key and food lie on desks: reached from a free cell beside the desk.
    bool reachedBeside(Cell desk) const {
        for (const Step step : kSteps) {
            const Cell next{desk.storey, desk.x + step.dx, desk.z + step.dz};
            if (isFreeCell(plan_, next) && reached(next)) {
                return true;
            }
        }
        return false;
    }

    // Plain floor beside a desk: not a doorway, not a stair.
    static bool isFreeCell(const FloorPlan& plan, Cell c) {
        const char ch = plan.storey(c.storey).at(c.x, c.z);
        return isFloor(ch) && ch != 'D' && ch != 'O';
    }

private:
    bool inside(Cell c) const {
        return c.storey >= 1 && c.storey <= static_cast<int>(plan_.storeys.size()) && c.x >= 0 &&
               c.x < plan_.width && c.z >= 0 && c.z < plan_.depth;
    }

    std::size_t index(Cell c) const {
        return static_cast<std::size_t>(((c.storey - 1) * plan_.depth + c.z) * plan_.width + c.x);
    }

    char at(Cell c) const { return plan_.storey(c.storey).at(c.x, c.z); }
    bool isFlight(Cell c) const { return plan_.flightAt(c.storey, c.x, c.z); }

    bool walkable(Cell c) const {
        if (!inside(c)) {
            return false;
        }
        const char ch = at(c);
        if (isStairCell(ch)) {
            return isFlight(c); // a stairwell is a hole in the floor
        }
        return isFloor(ch) || (ch == 'L' && locksOpen_);
    }

    // The neighbour on the same storey, or storey 0 when the step is not allowed.
    Cell sameStorey(Cell c, Step step) const {
        const Cell next{c.storey, c.x + step.dx, c.z + step.dz};
        if (!walkable(next)) {
            return {0, 0, 0};
        }
        const bool fromFlight = isFlight(c);
        const bool ontoFlight = isFlight(next);
        if (fromFlight && ontoFlight) {
            return at(c) == at(next) ? next : Cell{0, 0, 0};
        }
        if (fromFlight) {
            return step == upOf(at(c)).reversed() ? next : Cell{0, 0, 0}; // off the low end
        }
        if (ontoFlight) {
            return step == upOf(at(next)) ? next : Cell{0, 0, 0}; // onto the low end
        }
        return next;
    }

    // Off the top of a flight onto the storey above, or from there back onto the flight.
    Cell otherStorey(Cell c, Step step) const {
        if (isFlight(c) && step == upOf(at(c))) {
            const Cell ahead{c.storey, c.x + step.dx, c.z + step.dz};
            const Cell above{c.storey + 1, ahead.x, ahead.z};
            const bool topRow = !(isFlight(ahead) && at(ahead) == at(c));
            return topRow && walkable(above) && !isFlight(above) ? above : Cell{0, 0, 0};
        }
        const Cell below{c.storey - 1, c.x + step.dx, c.z + step.dz};
        if (!isFlight(c) && c.storey >= 2 && isFlight(below) &&
            step == upOf(at(below)).reversed()) {
            return below;
        }
        return {0, 0, 0};
    }

    const FloorPlan& plan_;
    bool locksOpen_;
    std::vector<bool> reached_;
};

} // namespace

bool checkReachability(const FloorPlan& plan, std::string& error) {
    auto fail = [&](Cell c, const std::string& what) {
        error = "storey " + std::to_string(c.storey) + ", cell (" + std::to_string(c.x) + ", " +
                std::to_string(c.z) + "): " + what;
        return false;
    };
    std::optional<Cell> player;
    std::optional<Cell> enemy;
    std::optional<Cell> key;
    std::vector<Cell> pages;
    std::map<std::string, Cell> patrolPoints;
    bool locks = false;
    for (const Storey& s : plan.storeys) {
        for (int z = 0; z < plan.depth; ++z) {
            for (int x = 0; x < plan.width; ++x) {
                const Cell c{s.number, x, z};
                const char ch = s.at(x, z);
                if (isDesk(ch)) {
                    bool free = false;
                    for (const Step step : kSteps) {
                        free = free || Walk::isFreeCell(plan, {c.storey, x + step.dx, z + step.dz});
                    }
                    if (!free) {
                        const char* what = ch == 'p' ? "a page" : ch == 'k' ? "the key" : "food";
                        return fail(c, std::string(what) + " has no free cell beside it");
                    }
                }
                player = ch == 'P' ? c : player;
                enemy = ch == 'E' ? c : enemy;
                key = ch == 'k' ? c : key;
                locks = locks || ch == 'L';
                if (ch == 'p') {
                    pages.push_back(c);
                }
                if (ch >= '0' && ch <= '9') {
                    patrolPoints[std::string(1, ch)] = c;
                }
            }
        }
    }
    if (!player) {
        error = "the plan has no player start 'P'";
        return false;
    }
    // Once the key is in hand every padlock opens.
    const Walk playerWalk(plan, true, *player);
    if (locks && key) {
        if (!playerWalk.reachedBeside(*key)) {
            return fail(*key, "the key cannot be reached from the player start");
        }
        if (!Walk(plan, false, *player).reachedBeside(*key)) {
            return fail(*key, "the key lies behind a locked door");
        }
    }
    for (const Cell& page : pages) {
        if (!playerWalk.reachedBeside(page)) {
            return fail(page, "the page cannot be reached from the player start");
        }
    }
    if (plan.patrol.empty()) {
        return true;
    }
    if (!enemy) {
        error = "the plan lists a patrol but has no enemy start 'E'";
        return false;
    }
    const Walk enemyWalk(plan, true, *enemy);
    for (const std::string& label : plan.patrol) {
        auto it = patrolPoints.find(label);
        if (it != patrolPoints.end() && !enemyWalk.reached(it->second)) {
            return fail(it->second,
                        "patrol point " + label + " cannot be reached by the enemy from its start");
        }
    }
    return true;
}

} // namespace levelbake
