#include "tools/levelbake/WallsAndFloors.h"

#include <cmath>
#include <set>
#include <utility>

namespace levelbake {

namespace {

constexpr float kSillTop = 0.9f;
constexpr float kWindowTop = 2.2f;
constexpr float kDadoTop = 1.2f;
constexpr float kFloorSkin = 0.04f;

} // namespace

void WallsAndFloors::storey(const Storey& s, Json& group) {
    const FloorPlan& plan = bake_.plan();
    const Materials& mat = bake_.materials();
    const float y0 = bake_.baseY(s.number);
    const float wallHeight = bake_.wallHeight();
    const std::string tag = "S" + std::to_string(s.number);

    auto present = [&](int x, int z) { return s.at(x, z) != ' '; };
    // The cell above a stair flight is its stairwell, so it has no slab. A stairwell is no
    // flight itself, so the storey above it keeps its floor.
    auto slab = [&](int x, int z) { return present(x, z) && !plan.flightAt(s.number - 1, x, z); };
    if (s.number == 1) {
        mergedBoxes(group, tag + "Floor", slab, {{y0 - Bake::kSlab, Bake::kSlab, mat.floor}});
    } else {
        // A slab between storeys: floor on top, the ceiling of the storey below underneath.
        mergedBoxes(group, tag + "Floor", slab,
                    {{y0 - Bake::kSlab, Bake::kSlab - kFloorSkin, mat.ceiling},
                     {y0 - kFloorSkin, kFloorSkin, mat.floor}});
    }
    // Ceilings where nothing stands above: the next storey's floor is the rest. Nothing
    // walks on them, so they stay out of the navigation bake, the larger part of a load.
    const bool top = s.number == static_cast<int>(plan.storeys.size());
    mergedBoxes(
        group, tag + "Ceiling",
        [&](int x, int z) {
            if (!present(x, z)) {
                return false;
            }
            if (top) {
                return true;
            }
            const Storey& above = plan.storeys[static_cast<std::size_t>(s.number)];
            return above.at(x, z) == ' ';
        },
        {{y0 + wallHeight, Bake::kSlab, mat.ceiling}}, false);
    // Walls in two coats: the darker dado of school corridors below, plaster above.
    auto isSolidWall = [&](int x, int z) { return s.at(x, z) == '#'; };
    mergedBoxes(group, tag + "Wall", isSolidWall,
                {{y0, kDadoTop, mat.dado}, {y0 + kDadoTop, wallHeight - kDadoTop, mat.wall}});
    auto isWindow = [&](int x, int z) { return s.at(x, z) == '='; };
    mergedBoxes(group, tag + "Sill", isWindow,
                {{y0, kSillTop, mat.wall}, {y0 + kWindowTop, wallHeight - kWindowTop, mat.wall}});
    windows(s);
}

// The cells `pick` chooses, merged into rectangles; each rectangle is one object with a mesh
// per band and one collider per run of touching bands. Fewer objects and colliders than a box
// per band keep the frame cheap in the big levels.
void WallsAndFloors::mergedBoxes(Json& group, const std::string& prefix,
                                 const std::function<bool(int, int)>& pick,
                                 const std::vector<Band>& bands, bool inNavigation) {
    const float base = bands.front().y0;
    int i = 0;
    for (const CellRect& r : bake_.cellRects(pick)) {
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
        group["children"].push_back(
            object(prefix + "_" + std::to_string(i++),
                   vec(static_cast<float>(r.x) + w / 2, base, static_cast<float>(r.z) + d / 2),
                   std::move(components)));
    }
}

// A run of window cells along a wall, up to three long, is one pane that breaks whole.
void WallsAndFloors::windows(const Storey& s) {
    const FloorPlan& plan = bake_.plan();
    std::set<std::pair<int, int>> done;
    for (int z = 0; z < plan.depth; ++z) {
        for (int x = 0; x < plan.width; ++x) {
            if (s.at(x, z) != '=' || done.count({x, z}) != 0) {
                continue;
            }
            const bool alongX =
                s.at(x + 1, z) == '=' || isSolidSide(s.at(x - 1, z)) || isSolidSide(s.at(x + 1, z));
            int n = 1;
            while (n < 3 && (alongX ? s.at(x + n, z) : s.at(x, z + n)) == '=') {
                ++n;
            }
            for (int i = 0; i < n; ++i) {
                done.insert(alongX ? std::pair{x + i, z} : std::pair{x, z + i});
            }
            bake_.objects().push_back(windowPane(s, x, z, n, alongX));
        }
    }
}

Json WallsAndFloors::windowPane(const Storey& s, int x, int z, int cells, bool alongX) const {
    const Materials& mat = bake_.materials();
    const float y0 = bake_.baseY(s.number);
    const float length = static_cast<float>(cells);
    const float paneH = kWindowTop - kSillTop;
    const float cx = static_cast<float>(x) + (alongX ? length / 2 : 0.5f);
    const float cz = static_cast<float>(z) + (alongX ? 0.5f : length / 2);
    const Json paneSize = alongX ? vec(length, paneH, 0.04f) : vec(0.04f, paneH, length);
    const Json triggerSize = alongX ? vec(length, paneH, 0.6f) : vec(0.6f, paneH, length);
    Json pane =
        object("Window_" + Bake::cellId(s, x, z), vec(cx, y0 + kSillTop + paneH / 2, cz),
               Json::array({boxCollider(triggerSize, nullptr, true),
                            {{"type", "AudioSource"}, {"clip", "glass_break"}, {"spatial", true}},
                            {{"type", "BreakGlassScript"}}}));
    pane["layer"] = "Glass";
    Json whole = object(
        "Whole", vec(0, 0, 0),
        Json::array({boxCollider(paneSize), meshRenderer("Box", paneSize, mat.glass, false)}));
    // The shards left lying on the sill: one object, a mesh for each.
    Json shards = Json::array();
    for (int i = 0; i < 3 * cells; ++i) {
        const float along =
            (static_cast<float>(i) + 0.5f) / static_cast<float>(3 * cells) * length - length / 2;
        const float size = 0.12f + 0.06f * (Bake::jitter(x, z, i) + 1.0f);
        const Json shardSize =
            alongX ? vec(size, 0.015f, size * 0.6f) : vec(size * 0.6f, 0.015f, size);
        const float out = 0.3f * Bake::jitter(z, x, i);
        shards.push_back(meshRenderer("Box", shardSize, mat.glass, false,
                                      alongX ? vec(along, -paneH / 2 + 0.01f, out)
                                             : vec(out, -paneH / 2 + 0.01f, along)));
    }
    Json broken = object("Broken", vec(0, 0, 0), std::move(shards));
    // Hidden from the start, so that its meshes cost nothing until the pane breaks.
    broken["active"] = false;
    pane["children"] = Json::array({std::move(whole), std::move(broken)});
    return pane;
}

} // namespace levelbake
