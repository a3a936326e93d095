#pragma once

// A two-floor building of 60 x 40 m written as scene text, the size of one of the game's
// levels: a corridor along x on each floor with ten rooms on either side, a door (left out of
// the navigation bake) and a door trigger in every doorway, a floor zone per floor, and a flight
// of fourteen 0.25 m steps from the ground floor up to the first floor at 3.5 m.
#include "platform/engine/Math.h"

#include <string>
#include <vector>

namespace bench {

struct Building {
    static constexpr float kUpperFloor = 3.5f;
    static constexpr float kStairStart = 21.0f; // the flight climbs along +x from here
    std::vector<std::string> objects;

    std::string text() const {
        std::string out = R"({ "objects": [ )";
        for (std::size_t i = 0; i < objects.size(); ++i) {
            out += (i == 0 ? "" : ", ") + objects[i];
        }
        return out + "] }";
    }
};

inline std::string vec(ah::Vec3 v) {
    return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) +
           "]";
}

// One box collider on its own object; `fields` go into the collider, `more` after it.
inline std::string box(const std::string& name, ah::Vec3 centre, ah::Vec3 size,
                       const std::string& fields = "", const std::string& more = "") {
    return R"({ "name": ")" + name + R"(", "position": )" + vec(centre) +
           R"(, "components": [ { "type": "BoxCollider", "size": )" + vec(size) + fields + " }" +
           more + "] }";
}

// `crates` loose crates (up to 200), ten to a ground-floor room, `lift` above the floor.
inline Building twoFloorBuilding(int crates, float lift = 0.0f) {
    using ah::Vec3;
    Building b;
    auto& o = b.objects;
    const float top = Building::kUpperFloor;
    const float slabY = top - 0.15f;
    // Floors; the upper one leaves an opening over the stairs (x 20.5 to 28, z -1 to 1).
    o.push_back(box("Ground", {0, -0.15f, 0}, {60, 0.3f, 40}));
    o.push_back(box("UpperWest", {-4.75f, slabY, 0}, {50.5f, 0.3f, 40}));
    o.push_back(box("UpperEast", {29.0f, slabY, 0}, {2.0f, 0.3f, 40}));
    o.push_back(box("UpperNorth", {24.25f, slabY, 10.5f}, {7.5f, 0.3f, 19}));
    o.push_back(box("UpperSouth", {24.25f, slabY, -10.5f}, {7.5f, 0.3f, 19}));
    for (int k = 0; k < 14; ++k) {
        const float rise = 0.25f * static_cast<float>(k + 1);
        o.push_back(
            box("Step" + std::to_string(k),
                {Building::kStairStart + 0.25f + 0.5f * static_cast<float>(k), rise * 0.5f, 0},
                {0.5f, rise, 2}));
    }
    for (int floor = 0; floor < 2; ++floor) {
        const float base = floor == 0 ? 0.0f : top;
        const float wallY = base + 1.6f;
        const std::string f = "F" + std::to_string(floor);
        o.push_back(box(f + "North", {0, wallY, 20}, {60, 3.2f, 0.3f}));
        o.push_back(box(f + "South", {0, wallY, -20}, {60, 3.2f, 0.3f}));
        o.push_back(box(f + "West", {-30, wallY, 0}, {0.3f, 3.2f, 40}));
        o.push_back(box(f + "East", {30, wallY, 0}, {0.3f, 3.2f, 40}));
        o.push_back(box(f + "Zone", {0, base + 1.5f, 0}, {59, 2.8f, 39}, R"(, "isTrigger": true)"));
        for (float side : {3.0f, -3.0f}) {
            const std::string s = f + (side > 0 ? "N" : "S");
            // Corridor wall segments between the ten doorways, 1.2 m wide at x = -27 + 6i.
            float from = -30.0f;
            for (int room = 0; room <= 10; ++room) {
                const float to = room < 10 ? -27.6f + 6.0f * static_cast<float>(room) : 30.0f;
                o.push_back(box(s + "Wall" + std::to_string(room),
                                {(from + to) * 0.5f, wallY, side}, {to - from, 3.2f, 0.2f}));
                from = to + 1.2f;
            }
            for (int room = 0; room < 10; ++room) {
                const float x = -27.0f + 6.0f * static_cast<float>(room);
                const std::string door = s + "Door" + std::to_string(room);
                o.push_back(box(door, {x, base + 1.1f, side}, {1.2f, 2.2f, 0.1f},
                                R"(, "navigationStatic": false)"));
                o.push_back(box(door + "Trigger", {x, base + 1.1f, side}, {1.6f, 2.2f, 2.0f},
                                R"(, "isTrigger": true)"));
                if (room < 9) {
                    const float wall = -24.0f + 6.0f * static_cast<float>(room);
                    o.push_back(box(s + "Partition" + std::to_string(room),
                                    {wall, wallY, side + (side > 0 ? 8.5f : -8.5f)},
                                    {0.2f, 3.2f, 17}));
                }
            }
        }
    }
    for (int i = 0; i < crates; ++i) {
        const int room = i / 10;
        const int slot = i % 10;
        const float x =
            -27.0f + 6.0f * static_cast<float>(room % 10) + (slot % 2 == 0 ? -1.0f : 1.0f);
        const float z = (room < 10 ? 11.5f : -11.5f) + 1.5f * static_cast<float>(slot / 2 - 2);
        o.push_back(box("Crate" + std::to_string(i),
                        {x, 0.26f + lift + 0.2f * static_cast<float>(slot), z}, {0.5f, 0.5f, 0.5f},
                        "", R"(, { "type": "Rigidbody" })"));
    }
    return b;
}

} // namespace bench
