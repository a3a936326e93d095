#pragma once

#include "tools/levelbake/Bake.h"

#include <string>

namespace levelbake {

// What stands in the rooms: desks with the pages, the key and food on them, chairs and
// bottles to throw, cabinets and shelves, benches, lockers to hide in and chalkboards.
class Props {
public:
    explicit Props(Bake& bake) : bake_(bake) {}

    // The prop drawn at the cell, if any: chalkboards into the storey's group, the rest among
    // the scene's objects. False (with the bake's error) when it cannot stand there.
    bool cell(const Storey& s, int x, int z, Json& group);
    // Cabinets standing the same way side by side are one unit: one object, one collider.
    bool cabinets(const Storey& s, Json& group);

private:
    // How a cabinet stands: its back to a wall, in a row of open shelves (a library's stacks)
    // or inside a block of them (a boiler, a double stack).
    enum class Stand { WallNorth, WallEast, WallSouth, WallWest, RowX, RowZ, Block, Alone };

    Json desk(const std::string& name, float cx, float y0, float cz, int x, int z,
              int cells = 1) const;
    void deskRun(const Storey& s, int x, int z, const std::string& id, float cx, float y0,
                 float cz);
    static Json deskReach(Json center);
    Json page(const std::string& id, float cx, float y, float cz) const;
    Json key(float cx, float y, float cz) const;
    Json food(const std::string& id, float cx, float y, float cz) const;
    Json chair(const std::string& id, float cx, float y0, float cz, int x, int z) const;
    Json bottle(const std::string& id, float cx, float y0, float cz) const;
    bool wallSide(const Storey& s, int x, int z, int& dx, int& dz) const;
    static float yawAwayFrom(int dx, int dz);
    Stand standOf(const Storey& s, int x, int z) const;
    Json bench(const std::string& id, float cx, float y0, float cz, const Storey& s, int x,
               int z) const;
    bool locker(const Storey& s, int x, int z, const std::string& id);
    bool chalkboard(const Storey& s, int x, int z, const std::string& id, Json& group);

    Bake& bake_;
};

} // namespace levelbake
