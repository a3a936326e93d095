#pragma once

#include "tools/levelbake/Bake.h"

namespace levelbake {

// What the player reads the level by: each storey's floor zone and its flat plan for the
// minimap, the minimap's camera, and the level's canvas with its page goal.
class InterfaceAndMinimap {
public:
    explicit InterfaceAndMinimap(Bake& bake) : bake_(bake) {}

    // The storey's floor zone and its plan, seen only by the minimap's camera.
    void storey(const Storey& s);
    // The minimap's camera and the level's canvas.
    void place();

private:
    Json floorZone(const Storey& s) const;
    // The flat plan of a storey: floors dark, walls light, stairs between.
    Json schematic(const Storey& s) const;

    Bake& bake_;
};

} // namespace levelbake
