#pragma once

#include <map>
#include <string>
#include <vector>

namespace levelbake {

// One storey drawn as text: one character per cell of one metre, rows running north to
// south (the -z direction is north, up on the page), columns west to east (+x).
struct Storey {
    int number = 1;
    std::vector<std::string> rows; // all padded to the plan's width with spaces
    char at(int x, int z) const {
        if (z < 0 || z >= static_cast<int>(rows.size()) || x < 0 ||
            x >= static_cast<int>(rows[static_cast<std::size_t>(z)].size())) {
            return ' ';
        }
        return rows[static_cast<std::size_t>(z)][static_cast<std::size_t>(x)];
    }
};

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

// Cells of one kind merged into as few rectangles as a greedy sweep finds.
struct CellRect {
    int x = 0;
    int z = 0;
    int width = 0;
    int depth = 0;
};
std::vector<CellRect> mergeCells(int width, int depth, const std::vector<bool>& filled);

} // namespace levelbake
