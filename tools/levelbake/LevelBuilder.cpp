#include "tools/levelbake/LevelBuilder.h"

#include "tools/levelbake/Actors.h"
#include "tools/levelbake/Bake.h"
#include "tools/levelbake/InterfaceAndMinimap.h"
#include "tools/levelbake/Lighting.h"
#include "tools/levelbake/Props.h"
#include "tools/levelbake/Reachability.h"
#include "tools/levelbake/StairsAndDoors.h"
#include "tools/levelbake/WallsAndFloors.h"

#include <cmath>

namespace levelbake {

namespace {

// The rooms of the bake, each one concern of the building. A storey is built shell first,
// then what its cells hold in reading order, then the units that span cells.
struct Rooms {
    explicit Rooms(Bake& bake)
        : lighting(bake), shell(bake), ways(bake), props(bake), actors(bake), map(bake) {}

    Lighting lighting;
    WallsAndFloors shell;
    StairsAndDoors ways;
    Props props;
    Actors actors;
    InterfaceAndMinimap map;
};

bool cell(Rooms& rooms, const Storey& s, int x, int z, Json& group) {
    const char c = s.at(x, z);
    if (isDoor(c)) {
        return rooms.ways.door(s, x, z, group);
    }
    if (c == 'P' || c == 'E' || (c >= '0' && c <= '9')) {
        return rooms.actors.cell(s, x, z);
    }
    if (c == '*') {
        rooms.lighting.lamp(s, x, z);
        return true;
    }
    return rooms.props.cell(s, x, z, group);
}

bool storey(Bake& bake, Rooms& rooms, const Storey& s) {
    Json group = object("Storey" + std::to_string(s.number), vec(0, 0, 0));
    group["children"] = Json::array();
    rooms.shell.storey(s, group);
    for (int z = 0; z < bake.plan().depth; ++z) {
        for (int x = 0; x < bake.plan().width; ++x) {
            if (!cell(rooms, s, x, z, group)) {
                return false;
            }
        }
    }
    if (!rooms.props.cabinets(s, group) || !rooms.ways.stairs(s, group)) {
        return false;
    }
    bake.objects().push_back(std::move(group));
    rooms.map.storey(s);
    return true;
}

// What every plan needs before its actors take their places.
bool winnable(Bake& bake, const Rooms& rooms) {
    if (!rooms.actors.hasPlayerStart()) {
        return bake.fail("the plan has no player start 'P'");
    }
    if (bake.pages < bake.plan().pagesRequired) {
        return bake.fail("the plan holds " + std::to_string(bake.pages) + " pages but needs " +
                         std::to_string(bake.plan().pagesRequired));
    }
    if (bake.locks > 0 && !bake.keyPlaced) {
        return bake.fail("the plan has locked doors but no key 'k'");
    }
    return true;
}

// Floats written as doubles spell out their rounding error (0.800000011920929); to a tenth of
// a millimetre they are a third of the file, and the scene is read faster at every load.
void roundNumbers(Json& value) {
    if (value.is_number_float()) {
        value = std::round(value.get<double>() * 1e4) / 1e4;
    } else if (value.is_structured()) {
        for (Json& child : value) {
            roundNumbers(child);
        }
    }
}

} // namespace

bool buildLevelScene(const FloorPlan& plan, Json& scene, std::string& error) {
    Bake bake(plan, error);
    Rooms rooms(bake);
    rooms.lighting.scene();
    for (const Storey& s : plan.storeys) {
        if (!storey(bake, rooms, s)) {
            return false;
        }
    }
    if (!winnable(bake, rooms) || !rooms.actors.place()) {
        return false;
    }
    rooms.map.place();
    if (!checkReachability(plan, error)) {
        return false;
    }
    scene = {{"objects", std::move(bake.objects())}};
    roundNumbers(scene);
    return true;
}

} // namespace levelbake
