#pragma once

#include "tools/levelbake/Bake.h"

namespace levelbake {

// The ways between rooms and storeys: doors in their doorways (with the enemy's trigger, and
// a padlock on a locked one) and stair flights, each a run of steps under an unseen ramp.
class StairsAndDoors {
public:
    explicit StairsAndDoors(Bake& bake) : bake_(bake) {}

    // The door drawn at the cell: its head into the storey's group, the doorway among the
    // scene's objects. False (with the bake's error) when nothing holds it or it is blocked.
    bool door(const Storey& s, int x, int z, Json& group);
    // Every flight that climbs from this storey, into its group.
    bool stairs(const Storey& s, Json& group);

private:
    static bool spansX(const Storey& s, int x, int z);
    void flight(const Storey& s, int x, int z, int w, int d, char dir, Json& group);
    Json ramp(const Storey& s, int x, int z, int w, int d, char dir, int steps, float rise,
              float run) const;

    Bake& bake_;
};

} // namespace levelbake
