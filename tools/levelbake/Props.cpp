/*
 * Turns the furniture letters of a storey into scene objects. cell handles one letter at a time,
 * while cabinets runs after all cells of the storey, because its units span several of them. Most
 * props are appended to the bake's object list; cabinets and chalkboards go into the storey's
 * group. The page count and the key flag are kept on the bake and checked once all storeys are
 * built. A prop that needs a wall and has none stops the build with an error naming its cell.
 */
#include "tools/levelbake/Props.h"

#include <set>
#include <utility>

namespace levelbake {

namespace {

// Height of the desk's upper face over the floor, used both to build desks and to lay things on
// them.
constexpr float kDeskTop = 0.76f;

} // namespace

// Returns false only when the cell cannot be built. Letters that mean nothing here pass as true,
// so walls and empty floor need no case of their own.
bool Props::cell(const Storey& s, int x, int z, Json& group) {
    const float y0 = bake_.baseY(s.number);
    const float cx = static_cast<float>(x) + 0.5f;
    const float cz = static_cast<float>(z) + 0.5f;
    const std::string id = Bake::cellId(s, x, z);
    Json& objects = bake_.objects();
    switch (s.at(x, z)) {
    case 'p':
        objects.push_back(desk("Desk_" + id, cx, y0, cz, x, z));
        objects.push_back(page(id, cx, y0 + kDeskTop, cz));
        // Compared with the plan's pagesRequired after the last storey.
        ++bake_.pages;
        return true;
    case 'k':
        // The flag belongs to the bake, so a second key is refused even on another storey.
        if (bake_.keyPlaced) {
            return bake_.fail(s, x, z, "a second key");
        }
        bake_.keyPlaced = true;
        objects.push_back(desk("Desk_" + id, cx, y0, cz, x, z));
        objects.push_back(key(cx, y0 + kDeskTop, cz));
        return true;
    case 'f':
        objects.push_back(desk("Desk_" + id, cx, y0, cz, x, z));
        objects.push_back(food(id, cx, y0 + kDeskTop, cz));
        return true;
    case 't':
        // Called for each 't', but only the first cell of every stretch of up to four adds a desk.
        deskRun(s, x, z, id, cx, y0, cz);
        return true;
    case 'c':
        objects.push_back(chair(id, cx, y0, cz, x, z));
        return true;
    case 'i':
        objects.push_back(bottle(id, cx, y0, cz));
        return true;
    case 'n':
        objects.push_back(bench(id, cx, y0, cz, s, x, z));
        return true;
    case 'b':
        return locker(s, x, z, id);
    case 'w':
        return chalkboard(s, x, z, id, group);
    default:
        return true; // cabinets ('h') are laid in units once the storey's cells are read
    }
}

// A desk `cells` long, from the cell at cx to the east. Only a lone desk stands askew: a
// long one turned would reach into the next cell.
Json Props::desk(const std::string& name, float cx, float y0, float cz, int x, int z,
                 int cells) const {
    // A desk ends 0.05 short of its cells at both sides: 0.9 for one cell, 3.9 for four. mid moves
    // the centre from the first cell to the middle of the run, so cells 2 to 5 put it at 2.5 + 1.5
    // = 4.
    const float length = static_cast<float>(cells) - 0.1f;
    const float mid = static_cast<float>(cells - 1) / 2;
    // The collider is one solid block up to the desk's top. What is seen is a slab 0.04 thick and
    // an upright panel below it, set 0.2 off the middle.
    Json d =
        object(name, vec(cx + mid, y0, cz),
               Json::array({boxCollider(vec(length, kDeskTop, 0.6f), vec(0, kDeskTop / 2, 0)),
                            meshRenderer("Box", vec(length, 0.04f, 0.6f), bake_.materials().wood,
                                         true, vec(0, kDeskTop - 0.02f, 0)),
                            meshRenderer("Box", vec(length - 0.04f, kDeskTop - 0.04f, 0.16f),
                                         bake_.materials().darkWood, true,
                                         vec(0, (kDeskTop - 0.04f) / 2, 0.2f))}));
    d["rotation"] = vec(0, cells == 1 ? 6.0f * Bake::jitter(x, z, 1) : 0.0f, 0);
    return d;
}

// Plain desks side by side east to west are built as one long desk of up to four cells:
// one object with one collider instead of one for each cell.
void Props::deskRun(const Storey& s, int x, int z, const std::string& id, float cx, float y0,
                    float cz) {
    constexpr int kLongest = 4;
    // The run is measured from its western end each time, so every cell reaches the same division
    // without any record of desks already built. This needs at to answer with something other than
    // 't' beyond the plan's edge.
    int start = x;
    while (s.at(start - 1, z) == 't') {
        --start;
    }
    // For six desks from x = 2, the cells at 2 and 6 have offsets 0 and 4 and begin desks of four
    // and two cells; the others return here.
    if ((x - start) % kLongest != 0) {
        return; // part of a desk begun to the west
    }
    int cells = 1;
    while (cells < kLongest && s.at(x + cells, z) == 't') {
        ++cells;
    }
    bake_.objects().push_back(desk("Desk_" + id, cx, y0, cz, x, z, cells));
}

// Pages, the key and food lie on desks that the player cannot walk into, so their trigger
// reaches past the desk's edges: standing beside the desk, on any side, takes them. The
// rays of the player and the enemy pass through it.
Json Props::deskReach(Json center) {
    // Reaches 0.8 from the centre to each side. The desk under it is 0.9 by 0.6, so the trigger
    // extends 0.35 past its ends and 0.5 past its long sides.
    constexpr float kReach = 1.6f;
    return boxCollider(vec(kReach, 0.6f, kReach), std::move(center), true);
}

Json Props::page(const std::string& id, float cx, float y, float cz) const {
    Json p = object(
        "Page_" + id, vec(cx, y + 0.01f, cz),
        Json::array({deskReach(vec(0, 0.2f, 0)), meshRenderer("Box", vec(0.21f, 0.005f, 0.297f),
                                                              bake_.materials().paper, false)}));
    p["tag"] = "Take";
    p["layer"] = "Ignore Raycast";
    // Cutting off the half of cx and cz gives back the cell's own numbers, 3.5 becoming 3, so the
    // turn depends on the cell.
    p["rotation"] = vec(0, 25.0f * Bake::jitter(static_cast<int>(cx), static_cast<int>(cz), 4), 0);
    return p;
}

Json Props::key(float cx, float y, float cz) const {
    Json k = object(
        "Key", vec(cx, y + 0.02f, cz),
        Json::array({deskReach(vec(0, 0.2f, 0)), meshRenderer("Box", vec(0.14f, 0.02f, 0.04f),
                                                              bake_.materials().brass, false)}));
    k["layer"] = "Ignore Raycast";
    // The round head is a child placed 0.08 to the side, so it moves and turns with the key.
    k["children"] =
        Json::array({object("Bow", vec(-0.08f, 0, 0),
                            Json::array({meshRenderer("Cylinder", vec(0.06f, 0.02f, 0.06f),
                                                      bake_.materials().brass, false)}))});
    return k;
}

Json Props::food(const std::string& id, float cx, float y, float cz) const {
    // The apple lies 0.2 east of the desk's middle and its trigger is moved back by the same
    // amount, so the reach stays centred on the desk. Its centre is 0.05 up and its radius 0.045,
    // which keeps it just clear of the top.
    Json f = object("Apple_" + id, vec(cx + 0.2f, y + 0.05f, cz),
                    Json::array({deskReach(vec(-0.2f, 0.15f, 0)),
                                 meshRenderer("Sphere", vec(0.09f, 0.09f, 0.09f),
                                              bake_.materials().apple, false)}));
    f["tag"] = "Food";
    f["layer"] = "Ignore Raycast";
    return f;
}

Json Props::chair(const std::string& id, float cx, float y0, float cz, int x, int z) const {
    // The origin is half the collider's height above the floor, so the chair starts out standing
    // on it instead of falling or being pushed out. All parts below are placed from that middle.
    Json c = object("Chair_" + id, vec(cx, y0 + 0.45f, cz),
                    Json::array({boxCollider(vec(0.44f, 0.9f, 0.44f)),
                                 {{"type", "Rigidbody"}, {"mass", 3.0f}}}));
    c["tag"] = "Pick";
    c["layer"] = "Items";
    c["rotation"] = vec(0, 180.0f * Bake::jitter(x, z, 2), 0);
    c["components"].push_back(
        meshRenderer("Box", vec(0.42f, 0.04f, 0.42f), bake_.materials().wood, false, vec(0, 0, 0)));
    c["components"].push_back(meshRenderer("Box", vec(0.42f, 0.4f, 0.03f), bake_.materials().wood,
                                           false, vec(0, 0.24f, 0.19f)));
    // Four legs, one for each pair of signs. They run from 0.45 below the origin, the floor, to
    // 0.01 below it, inside the seat.
    for (float lx : {-0.18f, 0.18f}) {
        for (float lz : {-0.18f, 0.18f}) {
            c["components"].push_back(meshRenderer("Box", vec(0.03f, 0.44f, 0.03f),
                                                   bake_.materials().metal, false,
                                                   vec(lx, -0.23f, lz)));
        }
    }
    return c;
}

Json Props::bottle(const std::string& id, float cx, float y0, float cz) const {
    // As with the chair, the origin is at half height, 0.14 for a bottle of 0.28.
    Json b = object("Bottle_" + id, vec(cx, y0 + 0.14f, cz),
                    Json::array({boxCollider(vec(0.08f, 0.28f, 0.08f)),
                                 {{"type", "Rigidbody"}, {"mass", 0.5f}},
                                 meshRenderer("Cylinder", vec(0.08f, 0.28f, 0.08f),
                                              bake_.materials().bottle, false)}));
    b["tag"] = "Pick";
    b["layer"] = "Items";
    return b;
}

// The direction from the cell to its neighbouring wall, or none.
bool Props::wallSide(const Storey& s, int x, int z, int& dx, int& dz) const {
    // Tried in the order north, east, south, west, and the first wall wins: in a north-east corner
    // the prop stands against the north wall. Without a wall dx and dz keep the caller's values.
    const int dirs[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (const auto& d : dirs) {
        if (isWall(s.at(x + d[0], z + d[1]))) {
            dx = d[0];
            dz = d[1];
            return true;
        }
    }
    return false;
}

float Props::yawAwayFrom(int dx, int dz) {
    // Faces the opposite way of the wall: forward is -z at yaw 0, yaw turns to the left.
    if (dz == -1) {
        return 180.0f; // wall to the north: face south
    }
    if (dz == 1) {
        return 0.0f;
    }
    if (dx == 1) {
        return 90.0f; // wall to the east: face west
    }
    // Left for a wall to the west. Callers come here only after wallSide has found a wall, so no
    // direction at all is not a case.
    return -90.0f;
}

// Sorts a cabinet cell by its surroundings. A wall counts before neighbouring cabinets, so a row
// along a wall is a wall unit and not free shelves. Away from walls, neighbours along one axis
// make a row, and neighbours along both make part of a block.
Props::Stand Props::standOf(const Storey& s, int x, int z) const {
    int dx = 0, dz = 0;
    if (wallSide(s, x, z, dx, dz)) {
        return dz == -1  ? Stand::WallNorth
               : dx == 1 ? Stand::WallEast
               : dz == 1 ? Stand::WallSouth
                         : Stand::WallWest;
    }
    const bool alongX = s.at(x - 1, z) == 'h' || s.at(x + 1, z) == 'h';
    const bool alongZ = s.at(x, z - 1) == 'h' || s.at(x, z + 1) == 'h';
    return alongX && alongZ ? Stand::Block
           : alongX         ? Stand::RowX
           : alongZ         ? Stand::RowZ
                            : Stand::Alone;
}

// Goes over the storey in reading order and joins cells of the same stand into units. Block cells
// are only marked on the way and are merged into rectangles at the end, when all of them are
// known.
bool Props::cabinets(const Storey& s, Json& group) {
    const float y0 = bake_.baseY(s.number);
    std::vector<bool> block(static_cast<std::size_t>(bake_.plan().width * bake_.plan().depth));
    // Cells already covered by a unit. A unit grows east or south, into cells the loop has yet to
    // reach, and each would otherwise start another one.
    std::set<std::pair<int, int>> done;
    // Named after the unit's first cell, which belongs to no other unit. The object stands on the
    // floor, and its box is raised by half of its height of 2.
    auto add = [&](int x, int z, float cx, float cz, float sx, float sz) {
        const Json size = vec(sx, 2.0f, sz);
        group["children"].push_back(object(
            "Cabinet_" + Bake::cellId(s, x, z), vec(cx, y0, cz),
            Json::array(
                {boxCollider(size, vec(0, 1.0f, 0)),
                 meshRenderer("Box", size, bake_.materials().darkWood, true, vec(0, 1.0f, 0))})));
    };
    for (int z = 0; z < bake_.plan().depth; ++z) {
        for (int x = 0; x < bake_.plan().width; ++x) {
            if (s.at(x, z) != 'h' || done.count({x, z}) != 0) {
                continue;
            }
            const Stand stand = standOf(s, x, z);
            if (stand == Stand::Alone) {
                return bake_.fail(s, x, z,
                                  "a cabinet stands against a wall or in a row of shelves");
            }
            if (stand == Stand::Block) {
                block[static_cast<std::size_t>(z * bake_.plan().width + x)] = true;
                continue;
            }
            const bool alongX =
                stand == Stand::WallNorth || stand == Stand::WallSouth || stand == Stand::RowX;
            int n = 0;
            // A change of stand ends the unit, so cells against a wall do not join a free row that
            // continues from them. The first cell always matches itself, so n is at least 1.
            while (s.at(x + (alongX ? n : 0), z + (alongX ? 0 : n)) == 'h' &&
                   standOf(s, x + (alongX ? n : 0), z + (alongX ? 0 : n)) == stand) {
                done.insert({x + (alongX ? n : 0), z + (alongX ? 0 : n)});
                ++n;
            }
            // Slightly short of its cells, so units that meet end to end do not share a face:
            // three cells give 2.95.
            const float length = static_cast<float>(n) - 0.05f;
            const float depth = stand == Stand::RowX || stand == Stand::RowZ ? 0.6f : 0.45f;
            // Against a wall the unit stands back in its cells, touching the wall.
            const float back = stand == Stand::WallNorth || stand == Stand::WallWest   ? -0.25f
                               : stand == Stand::WallSouth || stand == Stand::WallEast ? 0.25f
                                                                                       : 0.0f;
            const float fx = static_cast<float>(x);
            const float fz = static_cast<float>(z);
            if (alongX) {
                // For three cells from x = 2, z = 3 with the wall to the north, the centre is 3.5
                // by 3.25 and the size 2.95 by 0.45. The unit then runs from z = 3.025 to 3.475,
                // in the half of the cells next to the wall.
                add(x, z, fx + static_cast<float>(n) / 2, fz + 0.5f + back, length, depth);
            } else {
                // Units along z swap the two sizes instead of being turned, so cabinets need no
                // rotation.
                add(x, z, fx + 0.5f + back, fz + static_cast<float>(n) / 2, depth, length);
            }
        }
    }
    // Blocks fill their cells completely, without the gap left between units.
    for (const CellRect& r : mergeCells(bake_.plan().width, bake_.plan().depth, block)) {
        add(r.x, r.z, static_cast<float>(r.x) + static_cast<float>(r.width) / 2,
            static_cast<float>(r.z) + static_cast<float>(r.depth) / 2, static_cast<float>(r.width),
            static_cast<float>(r.depth));
    }
    return true;
}

// A low bench of the changing rooms and halls, along its row of benches or else east-west.
Json Props::bench(const std::string& id, float cx, float y0, float cz, const Storey& s, int x,
                  int z) const {
    constexpr float kSeat = 0.45f;
    // A bench with neighbours on both axes follows the north-south row. Each cell has its own
    // bench, 0.99 long, so a row looks nearly unbroken.
    const bool alongZ = s.at(x, z - 1) == 'n' || s.at(x, z + 1) == 'n';
    Json b = object(
        "Bench_" + id, vec(cx, y0, cz),
        Json::array({boxCollider(vec(0.99f, kSeat, 0.4f), vec(0, kSeat / 2, 0)),
                     meshRenderer("Box", vec(0.99f, 0.06f, 0.4f), bake_.materials().wood, true,
                                  vec(0, kSeat - 0.03f, 0)),
                     meshRenderer("Box", vec(0.9f, kSeat - 0.06f, 0.05f), bake_.materials().metal,
                                  true, vec(0, (kSeat - 0.06f) / 2, 0))}));
    b["rotation"] = vec(0, alongZ ? 90.0f : 0.0f, 0);
    return b;
}

bool Props::locker(const Storey& s, int x, int z, const std::string& id) {
    int dx = 0, dz = 0;
    // Checked before anything is built, since the wall gives the locker its facing.
    if (!wallSide(s, x, z, dx, dz)) {
        return bake_.fail(s, x, z, "a locker stands against a wall");
    }
    const float y0 = bake_.baseY(s.number);
    // The hiding place's object is its trigger volume in front of the locker; its first
    // child is the view from inside, its second the locker itself.
    Json h =
        object("Locker_" + id, vec(static_cast<float>(x) + 0.5f, y0, static_cast<float>(z) + 0.5f),
               Json::array({boxCollider(vec(1.2f, 2.0f, 1.6f), vec(0, 1.0f, -0.3f), true),
                            {{"type", "HidingCam"}}}));
    h["tag"] = "Bed";
    h["layer"] = "Ignore Raycast";
    h["rotation"] = vec(0, yawAwayFrom(dx, dz), 0);
    // The view sits inside the body, at the height of the vents, and starts inactive so that it
    // does not compete with the player's camera.
    Json view = object("HideView", vec(0, 1.55f, 0.22f),
                       Json::array({{{"type", "Camera"}, {"depth", 5}, {"fieldOfView", 58.0f}}}));
    view["active"] = false;
    // Local -z points into the room. The body is moved 0.22 the other way, towards the wall, and
    // fills -0.03 to 0.47.
    Json body = object(
        "Body", vec(0, 1.0f, 0.22f),
        Json::array({boxCollider(vec(0.8f, 2.0f, 0.5f)),
                     meshRenderer("Box", vec(0.8f, 2.0f, 0.5f), bake_.materials().locker, true)}));
    // Centred on the body's front face, so half of its thickness stands out and stays visible.
    Json slits = object("Vents", vec(0, 1.55f, -0.03f),
                        Json::array({meshRenderer("Box", vec(0.5f, 0.18f, 0.01f),
                                                  material("", vec(0.02f, 0.02f, 0.02f)), true)}));
    // The vents come last so that the view and the body keep their places as first and second
    // child.
    h["children"] = Json::array({std::move(view), std::move(body), std::move(slits)});
    bake_.objects().push_back(std::move(h));
    return true;
}

// A blackboard on the wall beside the cell, facing into the room.
bool Props::chalkboard(const Storey& s, int x, int z, const std::string& id, Json& group) {
    int dx = 0, dz = 0;
    if (!wallSide(s, x, z, dx, dz)) {
        return bake_.fail(s, x, z, "a chalkboard hangs on a wall");
    }
    const float y0 = bake_.baseY(s.number);
    // The board's middle is moved 0.47 towards the wall; being 0.04 thick, it ends 0.01 short of
    // the cell's edge. One 'w' stands for the whole board, which is 2.6 wide and reaches 0.8 past
    // its cell on both sides.
    Json b = object(
        "Chalkboard_" + id,
        vec(static_cast<float>(x) + 0.5f + 0.47f * static_cast<float>(dx), y0 + 1.5f,
            static_cast<float>(z) + 0.5f + 0.47f * static_cast<float>(dz)),
        Json::array({meshRenderer("Box", vec(2.6f, 1.1f, 0.04f), bake_.materials().board, true),
                     meshRenderer("Box", vec(2.7f, 0.05f, 0.1f), bake_.materials().wood, true,
                                  vec(0, -0.57f, 0.02f))}));
    b["rotation"] = vec(0, yawAwayFrom(dx, dz), 0);
    group["children"].push_back(std::move(b));
    return true;
}

} // namespace levelbake
