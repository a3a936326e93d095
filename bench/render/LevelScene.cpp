/*
 * Builds a scene as JSON text from constants alone. A small writer turns a name, centre, size and
 * material into one static mesh object and appends it to a shared stream, while nested loops over
 * floor, corridor side and room supply the numbers. x runs along the corridor, y is up, and z
 * crosses it with the corridor's middle at 0. The render benchmark parses the result, bakes light
 * into it and later looks up the object named Player, so the text must stay valid JSON and keep
 * that name.
 */
#include "bench/render/LevelScene.h"

#include <sstream>

namespace ah::bench {

namespace {

struct Writer {
    std::ostringstream out;
    // True until one object is written; the separator goes before each later object, so the array
    // never ends in a comma.
    bool first = true;
    void object(const std::string& text) {
        out << (first ? "" : ",\n") << text;
        first = false;
    }
    static std::string v3(float x, float y, float z) {
        std::ostringstream s;
        s << "[" << x << ", " << y << ", " << z << "]";
        return s.str();
    }
    // The position is the box's centre. Name and material are pasted in unescaped, so material
    // must itself be a JSON object and name must hold no quotes.
    void box(const std::string& name, float x, float y, float z, float sx, float sy, float sz,
             const std::string& material) {
        object("{ \"name\": \"" + name + "\", \"position\": " + v3(x, y, z) +
               ", \"components\": [ { \"type\": \"MeshRenderer\", \"size\": " + v3(sx, sy, sz) +
               ", \"isStatic\": true, \"material\": " + material + " } ] }");
    }
};

const char* const kPlaster =
    R"({ "color": [0.78, 0.8, 0.72], "texture": "plaster", "tiling": [0.45, 0.45] })";
const char* const kTiles =
    R"({ "color": [0.72, 0.8, 0.74], "texture": "tiles", "tiling": [0.9, 0.9], "specular": 0.35 })";
const char* const kFloor =
    R"({ "color": [0.8, 0.78, 0.72], "texture": "linoleum", "tiling": [1.4, 1.4], "specular": 0.3 })";
const char* const kCeiling =
    R"({ "color": [0.75, 0.75, 0.72], "texture": "ceiling", "tiling": [0.8, 0.8] })";
const char* const kWood =
    R"({ "color": [0.8, 0.7, 0.6], "texture": "wood", "tiling": [0.9, 0.9], "specular": 0.15 })";
const char* const kMetal = R"({ "color": [0.45, 0.47, 0.5], "texture": "metal", "specular": 0.5 })";

} // namespace

std::string levelSceneJson() {
    Writer w;
    w.object(
        R"({ "name": "Lighting", "components": [ { "type": "SceneLighting", "ambientColor": [0.035, 0.04, 0.055],
        "fogColor": [0.012, 0.014, 0.02], "fogStart": 2, "fogEnd": 17, "exposure": 1.15 } ] })");
    // The render benchmark walks the player to about x = 55, inside the 60 these rooms give; five
    // rooms would end at 50.
    constexpr int kRooms = 6; // per side, per floor
    constexpr float kRoomWidth = 10.0f;
    constexpr float kLength = kRooms * kRoomWidth;
    for (int floor = 0; floor < 2; ++floor) {
        const float y = floor * 3.2f;
        const std::string f = std::to_string(floor);
        // Centred 0.05 below y, so the walking surface lies exactly at y. The ceiling's underside
        // is at y + 3, and its top at 3.1 meets the next floor's slab.
        w.box("Floor" + f, kLength / 2, y - 0.05f, 0, kLength, 0.1f, 19, kFloor);
        w.box("Ceiling" + f, kLength / 2, y + 3.05f, 0, kLength, 0.1f, 19, kCeiling);
        for (int side = -1; side <= 1; side += 2) {
            const std::string s = side < 0 ? "N" : "S";
            const float wallZ = side * 1.6f;
            w.box("Outer" + f + s, kLength / 2, y + 1.5f, side * 9.5f, kLength, 3, 0.2f, kPlaster);
            for (int room = 0; room < kRooms; ++room) {
                // Floor, side and room make names distinct, such as Wall0N3a.
                const std::string r = f + s + std::to_string(room);
                const float x0 = room * kRoomWidth;
                // The corridor wall with a doorway one metre wide, tiled on the corridor side.
                w.box("Wall" + r + "a", x0 + 2.0f, y + 1.5f, wallZ, 4.0f, 3, 0.2f, kPlaster);
                w.box("Wall" + r + "b", x0 + 7.5f, y + 1.5f, wallZ, 5.0f, 3, 0.2f, kPlaster);
                // Fills the gap from x0 + 4 to x0 + 5 above the doorway, from 2.1 up to the
                // ceiling at 3.
                w.box("Lintel" + r, x0 + 4.5f, y + 2.55f, wallZ, 1.0f, 0.9f, 0.2f, kPlaster);
                // Subtracting along side moves the tiles towards the corridor: 0.12 is half the
                // wall plus half the tile, so they rest on its face.
                w.box("Tiles" + r, x0 + 5.0f, y + 0.75f, wallZ - side * 0.12f, 10.0f, 1.5f, 0.04f,
                      kTiles);
                w.box("Side" + r, x0, y + 1.5f, side * 5.55f, 0.2f, 3, 7.9f, kPlaster);
                for (int d = 0; d < 6; ++d) {
                    // Three columns by two rows: d = 4 gives column 1, row 1, so x0 + 4.9 and 6.4
                    // from the middle.
                    const float dx = x0 + 2.5f + (d % 3) * 2.4f;
                    const float dz = side * (4.0f + (d / 3) * 2.4f);
                    const std::string n = r + std::to_string(d);
                    w.box("Desk" + n, dx, y + 0.74f, dz, 1.1f, 0.04f, 0.55f, kWood);
                    for (int leg = 0; leg < 4; ++leg) {
                        // Bit 0 of leg picks the x end and bit 1 the z end; the leg's top at 0.72
                        // meets the desk's underside.
                        w.box("Leg" + n + std::to_string(leg), dx + (leg % 2 ? 0.5f : -0.5f),
                              y + 0.36f, dz + (leg / 2 ? 0.22f : -0.22f), 0.04f, 0.72f, 0.04f,
                              kMetal);
                    }
                }
                w.object("{ \"name\": \"Door" + r + "\", \"template\": \"door\", \"position\": " +
                         Writer::v3(x0 + 4.0f, y, wallZ) + " }");
            }
        }
        for (int lamp = 0; lamp < kRooms; ++lamp) {
            const std::string l = f + std::to_string(lamp);
            // Lamps 1 and 4 on each floor flicker; the others burn steadily.
            w.object("{ \"name\": \"Lamp" + l +
                     "\", \"position\": " + Writer::v3(lamp * kRoomWidth + 5.0f, y + 2.75f, 0) +
                     ", \"components\": [ { \"type\": \"Light\", \"color\": [0.8, 0.92, 1.0], "
                     "\"intensity\": 6, \"range\": 7, \"flicker\": " +
                     (lamp % 3 == 1 ? "0.3" : "0") + " } ] }");
        }
    }
    w.object(
        R"({ "name": "Enemy", "template": "enemy", "position": [22, 0, 0], "rotation": [0, 90, 0] })");
    // The far clip of 18 lies beyond the fog's end at 17, and the background equals the fog
    // colour, so geometry fades out before it is cut off.
    w.object(
        R"({ "name": "Player", "tag": "Player", "position": [3, 0, 0], "rotation": [0, -90, 0], "children": [
        { "name": "Eye", "tag": "MainCamera", "position": [0, 1.65, 0], "rotation": [-3, 0, 0],
          "components": [ { "type": "Camera", "fieldOfView": 62, "backgroundColor": [0.012, 0.014, 0.02], "farClip": 18 } ],
          "children": [ { "name": "Torch", "position": [0.18, -0.2, 0.05], "rotation": [2, 3, 0],
            "components": [ { "type": "Light", "kind": "Spot", "color": [1.0, 0.93, 0.8], "intensity": 16,
                              "range": 16, "spotAngle": 46, "spotSoftness": 0.5 } ] } ] } ] })");
    return "{ \"objects\": [\n" + w.out.str() + "\n] }";
}

} // namespace ah::bench
