#pragma once

#include "tools/levelbake/Bake.h"

namespace levelbake {

// The light of the building at night: the scene's ambient light and fog, and the ceiling
// lamps, some of which flicker.
class Lighting {
public:
    explicit Lighting(Bake& bake) : bake_(bake) {}

    // The scene's ambient light and fog, the first object of the scene.
    void scene();
    // The ceiling lamp drawn at the cell.
    void lamp(const Storey& s, int x, int z);

private:
    Bake& bake_;
};

} // namespace levelbake
