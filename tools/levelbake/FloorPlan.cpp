/*
 * Turns the text of a plan into settings and a stack of equally sized character grids, and answers
 * what kind of cell a character is. Lines are read once: setting lines fill the plan, a storey
 * line opens a grid, and the rows after it go to that grid. Checks on the whole plan and the
 * padding of short rows wait until the end, when the largest width and depth are known.
 */
#include "tools/levelbake/FloorPlan.h"

#include <algorithm>
#include <sstream>

namespace levelbake {

namespace {

// A grid row with any other character is refused, so a new kind of cell has to be added here
// before a plan can use it.
const std::string kCellChars = " .#=DOL^v<>PE0123456789pkfcitbhnw*";

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) {
        return {};
    }
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

} // namespace

bool isStairCell(char c) {
    return c == '^' || c == 'v' || c == '<' || c == '>';
}

bool isWall(char c) {
    return c == '#' || c == '=';
}

bool isDoor(char c) {
    return c == 'D' || c == 'O' || c == 'L';
}

bool isSolidSide(char c) {
    return isWall(c) || isDoor(c);
}

// Looks downwards storey by storey, so stair cells stacked on one spot alternate. In a plan of
// four storeys with stairs at the same cell on 1, 2 and 3, flights start on 1 and 3, and 2 is the
// stairwell of the first.
bool FloorPlan::flightAt(int storeyNumber, int x, int z) const {
    if (storeyNumber < 1 || storeyNumber >= static_cast<int>(storeys.size())) {
        return false;
    }
    return isStairCell(storey(storeyNumber).at(x, z)) && !flightAt(storeyNumber - 1, x, z);
}

// Storeys and patrol labels are appended and sizes only grow, so `out` should be a fresh plan.
// After a failure it may be partly filled.
bool parseFloorPlan(const std::string& text, const std::string& source, FloorPlan& out,
                    std::string& error) {
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    Storey* storey = nullptr;
    auto fail = [&](const std::string& what) {
        error = source + ":" + std::to_string(lineNo) + ": " + what;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // Tested before the comment rule below, since '#' is a wall inside a row. A row ahead of
        // the first storey line falls through and is reported as an unknown key.
        if (storey != nullptr && !line.empty() && line[0] == '|') {
            // Grid rows start with '|' so leading spaces (outside) survive editors.
            std::string row = line.substr(1);
            // The closing bar is optional and must be the last character: "|#..D|" and "|#..D"
            // both store "#..D".
            if (!row.empty() && row.back() == '|') {
                row.pop_back();
            }
            for (std::size_t i = 0; i < row.size(); ++i) {
                if (kCellChars.find(row[i]) == std::string::npos) {
                    return fail("unknown cell '" + std::string(1, row[i]) + "' in column " +
                                std::to_string(i + 1));
                }
            }
            storey->rows.push_back(row);
            continue;
        }
        const std::string t = trim(line);
        if (t.empty() || t[0] == '#') {
            continue;
        }
        std::istringstream words(t);
        std::string key;
        words >> key;
        std::string rest;
        std::getline(words, rest);
        rest = trim(rest);
        try {
            if (key == "level") {
                out.level = std::stoi(rest);
            } else if (key == "title") {
                out.title = rest;
            } else if (key == "pagesRequired") {
                out.pagesRequired = std::stoi(rest);
            } else if (key == "storeyHeight") {
                out.storeyHeight = std::stof(rest);
            } else if (key == "playerFacing") {
                out.playerFacing = std::stof(rest);
            } else if (key == "patrol") {
                std::istringstream labels(rest);
                for (std::string label; labels >> label;) {
                    out.patrol.push_back(label);
                }
            } else if (key == "storey") {
                out.storeys.push_back({std::stoi(rest), {}});
                // Taken again after each push, because a growing vector may move its storeys and
                // leave the old pointer dangling.
                storey = &out.storeys.back();
            } else {
                return fail("unknown key '" + key + "'");
            }
        } catch (const std::exception&) {
            // The conversions throw both for text that does not start with a number and for one
            // out of range, so both end in this message.
            return fail("'" + key + "' needs a number");
        }
    }
    // From here on the line number in an error is that of the last line read, as these checks
    // concern the whole plan.
    if (out.level <= 0) {
        return fail("the plan needs 'level N'");
    }
    if (out.storeys.empty()) {
        return fail("the plan needs at least one 'storey N' with rows");
    }
    for (std::size_t i = 0; i < out.storeys.size(); ++i) {
        // storey() finds a storey by its number less one, so gaps, repeats or another order would
        // return the wrong one.
        if (out.storeys[i].number != static_cast<int>(i) + 1) {
            return fail("storeys must be numbered 1, 2, ... from the bottom");
        }
        out.depth = std::max(out.depth, static_cast<int>(out.storeys[i].rows.size()));
        for (const auto& row : out.storeys[i].rows) {
            out.width = std::max(out.width, static_cast<int>(row.size()));
        }
    }
    // Pads with outside cells, so every (x, z) within width and depth exists on every storey. Rows
    // of 5 and 8 characters both end up 8 long, and a storey with fewer rows gains blank ones at
    // its end.
    for (auto& s : out.storeys) {
        s.rows.resize(static_cast<std::size_t>(out.depth));
        for (auto& row : s.rows) {
            row.resize(static_cast<std::size_t>(out.width), ' ');
        }
    }
    return true;
}

} // namespace levelbake
