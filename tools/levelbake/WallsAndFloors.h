#pragma once

#include "tools/levelbake/Bake.h"

#include <functional>
#include <string>
#include <vector>

namespace levelbake {

// A storey's shell: its floor slab, the ceilings nothing stands on, the walls in two coats,
// and the windows, each a sill, a lintel and a pane that a thrown item breaks.
class WallsAndFloors {
public:
    explicit WallsAndFloors(Bake& bake) : bake_(bake) {}

    // The slabs, ceilings, walls and sills go into the storey's group, the panes among the
    // scene's objects.
    void storey(const Storey& s, Json& group);

private:
    // One coat of a box stacked on the same cells: a wall's dado and plaster, a slab's floor
    // and underside, a window's sill and lintel.
    struct Band {
        float y0;
        float height;
        const Json& material;
    };

    void mergedBoxes(Json& group, const std::string& prefix,
                     const std::function<bool(int, int)>& pick, const std::vector<Band>& bands,
                     bool inNavigation = true);
    void windows(const Storey& s);
    Json windowPane(const Storey& s, int x, int z, int cells, bool alongX) const;

    Bake& bake_;
};

} // namespace levelbake
