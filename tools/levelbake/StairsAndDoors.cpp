#include "tools/levelbake/StairsAndDoors.h"

#include <cmath>
#include <set>
#include <string_view>
#include <utility>

namespace levelbake {

namespace {

constexpr float kDoorHeight = 2.1f;
constexpr float kStepRise = 0.2f;

} // namespace

// The doorway's axis: a door between walls to its west and east spans x.
bool StairsAndDoors::spansX(const Storey& s, int x, int z) {
    return isSolidSide(s.at(x - 1, z)) && isSolidSide(s.at(x + 1, z));
}

bool StairsAndDoors::door(const Storey& s, int x, int z, Json& group) {
    const char kind = s.at(x, z);
    const std::string id = Bake::cellId(s, x, z);
    const float y0 = bake_.baseY(s.number);
    const float fx = static_cast<float>(x);
    const float fz = static_cast<float>(z);
    const bool alongX = spansX(s, x, z);
    if (!alongX && !(isSolidSide(s.at(x, z - 1)) && isSolidSide(s.at(x, z + 1)))) {
        return bake_.fail(s, x, z, "a door needs walls on two opposite sides");
    }
    // A desk, cabinet, locker or bench in front of a door would shut it for good.
    for (int side : {-1, 1}) {
        const char front = alongX ? s.at(x, z + side) : s.at(x + side, z);
        if (std::string_view(".DOLPE0123456789ci*w^v<>").find(front) == std::string_view::npos) {
            return bake_.fail(s, x, z,
                              "the doorway is blocked by the '" + std::string(1, front) +
                                  "' in front of it");
        }
    }
    group["children"].push_back(box("DoorHead_" + id, fx, y0 + kDoorHeight, fz, 1,
                                    bake_.wallHeight() - kDoorHeight, 1, bake_.materials().wall));
    constexpr float kLeaf = 0.94f;
    constexpr float kThick = 0.06f;
    // The door turns about its hinge at the cell's west (or north) edge.
    const Json hinge = alongX ? vec(fx + 0.03f, y0, fz + 0.5f) : vec(fx + 0.5f, y0, fz + 0.03f);
    Json leafCollider =
        boxCollider(vec(kLeaf, kDoorHeight - 0.04f, kThick), vec(kLeaf / 2, kDoorHeight / 2, 0));
    // The navigation mesh runs through doorways; the game opens the doors.
    leafCollider["navigationStatic"] = false;
    Json doorObj = {{"template", "door"},
                    {"name", "Door"},
                    {"position", vec(0, 0, 0)},
                    {"components", Json::array({std::move(leafCollider),
                                                {{"type", "DoorContrScript"},
                                                 {"isOpen", kind == 'O'},
                                                 {"isUnlocked", kind != 'L'}}})}};
    if (kind == 'O') {
        // A door standing open needs a controller whose first pose is open.
        doorObj["components"].push_back({{"type", "Animator"}, {"controller", "door_open"}});
    }
    doorObj["children"] = Json::array();
    if (kind == 'L') {
        Json lock =
            object("Lock", vec(kLeaf - 0.12f, 1.18f, 0),
                   Json::array({boxCollider(vec(0.12f, 0.16f, kThick + 0.16f)),
                                {{"type", "Rigidbody"}, {"isKinematic", true}, {"mass", 0.6f}},
                                meshRenderer("Box", vec(0.12f, 0.16f, kThick + 0.16f),
                                             bake_.materials().brass, false),
                                {{"type", "LockControl"}}}));
        lock["tag"] = "Lock";
        lock["children"] =
            Json::array({object("Shackle", vec(0, 0.11f, 0),
                                Json::array({meshRenderer("Box", vec(0.08f, 0.07f, kThick + 0.2f),
                                                          bake_.materials().metal, false)}))});
        doorObj["children"].push_back(std::move(lock));
        ++bake_.locks;
    }
    // The enemy's trigger around the doorway opens the door as it comes and shuts it
    // behind it; the door itself is the trigger's child.
    Json way = object("Doorway_" + id, hinge,
                      Json::array({boxCollider(vec(1.0f, 2.0f, 2.6f), vec(0.5f, 1.0f, 0), true),
                                   {{"type", "EnemyOpenDoor"}}}));
    way["layer"] = "Ignore Raycast";
    way["rotation"] = vec(0, alongX ? 0.0f : -90.0f, 0);
    way["children"] = Json::array({std::move(doorObj)});
    bake_.objects().push_back(std::move(way));
    return true;
}

bool StairsAndDoors::stairs(const Storey& s, Json& group) {
    std::set<std::pair<int, int>> done;
    for (int z = 0; z < bake_.plan().depth; ++z) {
        for (int x = 0; x < bake_.plan().width; ++x) {
            const char c = s.at(x, z);
            // Stairwells and the top storey's stair cells belong to the flight below.
            if (!bake_.plan().flightAt(s.number, x, z) || done.count({x, z}) != 0) {
                continue;
            }
            auto sameFlight = [&](int fx, int fz) {
                return s.at(fx, fz) == c && bake_.plan().flightAt(s.number, fx, fz);
            };
            int w = 1;
            while (sameFlight(x + w, z)) {
                ++w;
            }
            int d = 1;
            while (sameFlight(x, z + d)) {
                ++d;
            }
            // The storey above draws the whole stairwell, so no floor is drawn over a hole.
            const Storey& above = bake_.plan().storey(s.number + 1);
            for (int dz = 0; dz < d; ++dz) {
                for (int dx = 0; dx < w; ++dx) {
                    done.insert({x + dx, z + dz});
                    if (above.at(x + dx, z + dz) != c) {
                        return bake_.fail(
                            s, x + dx, z + dz,
                            "the storey above must draw this flight's stairwell with '" +
                                std::string(1, c) + "'");
                    }
                }
            }
            flight(s, x, z, w, d, c, group);
        }
    }
    return true;
}

void StairsAndDoors::flight(const Storey& s, int x, int z, int w, int d, char dir, Json& group) {
    const float y0 = bake_.baseY(s.number);
    const int steps = static_cast<int>(std::round(bake_.plan().storeyHeight / kStepRise));
    const float rise = bake_.plan().storeyHeight / static_cast<float>(steps);
    const bool alongZ = dir == '^' || dir == 'v';
    const float run = static_cast<float>(alongZ ? d : w) / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        const float h = rise * static_cast<float>(i + 1);
        // Step i starts i runs from the low end of the flight.
        float sx = 0, sz = 0, px = 0, pz = 0;
        if (alongZ) {
            sx = static_cast<float>(w);
            sz = run;
            px = static_cast<float>(x);
            pz = dir == '^' ? static_cast<float>(z + d) - run * static_cast<float>(i + 1)
                            : static_cast<float>(z) + run * static_cast<float>(i);
        } else {
            sx = run;
            sz = static_cast<float>(d);
            pz = static_cast<float>(z);
            px = dir == '<' ? static_cast<float>(x + w) - run * static_cast<float>(i + 1)
                            : static_cast<float>(x) + run * static_cast<float>(i);
        }
        group["children"].push_back(box("Step_" + Bake::cellId(s, x, z) + "_" + std::to_string(i),
                                        px, y0 - Bake::kSlab, pz, sx, h + Bake::kSlab, sz,
                                        bake_.materials().stair));
    }
    group["children"].push_back(ramp(s, x, z, w, d, dir, steps, rise, run));
}

