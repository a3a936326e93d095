/*
 * Checks that a level can be won and that a refusal names the right cell. The tests parse one
 * sound plan, kPlan, and overwrite cells in the resulting FloorPlan, so the changes go to
 * checkReachability() without passing the parser again. The last suite sends the level files of
 * the content folder through both the parser and the same check.
 */
#include "tools/levelbake/Reachability.h"

#include "tools/levelbake/FloorPlan.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace levelbake {
namespace {

// Two storeys joined by a flight rising north from (2, 5) to (2, 2) upstairs. The key lies in
// an open room, one page behind the padlocked door (5, 5), the other upstairs; the enemy
// patrols the locked room and both rooms upstairs.
const char* kPlan = R"(level 2
pagesRequired 2
patrol 0 1 2
storey 1
|##########|
|#P...#..k#|
|#....D...#|
|#.^..#####|
|#.^..#..p#|
|#....L.0.#|
|#E...#...#|
|##########|
storey 2
|##########|
|#.p..#.1.#|
|#....D...#|
|#.^..#####|
|#.^..#...#|
|#....D.2.#|
|#....#...#|
|##########|
)";

// One cell to overwrite. Storeys count from 1 but x and z from 0, so {1, 8, 1, '.'} clears the key
// at the east end of row 1.
struct Edit {
    int storey;
    int x;
    int z;
    char cell;
};

FloorPlan plan(std::initializer_list<Edit> edits = {}) {
    FloorPlan out;
    std::string error;
    EXPECT_TRUE(parseFloorPlan(kPlan, "plan", out, error)) << error;
    for (const Edit& e : edits) {
        out.storeys[static_cast<std::size_t>(e.storey - 1)]
            .rows[static_cast<std::size_t>(e.z)][static_cast<std::size_t>(e.x)] = e.cell;
    }
    return out;
}

TEST(Reachability, PassesAPlanWhoseKeyPagesAndPatrolCanAllBeReached) {
    std::string error;
    EXPECT_TRUE(checkReachability(plan(), error)) << error;
}

TEST(Reachability, TakesThePlayerDownTheStairsAsWellAsUp) {
    std::string error;
    // With the start moved upstairs, the key and one page lie a storey below, so the plan passes
    // only if the flight can be taken downwards.
    EXPECT_TRUE(checkReachability(plan({{1, 1, 1, '.'}, {2, 1, 1, 'P'}}), error)) << error;
}

struct Unwinnable {
    const char* name;
    std::vector<Edit> edits;
    const char* error;
    friend void PrintTo(const Unwinnable& u, std::ostream* os) { *os << u.name; }
};

class UnwinnablePlans : public ::testing::TestWithParam<Unwinnable> {};

TEST_P(UnwinnablePlans, AreRefusedNamingTheReasonAndTheCell) {
    FloorPlan p = plan();
    // Applied here because plan() takes an initializer_list, which cannot be made from a vector.
    for (const Edit& e : GetParam().edits) {
        p.storeys[static_cast<std::size_t>(e.storey - 1)]
            .rows[static_cast<std::size_t>(e.z)][static_cast<std::size_t>(e.x)] = e.cell;
    }
    std::string error;
    EXPECT_FALSE(checkReachability(p, error));
    EXPECT_EQ(error, GetParam().error);
}

// A page hemmed in is told apart from a page with no route. PageBoxedInByDesks closes three sides
// of (2, 1) and the north wall the fourth, so no cell beside it is free; FlightsHeadBlocked leaves
// (1, 1) and (3, 1) open, so the route is at fault. A doorway is not a free cell: in
// PageBesideOnlyADoorway the page has the door at (5, 2) to its west and walls on the other sides.
INSTANTIATE_TEST_SUITE_P(
    Table, UnwinnablePlans,
    ::testing::Values(
        Unwinnable{"KeyBehindTheLock",
                   {{1, 8, 1, '.'}, {1, 8, 6, 'k'}},
                   "storey 1, cell (8, 6): the key lies behind a locked door"},
        Unwinnable{"KeyRoomBlockedByADesk",
                   {{1, 6, 2, 't'}},
                   "storey 1, cell (8, 1): the key cannot be reached from the player start"},
        Unwinnable{"PageRoomWalledUp",
                   {{1, 5, 5, '#'}},
                   "storey 1, cell (8, 4): the page cannot be reached from the player start"},
        Unwinnable{"FlightsFootBlocked",
                   {{1, 2, 5, 't'}},
                   "storey 2, cell (2, 1): the page cannot be reached from the player start"},
        Unwinnable{"FlightsHeadBlocked",
                   {{2, 2, 2, 't'}},
                   "storey 2, cell (2, 1): the page cannot be reached from the player start"},
        Unwinnable{"PageBoxedInByDesks",
                   {{2, 1, 1, 't'}, {2, 3, 1, 't'}, {2, 2, 2, 't'}},
                   "storey 2, cell (2, 1): a page has no free cell beside it"},
        Unwinnable{"PageBesideOnlyADoorway",
                   {{1, 6, 2, 'p'}, {1, 7, 2, '#'}, {1, 6, 1, '#'}},
                   "storey 1, cell (6, 2): a page has no free cell beside it"},
        Unwinnable{"FoodInACornerOfDesks",
                   {{1, 6, 1, 'f'}, {1, 7, 1, 't'}, {1, 6, 2, 'b'}},
                   "storey 1, cell (6, 1): food has no free cell beside it"},
        Unwinnable{"KeyAgainstALocker",
                   {{1, 7, 1, 'b'}, {1, 8, 2, 'b'}},
                   "storey 1, cell (8, 1): the key has no free cell beside it"},
        Unwinnable{
            "PatrolPointSealedIn",
            {{2, 5, 5, '#'}},
            "storey 2, cell (7, 5): patrol point 2 cannot be reached by the enemy from its start"},
        Unwinnable{"PatrolWithoutAnEnemy",
                   {{1, 1, 6, '.'}},
                   "the plan lists a patrol but has no enemy start 'E'"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every level of the game passes: the build bakes them, and this names the cell at fault.
class ContentLevels : public ::testing::TestWithParam<std::string> {};

TEST_P(ContentLevels, CanBeWon) {
    std::ifstream in(GetParam());
    std::ostringstream text;
    text << in.rdbuf();
    FloorPlan p;
    std::string error;
    ASSERT_TRUE(parseFloorPlan(text.str(), GetParam(), p, error)) << error;
    EXPECT_TRUE(checkReachability(p, error)) << error;
}

std::vector<std::string> contentLevels() {
    std::vector<std::string> out;
    // The macro holds a string literal that is joined to the folder name at compile time. A text
    // file put there becomes a test without a change here.
    for (const auto& entry : std::filesystem::directory_iterator(AH_CONTENT_DIR "/levels")) {
        if (entry.path().extension() == ".txt") {
            out.push_back(entry.path().string());
        }
    }
    // directory_iterator promises no order, so sorting keeps the order of the tests the same
    // everywhere.
    std::sort(out.begin(), out.end());
    return out;
}

INSTANTIATE_TEST_SUITE_P(Plans, ContentLevels, ::testing::ValuesIn(contentLevels()),
                         [](const auto& info) {
                             // A file 3.txt would give Level3. gtest accepts letters, digits and
                             // underscores in such a name, which binds the file names as well.
                             return "Level" + std::filesystem::path(info.param).stem().string();
                         });

} // namespace
} // namespace levelbake
