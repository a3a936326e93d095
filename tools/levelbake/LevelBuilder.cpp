#include "tools/levelbake/LevelBuilder.h"

#include "tools/levelbake/Reachability.h"

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace levelbake {

using Json = nlohmann::json;

namespace {

constexpr float kSlab = 0.2f;      // floor/ceiling slab thickness
constexpr float kDoorHeight = 2.1f;
constexpr float kSillTop = 0.9f;
constexpr float kWindowTop = 2.2f;
constexpr float kDeskTop = 0.76f;
constexpr float kStepRise = 0.2f;
constexpr float kDadoTop = 1.2f;
constexpr float kFloorSkin = 0.04f;

bool isWall(char c) { return c == '#' || c == '='; }
bool isDoor(char c) { return c == 'D' || c == 'O' || c == 'L'; }
bool isSolidSide(char c) { return isWall(c) || isDoor(c); }

Json vec(float x, float y, float z) { return Json::array({x, y, z}); }

// A deterministic jitter so props do not stand in perfect rows.
float jitter(int x, int z, int salt) {
    // Unsigned, so the products wrap instead of overflowing (same bits as before).
    unsigned h = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(z) * 19349663u ^
                 static_cast<unsigned>(salt) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h % 1000u) / 999.0f * 2.0f - 1.0f;
}

// --- Vocabulary: how the baked scene names engine and game components. -------------------

Json material(const std::string& texture, Json color, float tiling = 1.0f, float specular = 0.1f) {
    Json m = {{"color", std::move(color)}, {"specular", specular}};
    if (!texture.empty()) {
        m["texture"] = texture;
        m["tiling"] = Json::array({tiling, tiling});
    }
    return m;
}

Json glowing(Json m, Json emission, float strength = 1.0f) {
    m["emission"] = std::move(emission);
    m["emissionStrength"] = strength;
    return m;
}

Json seeThrough(Json m, float opacity) {
    m["opacity"] = opacity;
    return m;
}

Json meshRenderer(const std::string& shape, Json size, Json mat, bool isStatic, Json center = nullptr) {
    Json r = {{"type", "MeshRenderer"}, {"shape", shape}, {"size", std::move(size)}, {"material", std::move(mat)}};
    if (isStatic) {
        r["isStatic"] = true;
    }
    if (!center.is_null()) {
        r["center"] = std::move(center);
    }
    return r;
}

Json boxCollider(Json size, Json center = nullptr, bool trigger = false) {
    Json c = {{"type", "BoxCollider"}, {"size", std::move(size)}};
    if (!center.is_null()) {
        c["center"] = std::move(center);
    }
    if (trigger) {
        c["isTrigger"] = true;
    }
    return c;
}

Json object(const std::string& name, Json position, Json components = Json::array()) {
    return {{"name", name}, {"position", std::move(position)}, {"components", std::move(components)}};
}

// -----------------------------------------------------------------------------------------

struct Materials {
    Json wall = material("plaster", vec(0.78f, 0.8f, 0.72f), 0.45f);
    Json dado = material("plaster", vec(0.36f, 0.45f, 0.4f), 0.5f, 0.25f);
    Json floor = material("linoleum", vec(0.8f, 0.78f, 0.72f), 1.4f, 0.3f);
    Json ceiling = material("ceiling", vec(0.75f, 0.75f, 0.72f), 0.8f);
    Json stair = material("concrete", vec(0.62f, 0.6f, 0.56f), 1.0f, 0.2f);
    Json wood = material("wood", vec(0.8f, 0.7f, 0.6f), 0.9f, 0.15f);
    Json darkWood = material("wood", vec(0.45f, 0.34f, 0.26f), 0.9f, 0.15f);
    Json metal = material("metal", vec(0.45f, 0.47f, 0.5f), 1.0f, 0.5f);
    Json locker = material("metal", vec(0.3f, 0.4f, 0.42f), 1.0f, 0.45f);
    Json board = material("chalkboard", vec(0.9f, 0.95f, 0.9f), 0.31f);
    Json glass = glowing(seeThrough(material("", vec(0.05f, 0.07f, 0.1f), 1.0f, 1.0f), 0.7f),
                         vec(0.12f, 0.16f, 0.26f), 0.5f);
    Json paper = glowing(material("paper", vec(0.95f, 0.93f, 0.86f)), vec(0.9f, 0.85f, 0.7f), 0.12f);
    Json brass = glowing(material("metal", vec(0.85f, 0.66f, 0.3f), 1.0f, 0.8f), vec(0.5f, 0.36f, 0.1f), 0.15f);
    Json apple = material("", vec(0.7f, 0.08f, 0.06f), 1.0f, 0.4f);
    Json bottle = seeThrough(material("", vec(0.2f, 0.45f, 0.25f), 1.0f, 0.9f), 0.8f);
    Json lampShade = glowing(material("", vec(1.0f, 0.9f, 0.75f)), vec(1.0f, 0.82f, 0.55f), 2.0f);
    Json mapFloor = glowing(material("", vec(0.0f, 0.0f, 0.0f)), vec(0.16f, 0.18f, 0.2f));
    Json mapWall = glowing(material("", vec(0.0f, 0.0f, 0.0f)), vec(0.75f, 0.78f, 0.8f));
    Json mapStairs = glowing(material("", vec(0.0f, 0.0f, 0.0f)), vec(0.35f, 0.38f, 0.45f));
};

// The minimap draws a flat plan of each storey, seen only by its camera.
constexpr float kMapHeight = 2.6f;

class Builder {
public:
    Builder(const FloorPlan& plan, std::string& error) : plan_(plan), error_(error) {}

    bool build(Json& scene) {
        Json objects = Json::array();
        objects.push_back(world());
        for (const Storey& s : plan_.storeys) {
            if (!storey(s, objects)) {
                return false;
            }
        }
        if (!actors(objects)) {
            return false;
        }
        scene = {{"objects", std::move(objects)}};
        return true;
    }

private:
    float baseY(int storey) const { return static_cast<float>(storey - 1) * plan_.storeyHeight; }
    float wallHeight() const { return plan_.storeyHeight - kSlab; }

    bool fail(const Storey& s, int x, int z, const std::string& what) {
        error_ = "storey " + std::to_string(s.number) + ", cell (" + std::to_string(x) + ", " +
                 std::to_string(z) + "): " + what;
        return false;
    }

    Json world() const {
        return object("World", vec(0, 0, 0),
                      Json::array({{{"type", "SceneLighting"},
                                    {"ambientColor", vec(0.05f, 0.055f, 0.075f)},
                                    {"fogColor", vec(0.012f, 0.014f, 0.02f)},
                                    {"fogStart", 2.0f},
                                    {"fogEnd", 18.0f},
                                    {"exposure", 1.25f}}}));
    }

    // The cell above a stair flight is its stairwell, so it has no slab. A stairwell is no
    // flight itself, so the storey above it keeps its floor.
    bool stairwellAbove(int storey, int x, int z) const {
        return plan_.flightAt(storey - 1, x, z);
    }

    void addBox(Json& group, const std::string& name, float x0, float y0, float z0, float sx,
                float sy, float sz, const Json& mat) {
        Json o = object(name, vec(x0 + sx / 2, y0 + sy / 2, z0 + sz / 2),
                        Json::array({boxCollider(vec(sx, sy, sz)),
                                     meshRenderer("Box", vec(sx, sy, sz), mat, true)}));
        group["children"].push_back(std::move(o));
    }

    // One coat of a box stacked on the same cells: a wall's dado and plaster, a slab's floor
    // and underside, a window's sill and lintel.
    struct Band {
        float y0;
        float height;
        const Json& material;
    };

    // The cells `pick` chooses, merged into rectangles; each rectangle is one object with a
    // mesh per band and one collider per run of touching bands. Fewer objects and colliders
    // than a box per band keep the frame cheap in the big levels.
    void mergedBoxes(Json& group, const std::string& prefix, const std::function<bool(int, int)>& pick,
                     const std::vector<Band>& bands, bool inNavigation = true) {
        std::vector<bool> filled(static_cast<std::size_t>(plan_.width * plan_.depth));
        for (int z = 0; z < plan_.depth; ++z) {
            for (int x = 0; x < plan_.width; ++x) {
                filled[static_cast<std::size_t>(z * plan_.width + x)] = pick(x, z);
            }
        }
        const float base = bands.front().y0;
        int i = 0;
        for (const CellRect& r : mergeCells(plan_.width, plan_.depth, filled)) {
            const float w = static_cast<float>(r.width);
            const float d = static_cast<float>(r.depth);
            Json components = Json::array();
            for (std::size_t b = 0; b < bands.size();) {
                std::size_t end = b + 1;
                while (end < bands.size() &&
                       std::abs(bands[end].y0 - (bands[end - 1].y0 + bands[end - 1].height)) < 1e-4f) {
                    ++end;
                }
                const float top = bands[end - 1].y0 + bands[end - 1].height;
                components.push_back(boxCollider(vec(w, top - bands[b].y0, d),
                                                 vec(0, (bands[b].y0 + top) / 2 - base, 0)));
                if (!inNavigation) {
                    components.back()["navigationStatic"] = false;
                }
                b = end;
            }
            for (const Band& band : bands) {
                components.push_back(meshRenderer("Box", vec(w, band.height, d), band.material, true,
                                                  vec(0, band.y0 + band.height / 2 - base, 0)));
            }
            group["children"].push_back(object(prefix + "_" + std::to_string(i++),
                                               vec(static_cast<float>(r.x) + w / 2, base,
                                                   static_cast<float>(r.z) + d / 2),
                                               std::move(components)));
        }
    }

    bool storey(const Storey& s, Json& objects) {
        const float y0 = baseY(s.number);
        const std::string tag = "S" + std::to_string(s.number);
        Json group = object("Storey" + std::to_string(s.number), vec(0, 0, 0));
        group["children"] = Json::array();

        auto present = [&](int x, int z) { return s.at(x, z) != ' '; };
        auto slab = [&](int x, int z) { return present(x, z) && !stairwellAbove(s.number, x, z); };
        if (s.number == 1) {
            mergedBoxes(group, tag + "Floor", slab, {{y0 - kSlab, kSlab, mat_.floor}});
        } else {
            // A slab between storeys: floor on top, the ceiling of the storey below underneath.
            mergedBoxes(group, tag + "Floor", slab,
                        {{y0 - kSlab, kSlab - kFloorSkin, mat_.ceiling}, {y0 - kFloorSkin, kFloorSkin, mat_.floor}});
        }
        // Ceilings where nothing stands above: the next storey's floor is the rest. Nothing
        // walks on them, so they stay out of the navigation bake, the larger part of a load.
        const bool top = s.number == static_cast<int>(plan_.storeys.size());
        mergedBoxes(group, tag + "Ceiling",
                    [&](int x, int z) {
                        if (!present(x, z)) {
                            return false;
                        }
                        if (top) {
                            return true;
                        }
                        const Storey& above = plan_.storeys[static_cast<std::size_t>(s.number)];
                        return above.at(x, z) == ' ';
                    },
                    {{y0 + wallHeight(), kSlab, mat_.ceiling}}, false);
        // Walls in two coats: the darker dado of school corridors below, plaster above.
        auto isSolidWall = [&](int x, int z) { return s.at(x, z) == '#'; };
        mergedBoxes(group, tag + "Wall", isSolidWall,
                    {{y0, kDadoTop, mat_.dado}, {y0 + kDadoTop, wallHeight() - kDadoTop, mat_.wall}});
        auto isWindow = [&](int x, int z) { return s.at(x, z) == '='; };
        mergedBoxes(group, tag + "Sill", isWindow,
                    {{y0, kSillTop, mat_.wall}, {y0 + kWindowTop, wallHeight() - kWindowTop, mat_.wall}});
        if (!windows(s, objects)) {
            return false;
        }

        for (int z = 0; z < plan_.depth; ++z) {
            for (int x = 0; x < plan_.width; ++x) {
                if (!cell(s, x, z, group, objects)) {
                    return false;
                }
            }
        }
        if (!cabinets(s, group) || !stairs(s, group)) {
            return false;
        }
        objects.push_back(std::move(group));
        objects.push_back(floorZone(s));
        schematic(s, objects);
        return true;
    }

    // The doorway's axis: a door between walls to its west and east spans x.
    bool spansX(const Storey& s, int x, int z) const {
        return isSolidSide(s.at(x - 1, z)) && isSolidSide(s.at(x + 1, z));
    }

    bool cell(const Storey& s, int x, int z, Json& group, Json& objects) {
        const char c = s.at(x, z);
        const float y0 = baseY(s.number);
        const float cx = static_cast<float>(x) + 0.5f;
        const float cz = static_cast<float>(z) + 0.5f;
        const std::string id = std::to_string(s.number) + "_" + std::to_string(x) + "_" + std::to_string(z);
        switch (c) {
        case 'D':
        case 'O':
        case 'L':
            return door(s, x, z, id, c, group, objects);
        case 'P':
            if (player_) {
                return fail(s, x, z, "a second player start");
            }
            player_ = Json{{"x", cx}, {"y", y0}, {"z", cz}};
            return true;
        case 'E':
            if (enemy_) {
                return fail(s, x, z, "a second enemy start");
            }
            enemy_ = Json{{"x", cx}, {"y", y0}, {"z", cz}};
            return true;
        case 'p':
            objects.push_back(desk("Desk_" + id, cx, y0, cz, x, z));
            objects.push_back(page(id, cx, y0 + kDeskTop, cz));
            ++pages_;
            return true;
        case 'k':
            if (keyPlaced_) {
                return fail(s, x, z, "a second key");
            }
            keyPlaced_ = true;
            objects.push_back(desk("Desk_" + id, cx, y0, cz, x, z));
            objects.push_back(key(cx, y0 + kDeskTop, cz));
            return true;
        case 'f':
            objects.push_back(desk("Desk_" + id, cx, y0, cz, x, z));
            objects.push_back(food(id, cx, y0 + kDeskTop, cz));
            return true;
        case 't':
            deskRun(s, x, z, id, cx, y0, cz, objects);
            return true;
        case 'c':
            objects.push_back(chair(id, cx, y0, cz, x, z));
            return true;
        case 'i':
            objects.push_back(bottle(id, cx, y0, cz));
            return true;
        case 'h':
            return true; // cabinets are laid in units once the storey's cells are read
        case 'n':
            objects.push_back(bench(id, cx, y0, cz, s, x, z));
            return true;
        case 'b':
            return locker(s, x, z, id, objects);
        case '*':
            objects.push_back(lamp(id, cx, y0 + wallHeight(), cz, x, z));
            return true;
        case 'w':
            return chalkboard(s, x, z, id, group);
        default:
            if (c >= '0' && c <= '9') {
                const std::string label(1, c);
                if (patrolPoints_.count(label) != 0) {
                    return fail(s, x, z, "patrol point " + label + " drawn twice");
                }
                patrolPoints_[label] = vec(cx, y0, cz);
            }
            return true;
        }
    }

    // A run of window cells along a wall, up to three long, is one pane that breaks whole.
    bool windows(const Storey& s, Json& objects) {
        std::set<std::pair<int, int>> done;
        for (int z = 0; z < plan_.depth; ++z) {
            for (int x = 0; x < plan_.width; ++x) {
                if (s.at(x, z) != '=' || done.count({x, z}) != 0) {
                    continue;
                }
                const bool alongX = s.at(x + 1, z) == '=' || isSolidSide(s.at(x - 1, z)) ||
                                    isSolidSide(s.at(x + 1, z));
                int n = 1;
                while (n < 3 && (alongX ? s.at(x + n, z) : s.at(x, z + n)) == '=') {
                    ++n;
                }
                for (int i = 0; i < n; ++i) {
                    done.insert(alongX ? std::pair{x + i, z} : std::pair{x, z + i});
                }
                objects.push_back(windowPane(s, x, z, n, alongX));
            }
        }
        return true;
    }

    Json windowPane(const Storey& s, int x, int z, int cells, bool alongX) const {
        const float y0 = baseY(s.number);
        const float length = static_cast<float>(cells);
        const float paneH = kWindowTop - kSillTop;
        const float cx = static_cast<float>(x) + (alongX ? length / 2 : 0.5f);
        const float cz = static_cast<float>(z) + (alongX ? 0.5f : length / 2);
        const Json paneSize = alongX ? vec(length, paneH, 0.04f) : vec(0.04f, paneH, length);
        const Json triggerSize = alongX ? vec(length, paneH, 0.6f) : vec(0.6f, paneH, length);
        const std::string id = std::to_string(s.number) + "_" + std::to_string(x) + "_" + std::to_string(z);
        Json pane = object("Window_" + id, vec(cx, y0 + kSillTop + paneH / 2, cz),
                           Json::array({boxCollider(triggerSize, nullptr, true),
                                        {{"type", "AudioSource"}, {"clip", "glass_break"}, {"spatial", true}},
                                        {{"type", "BreakGlassScript"}}}));
        pane["layer"] = "Glass";
        Json whole = object("Whole", vec(0, 0, 0),
                            Json::array({boxCollider(paneSize), meshRenderer("Box", paneSize, mat_.glass, false)}));
        // The shards left lying on the sill: one object, a mesh for each.
        Json shards = Json::array();
        for (int i = 0; i < 3 * cells; ++i) {
            const float along = (static_cast<float>(i) + 0.5f) / static_cast<float>(3 * cells) * length - length / 2;
            const float size = 0.12f + 0.06f * (jitter(x, z, i) + 1.0f);
            const Json shardSize = alongX ? vec(size, 0.015f, size * 0.6f) : vec(size * 0.6f, 0.015f, size);
            const float out = 0.3f * jitter(z, x, i);
            shards.push_back(meshRenderer("Box", shardSize, mat_.glass, false,
                                          alongX ? vec(along, -paneH / 2 + 0.01f, out)
                                                 : vec(out, -paneH / 2 + 0.01f, along)));
        }
        Json broken = object("Broken", vec(0, 0, 0), std::move(shards));
        // Hidden from the start, so that its meshes cost nothing until the pane breaks.
        broken["active"] = false;
        pane["children"] = Json::array({std::move(whole), std::move(broken)});
        return pane;
    }

    bool door(const Storey& s, int x, int z, const std::string& id, char kind, Json& group,
              Json& objects) {
        const float y0 = baseY(s.number);
        const float fx = static_cast<float>(x);
        const float fz = static_cast<float>(z);
        const bool alongX = spansX(s, x, z);
        if (!alongX && !(isSolidSide(s.at(x, z - 1)) && isSolidSide(s.at(x, z + 1)))) {
            return fail(s, x, z, "a door needs walls on two opposite sides");
        }
        // A desk, cabinet, locker or bench in front of a door would shut it for good.
        for (int side : {-1, 1}) {
            const char front = alongX ? s.at(x, z + side) : s.at(x + side, z);
            if (std::string_view(".DOLPE0123456789ci*w^v<>").find(front) == std::string_view::npos) {
                return fail(s, x, z, "the doorway is blocked by the '" + std::string(1, front) + "' in front of it");
            }
        }
        addBox(group, "DoorHead_" + id, fx, y0 + kDoorHeight, fz, 1, wallHeight() - kDoorHeight, 1,
               mat_.wall);
        constexpr float leaf = 0.94f;
        constexpr float thick = 0.06f;
        // The door turns about its hinge at the cell's west (or north) edge.
        const Json hinge = alongX ? vec(fx + 0.03f, y0, fz + 0.5f) : vec(fx + 0.5f, y0, fz + 0.03f);
        Json leafCollider = boxCollider(vec(leaf, kDoorHeight - 0.04f, thick), vec(leaf / 2, kDoorHeight / 2, 0));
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
            Json lock = object("Lock", vec(leaf - 0.12f, 1.18f, 0),
                               Json::array({boxCollider(vec(0.12f, 0.16f, thick + 0.16f)),
                                            {{"type", "Rigidbody"}, {"isKinematic", true}, {"mass", 0.6f}},
                                            meshRenderer("Box", vec(0.12f, 0.16f, thick + 0.16f), mat_.brass, false),
                                            {{"type", "LockControl"}}}));
            lock["tag"] = "Lock";
            lock["children"] = Json::array({object("Shackle", vec(0, 0.11f, 0),
                                                   Json::array({meshRenderer("Box", vec(0.08f, 0.07f, thick + 0.2f), mat_.metal, false)}))});
            doorObj["children"].push_back(std::move(lock));
            ++locks_;
        }
        // The enemy's trigger around the doorway opens the door as it comes and shuts it
        // behind it; the door itself is the trigger's child.
        Json way = object("Doorway_" + id, hinge,
                          Json::array({boxCollider(vec(1.0f, 2.0f, 2.6f), vec(0.5f, 1.0f, 0), true),
                                       {{"type", "EnemyOpenDoor"}}}));
        way["layer"] = "Ignore Raycast";
        way["rotation"] = vec(0, alongX ? 0.0f : -90.0f, 0);
        way["children"] = Json::array({std::move(doorObj)});
        objects.push_back(std::move(way));
        ++doors_;
        return true;
    }

    bool stairs(const Storey& s, Json& group) {
        std::set<std::pair<int, int>> done;
        for (int z = 0; z < plan_.depth; ++z) {
            for (int x = 0; x < plan_.width; ++x) {
                const char c = s.at(x, z);
                // Stairwells and the top storey's stair cells belong to the flight below.
                if (!plan_.flightAt(s.number, x, z) || done.count({x, z}) != 0) {
                    continue;
                }
                auto sameFlight = [&](int fx, int fz) {
                    return s.at(fx, fz) == c && plan_.flightAt(s.number, fx, fz);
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
                const Storey& above = plan_.storey(s.number + 1);
                for (int dz = 0; dz < d; ++dz) {
                    for (int dx = 0; dx < w; ++dx) {
                        done.insert({x + dx, z + dz});
                        if (above.at(x + dx, z + dz) != c) {
                            return fail(s, x + dx, z + dz,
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

    void flight(const Storey& s, int x, int z, int w, int d, char dir, Json& group) {
        const float y0 = baseY(s.number);
        const int steps = static_cast<int>(std::round(plan_.storeyHeight / kStepRise));
        const float rise = plan_.storeyHeight / static_cast<float>(steps);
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
            addBox(group, "Step_" + std::to_string(s.number) + "_" + std::to_string(x) + "_" +
                              std::to_string(z) + "_" + std::to_string(i),
                   px, y0 - kSlab, pz, sx, h + kSlab, sz, mat_.stair);
        }
        group["children"].push_back(ramp(s, x, z, w, d, dir, steps, rise, run));
    }

    // An unseen slope laid on the nosings of a flight, from the floor one step before the
    // flight to the top tread. Walkers go up it smoothly, and the navigation mesh, baked from
    // it rather than from the steps, is one clean slope without a lip at either end: over bare
    // steps the bake can leave a seam between two polygons too far apart in height, and the
    // flight is then cut in two.
    Json ramp(const Storey& s, int x, int z, int w, int d, char dir, int steps, float rise,
              float run) const {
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
        const float v = baseY(s.number) + up / 2 - kBuried * rise / run + kOverNosings -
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
        Json r = object("Ramp_" + std::to_string(s.number) + "_" + std::to_string(x) + "_" +
                            std::to_string(z),
                        std::move(position), Json::array({boxCollider(std::move(size))}));
        r["rotation"] = std::move(rotation);
        return r;
    }

    Json floorZone(const Storey& s) const {
        const float y0 = baseY(s.number);
        const float w = static_cast<float>(plan_.width);
        const float d = static_cast<float>(plan_.depth);
        Json zone = object("FloorZone" + std::to_string(s.number),
                           vec(w / 2, y0 + plan_.storeyHeight / 2 - 0.1f, d / 2),
                           Json::array({boxCollider(vec(w, plan_.storeyHeight - 0.6f, d), nullptr, true),
                                        {{"type", "CurFloorScript"}, {"floor", s.number}}}));
        zone["layer"] = "Ignore Raycast";
        return zone;
    }

    // A desk `cells` long, from the cell at cx to the east. Only a lone desk stands askew: a
    // long one turned would reach into the next cell.
    Json desk(const std::string& name, float cx, float y0, float cz, int x, int z,
              int cells = 1) const {
        const float length = static_cast<float>(cells) - 0.1f;
        const float mid = static_cast<float>(cells - 1) / 2;
        Json d = object(name, vec(cx + mid, y0, cz),
                        Json::array({boxCollider(vec(length, kDeskTop, 0.6f), vec(0, kDeskTop / 2, 0)),
                                     meshRenderer("Box", vec(length, 0.04f, 0.6f), mat_.wood, true,
                                                  vec(0, kDeskTop - 0.02f, 0)),
                                     meshRenderer("Box", vec(length - 0.04f, kDeskTop - 0.04f, 0.16f),
                                                  mat_.darkWood, true, vec(0, (kDeskTop - 0.04f) / 2, 0.2f))}));
        d["rotation"] = vec(0, cells == 1 ? 6.0f * jitter(x, z, 1) : 0.0f, 0);
        return d;
    }

    // Plain desks side by side east to west are built as one long desk of up to four cells:
    // one object with one collider instead of one for each cell.
    void deskRun(const Storey& s, int x, int z, const std::string& id, float cx, float y0,
                 float cz, Json& objects) const {
        constexpr int kLongest = 4;
        int start = x;
        while (s.at(start - 1, z) == 't') {
            --start;
        }
        if ((x - start) % kLongest != 0) {
            return; // part of a desk begun to the west
        }
        int cells = 1;
        while (cells < kLongest && s.at(x + cells, z) == 't') {
            ++cells;
        }
        objects.push_back(desk("Desk_" + id, cx, y0, cz, x, z, cells));
    }

    // Pages, the key and food lie on desks that the player cannot walk into, so their trigger
    // reaches past the desk's edges: standing beside the desk, on any side, takes them. The
    // rays of the player and the enemy pass through it.
    static Json deskReach(Json center) {
        constexpr float kReach = 1.6f;
        return boxCollider(vec(kReach, 0.6f, kReach), std::move(center), true);
    }

    Json page(const std::string& id, float cx, float y, float cz) const {
        Json p = object("Page_" + id, vec(cx, y + 0.01f, cz),
                        Json::array({deskReach(vec(0, 0.2f, 0)),
                                     meshRenderer("Box", vec(0.21f, 0.005f, 0.297f), mat_.paper, false)}));
        p["tag"] = "Take";
        p["layer"] = "Ignore Raycast";
        p["rotation"] = vec(0, 25.0f * jitter(static_cast<int>(cx), static_cast<int>(cz), 4), 0);
        return p;
    }

    Json key(float cx, float y, float cz) const {
        Json k = object("Key", vec(cx, y + 0.02f, cz),
                        Json::array({deskReach(vec(0, 0.2f, 0)),
                                     meshRenderer("Box", vec(0.14f, 0.02f, 0.04f), mat_.brass, false)}));
        k["layer"] = "Ignore Raycast";
        k["children"] = Json::array({object("Bow", vec(-0.08f, 0, 0),
                                            Json::array({meshRenderer("Cylinder", vec(0.06f, 0.02f, 0.06f), mat_.brass, false)}))});
        return k;
    }

    Json food(const std::string& id, float cx, float y, float cz) const {
        Json f = object("Apple_" + id, vec(cx + 0.2f, y + 0.05f, cz),
                        Json::array({deskReach(vec(-0.2f, 0.15f, 0)),
                                     meshRenderer("Sphere", vec(0.09f, 0.09f, 0.09f), mat_.apple, false)}));
        f["tag"] = "Food";
        f["layer"] = "Ignore Raycast";
        return f;
    }

    Json chair(const std::string& id, float cx, float y0, float cz, int x, int z) const {
        Json c = object("Chair_" + id, vec(cx, y0 + 0.45f, cz),
                        Json::array({boxCollider(vec(0.44f, 0.9f, 0.44f)),
                                     {{"type", "Rigidbody"}, {"mass", 3.0f}}}));
        c["tag"] = "Pick";
        c["layer"] = "Items";
        c["rotation"] = vec(0, 180.0f * jitter(x, z, 2), 0);
        c["components"].push_back(meshRenderer("Box", vec(0.42f, 0.04f, 0.42f), mat_.wood, false, vec(0, 0, 0)));
        c["components"].push_back(meshRenderer("Box", vec(0.42f, 0.4f, 0.03f), mat_.wood, false, vec(0, 0.24f, 0.19f)));
        for (float lx : {-0.18f, 0.18f}) {
            for (float lz : {-0.18f, 0.18f}) {
                c["components"].push_back(
                    meshRenderer("Box", vec(0.03f, 0.44f, 0.03f), mat_.metal, false, vec(lx, -0.23f, lz)));
            }
        }
        return c;
    }

    Json bottle(const std::string& id, float cx, float y0, float cz) const {
        Json b = object("Bottle_" + id, vec(cx, y0 + 0.14f, cz),
                        Json::array({boxCollider(vec(0.08f, 0.28f, 0.08f)),
                                     {{"type", "Rigidbody"}, {"mass", 0.5f}},
                                     meshRenderer("Cylinder", vec(0.08f, 0.28f, 0.08f), mat_.bottle, false)}));
        b["tag"] = "Pick";
        b["layer"] = "Items";
        return b;
    }

    // The direction from the cell to its neighbouring wall, or none.
    bool wallSide(const Storey& s, int x, int z, int& dx, int& dz) const {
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

    static float yawAwayFrom(int dx, int dz) {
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
        return -90.0f;
    }

    // How a cabinet stands: its back to a wall, in a row of open shelves (a library's stacks)
    // or inside a block of them (a boiler, a double stack).
    enum class Stand { WallNorth, WallEast, WallSouth, WallWest, RowX, RowZ, Block, Alone };

    Stand standOf(const Storey& s, int x, int z) const {
        int dx = 0, dz = 0;
        if (wallSide(s, x, z, dx, dz)) {
            return dz == -1 ? Stand::WallNorth : dx == 1 ? Stand::WallEast : dz == 1 ? Stand::WallSouth : Stand::WallWest;
        }
        const bool alongX = s.at(x - 1, z) == 'h' || s.at(x + 1, z) == 'h';
        const bool alongZ = s.at(x, z - 1) == 'h' || s.at(x, z + 1) == 'h';
        return alongX && alongZ ? Stand::Block : alongX ? Stand::RowX : alongZ ? Stand::RowZ : Stand::Alone;
    }

    // Cabinets standing the same way side by side are one unit: one object, one collider.
    bool cabinets(const Storey& s, Json& group) {
        const float y0 = baseY(s.number);
        std::vector<bool> block(static_cast<std::size_t>(plan_.width * plan_.depth));
        std::set<std::pair<int, int>> done;
        auto add = [&](int x, int z, float cx, float cz, float sx, float sz) {
            const Json size = vec(sx, 2.0f, sz);
            group["children"].push_back(object(
                "Cabinet_" + std::to_string(s.number) + "_" + std::to_string(x) + "_" + std::to_string(z),
                vec(cx, y0, cz),
                Json::array({boxCollider(size, vec(0, 1.0f, 0)),
                             meshRenderer("Box", size, mat_.darkWood, true, vec(0, 1.0f, 0))})));
        };
        for (int z = 0; z < plan_.depth; ++z) {
            for (int x = 0; x < plan_.width; ++x) {
                if (s.at(x, z) != 'h' || done.count({x, z}) != 0) {
                    continue;
                }
                const Stand stand = standOf(s, x, z);
                if (stand == Stand::Alone) {
                    return fail(s, x, z, "a cabinet stands against a wall or in a row of shelves");
                }
                if (stand == Stand::Block) {
                    block[static_cast<std::size_t>(z * plan_.width + x)] = true;
                    continue;
                }
                const bool alongX = stand == Stand::WallNorth || stand == Stand::WallSouth || stand == Stand::RowX;
                int n = 0;
                while (s.at(x + (alongX ? n : 0), z + (alongX ? 0 : n)) == 'h' &&
                       standOf(s, x + (alongX ? n : 0), z + (alongX ? 0 : n)) == stand) {
                    done.insert({x + (alongX ? n : 0), z + (alongX ? 0 : n)});
                    ++n;
                }
                const float length = static_cast<float>(n) - 0.05f;
                const float depth = stand == Stand::RowX || stand == Stand::RowZ ? 0.6f : 0.45f;
                // Against a wall the unit stands back in its cells, touching the wall.
                const float back = stand == Stand::WallNorth || stand == Stand::WallWest  ? -0.25f
                                   : stand == Stand::WallSouth || stand == Stand::WallEast ? 0.25f
                                                                                           : 0.0f;
                const float fx = static_cast<float>(x);
                const float fz = static_cast<float>(z);
                if (alongX) {
                    add(x, z, fx + static_cast<float>(n) / 2, fz + 0.5f + back, length, depth);
                } else {
                    add(x, z, fx + 0.5f + back, fz + static_cast<float>(n) / 2, depth, length);
                }
            }
        }
        for (const CellRect& r : mergeCells(plan_.width, plan_.depth, block)) {
            add(r.x, r.z, static_cast<float>(r.x) + static_cast<float>(r.width) / 2,
                static_cast<float>(r.z) + static_cast<float>(r.depth) / 2, static_cast<float>(r.width),
                static_cast<float>(r.depth));
        }
        return true;
    }

    // A low bench of the changing rooms and halls, along its row of benches or else east-west.
    Json bench(const std::string& id, float cx, float y0, float cz, const Storey& s, int x, int z) const {
        constexpr float kSeat = 0.45f;
        const bool alongZ = s.at(x, z - 1) == 'n' || s.at(x, z + 1) == 'n';
        Json b = object("Bench_" + id, vec(cx, y0, cz),
                        Json::array({boxCollider(vec(0.99f, kSeat, 0.4f), vec(0, kSeat / 2, 0)),
                                     meshRenderer("Box", vec(0.99f, 0.06f, 0.4f), mat_.wood, true,
                                                  vec(0, kSeat - 0.03f, 0)),
                                     meshRenderer("Box", vec(0.9f, kSeat - 0.06f, 0.05f), mat_.metal, true,
                                                  vec(0, (kSeat - 0.06f) / 2, 0))}));
        b["rotation"] = vec(0, alongZ ? 90.0f : 0.0f, 0);
        return b;
    }

    bool locker(const Storey& s, int x, int z, const std::string& id, Json& objects) {
        int dx = 0, dz = 0;
        if (!wallSide(s, x, z, dx, dz)) {
            return fail(s, x, z, "a locker stands against a wall");
        }
        const float y0 = baseY(s.number);
        // The hiding place's object is its trigger volume in front of the locker; its first
        // child is the view from inside, its second the locker itself.
        Json h = object("Locker_" + id,
                        vec(static_cast<float>(x) + 0.5f, y0, static_cast<float>(z) + 0.5f),
                        Json::array({boxCollider(vec(1.2f, 2.0f, 1.6f), vec(0, 1.0f, -0.3f), true),
                                     {{"type", "HidingCam"}}}));
        h["tag"] = "Bed";
        h["layer"] = "Ignore Raycast";
        h["rotation"] = vec(0, yawAwayFrom(dx, dz), 0);
        Json view = object("HideView", vec(0, 1.55f, 0.22f),
                           Json::array({{{"type", "Camera"}, {"depth", 5}, {"fieldOfView", 58.0f}}}));
        view["active"] = false;
        Json body = object("Body", vec(0, 1.0f, 0.22f),
                           Json::array({boxCollider(vec(0.8f, 2.0f, 0.5f)),
                                        meshRenderer("Box", vec(0.8f, 2.0f, 0.5f), mat_.locker, true)}));
        Json slits = object("Vents", vec(0, 1.55f, -0.03f),
                            Json::array({meshRenderer("Box", vec(0.5f, 0.18f, 0.01f),
                                                      material("", vec(0.02f, 0.02f, 0.02f)), true)}));
        h["children"] = Json::array({std::move(view), std::move(body), std::move(slits)});
        objects.push_back(std::move(h));
        ++hidingPlaces_;
        return true;
    }

    Json lamp(const std::string& id, float cx, float ceilingY, float cz, int x, int z) const {
        // Some lamps in an empty school at night do not burn steadily.
        const bool flickers = jitter(x, z, 7) > 0.55f;
        Json light = {{"type", "Light"},
                      {"kind", "Point"},
                      {"color", vec(1.0f, 0.8f, 0.55f)},
                      {"intensity", 1.4f},
                      {"range", 7.5f}};
        if (flickers) {
            light["flicker"] = 0.6f;
        }
        return object("Lamp_" + id, vec(cx, ceilingY - 0.08f, cz),
                      Json::array({light, meshRenderer("Box", vec(1.1f, 0.06f, 0.24f), mat_.lampShade, false)}));
    }

    // A blackboard on the wall beside the cell, facing into the room.
    bool chalkboard(const Storey& s, int x, int z, const std::string& id, Json& group) {
        int dx = 0, dz = 0;
        if (!wallSide(s, x, z, dx, dz)) {
            return fail(s, x, z, "a chalkboard hangs on a wall");
        }
        const float y0 = baseY(s.number);
        Json b = object("Chalkboard_" + id,
                        vec(static_cast<float>(x) + 0.5f + 0.47f * static_cast<float>(dx), y0 + 1.5f,
                            static_cast<float>(z) + 0.5f + 0.47f * static_cast<float>(dz)),
                        Json::array({meshRenderer("Box", vec(2.6f, 1.1f, 0.04f), mat_.board, true),
                                     meshRenderer("Box", vec(2.7f, 0.05f, 0.1f), mat_.wood, true, vec(0, -0.57f, 0.02f))}));
        b["rotation"] = vec(0, yawAwayFrom(dx, dz), 0);
        group["children"].push_back(std::move(b));
        return true;
    }

    // The flat plan of a storey for the minimap: floors dark, walls light, stairs between.
    void schematic(const Storey& s, Json& objects) const {
        const float y = baseY(s.number) + kMapHeight;
        Json plan = object("Map" + std::to_string(s.number), vec(0, 0, 0));
        plan["layer"] = "Minimap";
        plan["children"] = Json::array();
        auto add = [&](const std::string& prefix, const std::function<bool(int, int)>& pick, const Json& mat, float lift) {
            std::vector<bool> filled(static_cast<std::size_t>(plan_.width * plan_.depth));
            for (int z = 0; z < plan_.depth; ++z) {
                for (int x = 0; x < plan_.width; ++x) {
                    filled[static_cast<std::size_t>(z * plan_.width + x)] = pick(x, z);
                }
            }
            int i = 0;
            for (const CellRect& r : mergeCells(plan_.width, plan_.depth, filled)) {
                const float w = static_cast<float>(r.width);
                const float d = static_cast<float>(r.depth);
                Json piece = object(prefix + std::to_string(i++),
                                    vec(static_cast<float>(r.x) + w / 2, y + lift, static_cast<float>(r.z) + d / 2),
                                    Json::array({meshRenderer("Box", vec(w, 0.02f, d), mat, true)}));
                piece["layer"] = "Minimap";
                plan["children"].push_back(std::move(piece));
            }
        };
        // The floor is the storey's whole outline, walls and stairs drawn over it: a few
        // pieces rather than one per room.
        add("Floor", [&](int x, int z) { return s.at(x, z) != ' '; }, mat_.mapFloor, 0.0f);
        add("Stairs", [&](int x, int z) { return isStairCell(s.at(x, z)); }, mat_.mapStairs, 0.01f);
        add("Wall", [&](int x, int z) { return isWall(s.at(x, z)); }, mat_.mapWall, 0.02f);
        objects.push_back(std::move(plan));
    }

    bool actors(Json& objects) {
        if (!player_) {
            error_ = "the plan has no player start 'P'";
            return false;
        }
        if (pages_ < plan_.pagesRequired) {
            error_ = "the plan holds " + std::to_string(pages_) + " pages but needs " +
                     std::to_string(plan_.pagesRequired);
            return false;
        }
        if (locks_ > 0 && !keyPlaced_) {
            error_ = "the plan has locked doors but no key 'k'";
            return false;
        }
        const Json& p = *player_;
        Json player = {{"template", "player"},
                       {"position", vec(p["x"].get<float>(), p["y"].get<float>() + 0.02f, p["z"].get<float>())},
                       {"rotation", vec(0, -plan_.playerFacing, 0)}};
        objects.push_back(std::move(player));
        Json patrolPaths = Json::array();
        for (const std::string& label : plan_.patrol) {
            auto it = patrolPoints_.find(label);
            if (it == patrolPoints_.end()) {
                error_ = "patrol lists point " + label + ", which no storey draws";
                return false;
            }
            objects.push_back(object("PatrolPoint_" + label, it->second));
            patrolPaths.push_back("PatrolPoint_" + label);
        }
        if (enemy_) {
            const Json& e = *enemy_;
            Json enemy = {{"template", "stalker"},
                          {"position", vec(e["x"].get<float>(), e["y"].get<float>(), e["z"].get<float>())},
                          {"components", Json::array({{{"type", "EnemyControl"}, {"patrolPoints", patrolPaths}}})}};
            objects.push_back(std::move(enemy));
        }
        objects.push_back({{"template", "minimap_camera"}});
        // The counter shows the level's own goal before the first page is found.
        const Json pagesText = {{"name", "Pages"},
                                {"components", Json::array({{{"type", "Text"},
                                                             {"text", "0/" + std::to_string(plan_.pagesRequired)}}})}};
        objects.push_back(
            {{"template", "level_canvas"},
             {"components", Json::array({{{"type", "UIController"}, {"pagesRequired", plan_.pagesRequired}}})},
             {"children", Json::array({{{"name", "HUD"},
                                        {"children", Json::array({{{"name", "PageCounter"},
                                                                   {"children", Json::array({pagesText})}}})}}})}});
        return true;
    }

    const FloorPlan& plan_;
    std::string& error_;
    Materials mat_;
    std::optional<Json> player_;
    std::optional<Json> enemy_;
    std::map<std::string, Json> patrolPoints_;
    bool keyPlaced_ = false;
    int pages_ = 0;
    int locks_ = 0;
    int doors_ = 0;
    int hidingPlaces_ = 0;
};

} // namespace

namespace {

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
    Builder builder(plan, error);
    if (!builder.build(scene) || !checkReachability(plan, error)) {
        return false;
    }
    roundNumbers(scene);
    return true;
}

} // namespace levelbake
