#pragma once

#include "tools/levelbake/Storey.h"

#include <string>
#include <vector>

namespace levelbake {

// A level as its designer draws it (content/levels/<n>.txt): its settings and its storeys.
struct FloorPlan {
    int level = 0;
    std::string title;
    int pagesRequired = 3;
    float storeyHeight = 3.2f;
    float playerFacing = 0.0f;       // degrees; 0 faces north
    std::vector<std::string> patrol; // patrol point labels in the enemy's order
    std::vector<Storey> storeys;     // bottom first
    int width = 0;
    int depth = 0;

    const Storey& storey(int number) const { return storeys[static_cast<std::size_t>(number - 1)]; }
    // A stair cell that climbs from this storey to the one above. The same cells drawn on the
    // storey above are its stairwell, not a second flight, and the top storey climbs nowhere.
    bool flightAt(int storeyNumber, int x, int z) const;
};

bool isStairCell(char c);
// A wall or a window: '#' or '='.
bool isWall(char c);
// A door, closed, open or locked.
bool isDoor(char c);
// What a doorway or a window pane stands between.
bool isSolidSide(char c);

// Reads a plan; on a mistake returns false with "file:line: what" in error.
bool parseFloorPlan(const std::string& text, const std::string& source, FloorPlan& out,
                    std::string& error);

} // namespace levelbake
