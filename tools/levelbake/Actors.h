#pragma once

#include "tools/levelbake/Bake.h"

#include <map>
#include <optional>
#include <string>

namespace levelbake {

// Who is in the building: the player at its start, the enemy at its own, and the enemy's
// patrol points in the order the plan gives them.
class Actors {
public:
    explicit Actors(Bake& bake) : bake_(bake) {}

    // The start or patrol point drawn at the cell; false (with the bake's error) when the
    // plan draws it twice.
    bool cell(const Storey& s, int x, int z);
    bool hasPlayerStart() const { return player_.has_value(); }
    // The player, the patrol points and the enemy, once every storey is read; false when the
    // patrol names a point no storey draws.
    bool place();

private:
    struct Spot {
        float x;
        float y;
        float z;
    };

    Bake& bake_;
    std::optional<Spot> player_;
    std::optional<Spot> enemy_;
    std::map<std::string, Json> patrolPoints_;
};

} // namespace levelbake
