/*
 * Adds the objects by which a storey is told apart and drawn on the map, and those that show the
 * page goal. storey runs once for each storey and appends a trigger zone and a set of thin glowing
 * boxes to the bake's shared object list. place runs once, after the storeys, and appends the
 * camera and the canvas. Heights come from the bake's baseY, so zone and plan follow the storey
 * they belong to.
 */
#include "tools/levelbake/InterfaceAndMinimap.h"

#include <functional>
#include <string>

namespace levelbake {

namespace {

// How far above its storey's floor the minimap's plan of it lies.
constexpr float kMapHeight = 2.6f;

} // namespace

void InterfaceAndMinimap::storey(const Storey& s) {
    bake_.objects().push_back(floorZone(s));
    bake_.objects().push_back(schematic(s));
}

Json InterfaceAndMinimap::floorZone(const Storey& s) const {
    const FloorPlan& plan = bake_.plan();
    const float y0 = bake_.baseY(s.number);
    const float w = static_cast<float>(plan.width);
    const float d = static_cast<float>(plan.depth);
    Json zone = object("FloorZone" + std::to_string(s.number),
                       vec(w / 2, y0 + plan.storeyHeight / 2 - 0.1f, d / 2),
                       Json::array({boxCollider(vec(w, plan.storeyHeight - 0.6f, d), nullptr, true),
                                    {{"type", "CurFloorScript"}, {"floor", s.number}}}));
    zone["layer"] = "Ignore Raycast";
    return zone;
}

Json InterfaceAndMinimap::schematic(const Storey& s) const {
    const Materials& mat = bake_.materials();
    const float y = bake_.baseY(s.number) + kMapHeight;
    Json plan = object("Map" + std::to_string(s.number), vec(0, 0, 0));
    plan["layer"] = "Minimap";
    plan["children"] = Json::array();
    // Draws the cells that pick accepts as merged rectangles. A rectangle's x and z are its corner
    // while a box is placed by its centre, so x = 2 with width 3 is drawn at 3.5. The count starts
    // again for each prefix, which keeps the names apart.
    auto add = [&](const std::string& prefix, const std::function<bool(int, int)>& pick,
                   const Json& m, float lift) {
        int i = 0;
        for (const CellRect& r : bake_.cellRects(pick)) {
            const float w = static_cast<float>(r.width);
            const float d = static_cast<float>(r.depth);
            Json piece = object(
                prefix + std::to_string(i++),
                vec(static_cast<float>(r.x) + w / 2, y + lift, static_cast<float>(r.z) + d / 2),
                Json::array({meshRenderer("Box", vec(w, 0.02f, d), m, true)}));
            piece["layer"] = "Minimap";
            plan["children"].push_back(std::move(piece));
        }
    };
    // The floor is the storey's whole outline, walls and stairs drawn over it: a few
    // pieces rather than one per room.
    add(
        "Floor", [&](int x, int z) { return s.at(x, z) != ' '; }, mat.mapFloor, 0.0f);
    // The boxes are 0.02 thick and the lifts 0.01 apart, so the top faces lie at 0.01, 0.02 and
    // 0.03 over the plan's height. Seen from above, stairs cover the floor and walls cover both;
    // equal lifts would leave the faces in one plane.
    add(
        "Stairs", [&](int x, int z) { return isStairCell(s.at(x, z)); }, mat.mapStairs, 0.01f);
    add(
        "Wall", [&](int x, int z) { return isWall(s.at(x, z)); }, mat.mapWall, 0.02f);
    return plan;
}

void InterfaceAndMinimap::place() {
    // One number feeds both the text and the UIController, so the first display and the goal
    // agree: 8 pages give "0/8".
    const int pagesRequired = bake_.plan().pagesRequired;
    bake_.objects().push_back({{"template", "minimap_camera"}});
    // The counter shows the level's own goal before the first page is found.
    const Json pagesText = {
        {"name", "Pages"},
        {"components",
         Json::array({{{"type", "Text"}, {"text", "0/" + std::to_string(pagesRequired)}}})}};
    bake_.objects().push_back(
        {{"template", "level_canvas"},
         {"components",
          Json::array({{{"type", "UIController"}, {"pagesRequired", pagesRequired}}})},
         {"children",
          Json::array({{{"name", "HUD"},
                        {"children", Json::array({{{"name", "PageCounter"},
                                                   {"children", Json::array({pagesText})}}})}}})}});
}

} // namespace levelbake