// An unseen slope laid on the nosings of a flight, from the floor one step before the
// flight to the top tread. Walkers go up it smoothly, and the navigation mesh, baked from
// it rather than from the steps, is one clean slope without a lip at either end: over bare
// steps the bake can leave a seam between two polygons too far apart in height, and the
// flight is then cut in two.
Json StairsAndDoors::ramp(const Storey& s, int x, int z, int w, int d, char dir, int steps,
                          float rise, float run) const {
    constexpr float kThick = 0.3f;
    // It starts a little under the floor, so that its edge is buried in the slab, and lies
    // a little over the nosings: a walker touching their edges would take them for walls.
    constexpr float kBuried = 0.05f;
    constexpr float kOverNosings = 0.03f;
    const float along = run * static_cast<float>(steps) + kBuried;
    const float up = rise * static_cast<float>(steps) + kBuried * rise / run;
    const float slope = std::atan2(up, along);
    const float length = std::hypot(along, up);
    // The middle of the box in the flight's own terms: distance from the low end, height.
    const float u = along / 2 - run - kBuried + kThick / 2 * std::sin(slope);
    const float v = bake_.baseY(s.number) + up / 2 - kBuried * rise / run + kOverNosings -
                    kThick / 2 * std::cos(slope);
    const float degrees = slope * 57.29578f;
    const float fx = static_cast<float>(x);
    const float fz = static_cast<float>(z);
    const float fw = static_cast<float>(w);
    const float fd = static_cast<float>(d);
    Json position;
    Json size;
    Json rotation;
    switch (dir) {
    case '^': // rises towards -z: turned about x
        position = vec(fx + fw / 2, v, fz + fd - u);
        size = vec(fw, kThick, length);
        rotation = vec(degrees, 0, 0);
        break;
    case 'v':
        position = vec(fx + fw / 2, v, fz + u);
        size = vec(fw, kThick, length);
        rotation = vec(-degrees, 0, 0);
        break;
    case '>': // rises towards +x: turned about z
        position = vec(fx + u, v, fz + fd / 2);
        size = vec(length, kThick, fd);
        rotation = vec(0, 0, degrees);
        break;
    default:
        position = vec(fx + fw - u, v, fz + fd / 2);
        size = vec(length, kThick, fd);
        rotation = vec(0, 0, -degrees);
    }
    Json r = object("Ramp_" + Bake::cellId(s, x, z), std::move(position),
                    Json::array({boxCollider(std::move(size))}));
    r["rotation"] = std::move(rotation);
    return r;
}

} // namespace levelbake
