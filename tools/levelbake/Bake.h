#pragma once

#include "tools/levelbake/CellRect.h"
#include "tools/levelbake/FloorPlan.h"
#include "tools/levelbake/Materials.h"
#include "tools/levelbake/SceneVocabulary.h"

#include <functional>
#include <string>
#include <vector>

namespace levelbake {

// One plan on its way to a scene: what every room of the bake reads (the plan, the storey
// heights, the materials) and adds to (the scene's objects, the counts the last checks need,
// the error that stops it).
class Bake {
public:
    // Floor and ceiling slab thickness.
    static constexpr float kSlab = 0.2f;

    Bake(const FloorPlan& plan, std::string& error) : plan_(plan), error_(error) {}

    const FloorPlan& plan() const { return plan_; }
    const Materials& materials() const { return materials_; }
    // The scene's top-level objects, in the order they are written.
    Json& objects() { return objects_; }

    float baseY(int storey) const { return static_cast<float>(storey - 1) * plan_.storeyHeight; }
    float wallHeight() const { return plan_.storeyHeight - kSlab; }
    // "storey-cell" ids that name the objects built at a cell: "2_14_3".
    static std::string cellId(const Storey& s, int x, int z);

    // The cells that `pick` chooses, merged into rectangles.
    std::vector<CellRect> cellRects(const std::function<bool(int, int)>& pick) const;

    // A deterministic jitter in [-1, 1], so props do not stand in perfect rows.
    static float jitter(int x, int z, int salt);

    // Records the error that stops the bake; both return false for the caller to hand on.
    bool fail(const Storey& s, int x, int z, const std::string& what);
    bool fail(const std::string& what);

    // What the rooms met, for the checks once the plan is read.
    int pages = 0;
    int locks = 0;
    bool keyPlaced = false;

private:
    const FloorPlan& plan_;
    std::string& error_;
    Materials materials_;
    Json objects_ = Json::array();
};

} // namespace levelbake
