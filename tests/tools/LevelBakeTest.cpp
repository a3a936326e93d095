/*
 * Turns plans written as text into level scenes and checks the JSON that comes out. A scene test
 * has parsed() read the text into a FloorPlan, buildLevelScene() fill a Json or an error message,
 * and helpers such as findObject() and countPrefix() look into the result. A name such as
 * Cabinet_1_3_2 means storey 1, cell (3, 2). Cells are one unit wide and count from 0, with x
 * growing east and z south. Components are read by index, so their order is held fixed too.
 */
#include "tools/levelbake/CellRect.h"
#include "tools/levelbake/FloorPlan.h"
#include "tools/levelbake/LevelBuilder.h"

#include <cmath>
#include <gtest/gtest.h>

namespace levelbake {
namespace {

using Json = nlohmann::json;

// The doorway at (3, 5) is the one way between the northern room and the enemy's room. The flight
// fills (3, 2) and (3, 3), and storey 2 repeats both marks to leave its stairwell open. BadLevels
// edits this text by search, so a changed row can break its cases.
const char* kSmallPlan = R"(level 4
pagesRequired 1
patrol 0 1
storey 1
|#######|
|#P.0.p#|
|#..^..#|
|#..^..#|
|#.....#|
|###D###|
|#.1.E.#|
|#######|
storey 2
|#######|
|#.....#|
|#..^..#|
|#..^..#|
|#######|
)";

FloorPlan parsed(const std::string& text) {
    FloorPlan plan;
    std::string error;
    // Not fatal, since gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns a plan.
    EXPECT_TRUE(parseFloorPlan(text, "plan", plan, error)) << error;
    return plan;
}

// Searches depth first and returns the first match, or null when no object has the name. The
// pointer leads into the caller's tree, so it holds only while that Json lives unchanged.
const Json* findObject(const Json& objects, const std::string& name) {
    for (const Json& o : objects) {
        if (o.value("name", "") == name) {
            return &o;
        }
        if (o.contains("children")) {
            if (const Json* found = findObject(o["children"], name)) {
                return found;
            }
        }
    }
    return nullptr;
}

int countPrefix(const Json& objects, const std::string& prefix) {
    int n = 0;
    for (const Json& o : objects) {
        n += o.value("name", "").rfind(prefix, 0) == 0 ? 1 : 0;
        if (o.contains("children")) {
            n += countPrefix(o["children"], prefix);
        }
    }
    return n;
}

TEST(FloorPlan, ReadsKeysAndPadsRowsToOneWidth) {
    // The first row has two cells and the second nine, so the first gains seven blanks. Blank is
    // also what at() gives for x = -1, outside the plan.
    FloorPlan plan = parsed("level 2\ntitle Gym\nstorey 1\n|##|\n|#.......#|\n");
    EXPECT_EQ(plan.level, 2);
    EXPECT_EQ(plan.title, "Gym");
    EXPECT_EQ(plan.pagesRequired, 3) << "three pages unless the plan says otherwise";
    EXPECT_EQ(plan.width, 9);
    EXPECT_EQ(plan.storeys[0].rows[0], "##       ");
    EXPECT_EQ(plan.storeys[0].at(-1, 0), ' ');
}

struct BadPlan {
    const char* text;
    const char* error;
    // gtest finds this by argument-dependent lookup and shows the message as the parameter, in
    // place of the struct's raw bytes.
    friend void PrintTo(const BadPlan& b, std::ostream* os) { *os << b.error; }
};

class BadPlans : public ::testing::TestWithParam<BadPlan> {};

TEST_P(BadPlans, NameTheLineAndTheMistake) {
    FloorPlan plan;
    std::string error;
    EXPECT_FALSE(parseFloorPlan(GetParam().text, "plan", plan, error));
    EXPECT_EQ(error, GetParam().error);
}

// Q is the second cell of its row. The missing level and the misnumbered storey are expected
// against the last line of their texts, not against the line with the storey key.
INSTANTIATE_TEST_SUITE_P(
    Table, BadPlans,
    ::testing::Values(BadPlan{"level 1\nstorey 1\n|#Q#|\n", "plan:3: unknown cell 'Q' in column 2"},
                      BadPlan{"storey 1\n|#|\n", "plan:2: the plan needs 'level N'"},
                      BadPlan{"level x\n", "plan:1: 'level' needs a number"},
                      BadPlan{"level 1\nlights off\n", "plan:2: unknown key 'lights'"},
                      BadPlan{"level 1\nstorey 2\n|#|\n",
                              "plan:3: storeys must be numbered 1, 2, ... from the bottom"}));

TEST(MergeCells, CoversEveryFilledCellOnceWithFewRectangles) {
    // An L of five cells: two rectangles.
    const std::vector<bool> filled = {true, true,  true,  //
                                      true, false, false, //
                                      true, false, false};
    const auto rects = mergeCells(3, 3, filled);
    // The L may be cut either way: the top row and two cells below it, or the left column and two
    // cells beside it. Both give 3 + 2 = 5, so the test does not fix which.
    ASSERT_EQ(rects.size(), 2u);
    int area = 0;
    for (const auto& r : rects) {
        area += r.width * r.depth;
    }
    EXPECT_EQ(area, 5);
}

TEST(LevelScene, BuildsTheLevelsPiecesFromThePlan) {
    Json scene;
    std::string error;
    ASSERT_TRUE(buildLevelScene(parsed(kSmallPlan), scene, error)) << error;
    const Json& objects = scene["objects"];
    EXPECT_EQ(countPrefix(objects, "Page_"), 1);
    EXPECT_EQ(countPrefix(objects, "Doorway_"), 1);
    EXPECT_EQ(countPrefix(objects, "Step_"), 16) << "3.2 m in steps of 0.2 m";
    EXPECT_EQ(countPrefix(objects, "FloorZone"), 2);
    const Json* door = findObject(objects, "Door");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->value("template", ""), "door")
        << "the door's look and tag come from its template";
    EXPECT_EQ(door->at("components")[0]["navigationStatic"], false)
        << "doors do not cut the navigation mesh";
    EXPECT_EQ(door->at("components")[1]["type"], "DoorContrScript");
    const Json* zone = findObject(objects, "FloorZone2");
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->at("components")[1]["floor"], 2);
    // The stairwell above the flight has no floor slab: storey 2 keeps one slab with a hole,
    // merged into rectangles around it.
    EXPECT_GE(countPrefix(objects, "S2Floor_"), 2);
}

TEST(LevelScene, AStoreyAboveAStairwellKeepsItsFloor) {
    // A third storey over the small plan: its floor runs unbroken over the stairwell below.
    const std::string text = std::string(kSmallPlan) +
                             "storey 3\n|#######|\n|#.....#|\n|#.....#|\n|#.....#|\n|#######|\n";
    Json scene;
    std::string error;
    ASSERT_TRUE(buildLevelScene(parsed(text), scene, error)) << error;
    const Json& objects = scene["objects"];
    EXPECT_EQ(countPrefix(objects, "S3Floor_"), 1);
    EXPECT_GE(countPrefix(objects, "S2Floor_"), 2) << "storey 2 keeps its stairwell";
    EXPECT_EQ(countPrefix(objects, "Step_"), 16) << "the stairwell is no second flight";
}

int countType(const Json& object, const std::string& type) {
    int n = 0;
    // Looks at the object's own components and not at those of its children.
    for (const Json& c : object["components"]) {
        n += c["type"] == type ? 1 : 0;
    }
    return n;
}

TEST(LevelScene, AWallIsOneObjectWithOneColliderUnderItsTwoCoats) {
    Json scene;
    std::string error;
    ASSERT_TRUE(buildLevelScene(parsed(kSmallPlan), scene, error)) << error;
    const Json* wall = findObject(scene["objects"], "S1Wall_0");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(countType(*wall, "MeshRenderer"), 2) << "dado and plaster";
    ASSERT_EQ(countType(*wall, "BoxCollider"), 1);
    EXPECT_FLOAT_EQ(wall->at("components")[0]["size"][1].get<float>(), 3.0f) << "floor to ceiling";
}

// The small plan's flight climbs 3.2 m northwards over two cells, from z 4 to z 2, in 16
// steps of 0.125 m; its ramp runs along the nosings, out of the floor up to the top tread.
TEST(LevelScene, AFlightCarriesARampAlongItsNosings) {
    Json scene;
    std::string error;
    ASSERT_TRUE(buildLevelScene(parsed(kSmallPlan), scene, error)) << error;
    const Json* ramp = findObject(scene["objects"], "Ramp_1_3_2");
    ASSERT_NE(ramp, nullptr);
    EXPECT_EQ(countType(*ramp, "MeshRenderer"), 0) << "unseen";
    const Json& size = ramp->at("components")[0]["size"];
    // Rotations are stored in degrees, 57.29578 to the radian. A turn by a about x takes local (y,
    // z) to (y cos a - z sin a, y sin a + z cos a). The top face has y = halfThick, and its north
    // and south ends have z = -halfLength and +halfLength.
    const float a = ramp->at("rotation")[0].get<float>() / 57.29578f;
    const float halfThick = size[1].get<float>() / 2;
    const float halfLength = size[2].get<float>() / 2;
    const float y = ramp->at("position")[1].get<float>();
    const float z = ramp->at("position")[2].get<float>();
    // The ends of its top face, turned about x.
    const float northY = y + halfThick * std::cos(a) + halfLength * std::sin(a);
    const float northZ = z + halfThick * std::sin(a) - halfLength * std::cos(a);
    const float southY = y + halfThick * std::cos(a) - halfLength * std::sin(a);
    const float southZ = z + halfThick * std::sin(a) + halfLength * std::cos(a);
    // The top nosing is at y 3.2, z 2.125. With a slope of 0.2 / 0.125 = 1.6, the 2.05 m from z
    // 2.125 to 4.175 fall 3.28 m, from 3.23 to -0.05, so the face passes through floor level and
    // does not end in a lip above it.
    EXPECT_NEAR(northY, 3.23f, 1e-3f) << "3 cm over the top nosing";
    EXPECT_NEAR(northZ, 2.125f, 1e-3f);
    EXPECT_NEAR(southY, -0.05f, 1e-3f) << "from under the floor, a step and 5 cm before the flight";
    EXPECT_NEAR(southZ, 4.175f, 1e-3f);
}

struct Shelf {
    // Becomes the end of the test's name, so it may hold letters, digits and underscores and must
    // differ from row to row.
    const char* name;
    const char* rows; // a small room below a row with the player and a page
    const char* cabinet;
    float sizeX; // of its collider, in the world's axes
    float sizeZ;
    float centerZ;
};

class Shelves : public ::testing::TestWithParam<Shelf> {};

TEST_P(Shelves, StandAgainstAWallInARowOrInABlockOneUnitEach) {
    // The fixed rows take z 0 and 1, so the parameter's three rows are z 2 to 4. They must end in
    // a newline, because the south wall is appended directly.
    const std::string text =
        std::string("level 1\npagesRequired 1\nstorey 1\n|#######|\n|#P.p..#|\n") +
        GetParam().rows + "|#######|\n";
    Json scene;
    std::string error;
    ASSERT_TRUE(buildLevelScene(parsed(text), scene, error)) << error;
    EXPECT_EQ(countPrefix(scene["objects"], "Cabinet_"), 1);
    const Json* cabinet = findObject(scene["objects"], GetParam().cabinet);
    ASSERT_NE(cabinet, nullptr);
    const Json& size = cabinet->at("components")[0]["size"];
    EXPECT_FLOAT_EQ(size[0].get<float>(), GetParam().sizeX);
    EXPECT_FLOAT_EQ(size[2].get<float>(), GetParam().sizeZ);
    EXPECT_FLOAT_EQ(cabinet->at("position")[2].get<float>(), GetParam().centerZ);
}

// A row of n shelves is n - 0.05 long: 0.95, 1.95 or 2.95. Against a wall it is 0.45 deep and
// pushed back, so the southern one, centred at 4.75, has its back at 4.975, just short of the wall
// at 5. A free row is 0.6 deep and centred on its cells, while a block fills its cells completely.
INSTANTIATE_TEST_SUITE_P(
    Table, Shelves,
    ::testing::Values(Shelf{"AgainstTheWestWall", "|#h....#|\n|#.....#|\n|#.....#|\n",
                            "Cabinet_1_1_2", 0.45f, 0.95f, 2.5f},
                      Shelf{"ThreeAgainstTheSouthWall", "|#.....#|\n|#.....#|\n|#.hhh.#|\n",
                            "Cabinet_1_2_4", 2.95f, 0.45f, 4.75f},
                      Shelf{"InARowNorthSouth", "|#..h..#|\n|#..h..#|\n|#.....#|\n",
                            "Cabinet_1_3_2", 0.6f, 1.95f, 3.0f},
                      Shelf{"InARowEastWest", "|#..hh.#|\n|#.....#|\n|#.....#|\n", "Cabinet_1_3_2",
                            1.95f, 0.6f, 2.5f},
                      Shelf{"InABlock", "|#..hh.#|\n|#..hh.#|\n|#.....#|\n", "Cabinet_1_3_2", 2.0f,
                            2.0f, 3.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelScene, AWindowsShardsAreBakedHiddenBehindItsWholePane) {
    const std::string text =
        "level 1\npagesRequired 1\nstorey 1\n|###=###|\n|#P...p#|\n|#######|\n";
    Json scene;
    std::string error;
    ASSERT_TRUE(buildLevelScene(parsed(text), scene, error)) << error;
    const Json* pane = findObject(scene["objects"], "Window_1_3_0");
    ASSERT_NE(pane, nullptr);
    const Json& children = pane->at("children");
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]["name"], "Whole");
    // A missing key counts as active here, so the broken pane has to say false outright to pass.
    EXPECT_EQ(children[0].value("active", true), true);
    EXPECT_EQ(children[1]["name"], "Broken");
    EXPECT_EQ(children[1].value("active", true), false);
}

struct DeskRow {
    const char* name;
    const char* row; // the room's middle row
    int desks;
    const char* first;
    float length; // of the first desk's collider, along x
    float centerX;
};

class DeskRows : public ::testing::TestWithParam<DeskRow> {};

TEST_P(DeskRows, AreOneDeskForUpToFourCellsSideBySide) {
    const std::string text =
        std::string("level 1\npagesRequired 1\nstorey 1\n|##########|\n|#P.p.....#|\n") +
        GetParam().row + "|#........#|\n|##########|\n";
    Json scene;
    std::string error;
    ASSERT_TRUE(buildLevelScene(parsed(text), scene, error)) << error;
    // A desk is 0.1 shorter than its cells. The six cells from x 2 split after four, so the desk
    // measured there covers x 6 and 7, is 1.9 long and has its centre at 7.0; with the page's desk
    // in the row above that makes three.
    EXPECT_EQ(countPrefix(scene["objects"], "Desk_"), GetParam().desks);
    const Json* desk = findObject(scene["objects"], GetParam().first);
    ASSERT_NE(desk, nullptr);
    EXPECT_FLOAT_EQ(desk->at("components")[0]["size"][0].get<float>(), GetParam().length);
    EXPECT_FLOAT_EQ(desk->at("position")[0].get<float>(), GetParam().centerX);
}

// Counts include the desk under the page in the row above; a desk with a page on it is always
// one of its own.
INSTANTIATE_TEST_SUITE_P(
    Table, DeskRows,
    ::testing::Values(DeskRow{"Apart", "|#.t.t.t..#|\n", 4, "Desk_1_2_2", 0.9f, 2.5f},
                      DeskRow{"ThreeTogether", "|#.ttt....#|\n", 2, "Desk_1_2_2", 2.9f, 3.5f},
                      DeskRow{"SixAreFourAndTwo", "|#.tttttt.#|\n", 3, "Desk_1_6_2", 1.9f, 7.0f},
                      DeskRow{"BesideAPageDesk", "|#..tp....#|\n", 3, "Desk_1_3_2", 0.9f, 3.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelScene, BenchesFollowTheirRow) {
    // The bench at (2, 2) has its neighbour to the south and the one at (4, 2) has its neighbour
    // to the east, so the first is turned by 90 degrees and the second stays along x.
    const std::string text = "level 1\npagesRequired 1\nstorey 1\n|#######|\n|#P.p..#|\n"
                             "|#.n.nn#|\n|#.n...#|\n|#######|\n";
    Json scene;
    std::string error;
    ASSERT_TRUE(buildLevelScene(parsed(text), scene, error)) << error;
    const Json* northSouth = findObject(scene["objects"], "Bench_1_2_2");
    const Json* eastWest = findObject(scene["objects"], "Bench_1_4_2");
    ASSERT_NE(northSouth, nullptr);
    ASSERT_NE(eastWest, nullptr);
    EXPECT_FLOAT_EQ(northSouth->at("rotation")[1].get<float>(), 90.0f);
    EXPECT_FLOAT_EQ(eastWest->at("rotation")[1].get<float>(), 0.0f);
}

TEST(LevelScene, PlayerStandsOnTheFloorFacingTheGivenWay) {
    FloorPlan plan = parsed(kSmallPlan);
    // Set after parsing, so the test covers what the builder does with the field and not how a
    // plan spells it.
    plan.playerFacing = 90;
    Json scene;
    std::string error;
    ASSERT_TRUE(buildLevelScene(plan, scene, error)) << error;
    const Json* player = nullptr;
    for (const Json& o : scene["objects"]) {
        if (o.value("template", "") == "player") {
            player = &o;
        }
    }
    ASSERT_NE(player, nullptr);
    EXPECT_FLOAT_EQ(player->at("position")[0].get<float>(), 1.5f);
    EXPECT_FLOAT_EQ(player->at("rotation")[1].get<float>(), -90.0f) << "east is a right turn";
}

struct BadLevel {
    const char* change; // "old->new": a change to the small plan
    const char* error;
    friend void PrintTo(const BadLevel& b, std::ostream* os) { *os << b.error; }
};

class BadLevels : public ::testing::TestWithParam<BadLevel> {};

TEST_P(BadLevels, AreRefusedWithTheReason) {
    std::string text = kSmallPlan;
    const std::string change = GetParam().change;
    const auto arrow = change.find("->");
    // The text before the arrow is replaced at its first match, and the arrow's two characters are
    // skipped. It must occur in the plan, since find would otherwise return npos and replace would
    // throw. In "patrol 0 1->patrol 0 7" the arrow is at 10, so ten characters give way.
    text.replace(text.find(change.substr(0, arrow)), arrow, change.substr(arrow + 2));
    Json scene;
    std::string error;
    EXPECT_FALSE(buildLevelScene(parsed(text), scene, error));
    EXPECT_EQ(error, GetParam().error);
}

// Both storeys draw rows with '^', so the changes meant for storey 2 include the wall row below
// its stairwell in the search text. A bare "#..^..#" hits storey 1 first, where the cabinet at (2,
// 2) has neither a wall nor a shelf beside it. In the last case the only doorway turns to wall,
// which cuts point 0 off from the enemy.
INSTANTIATE_TEST_SUITE_P(
    Table, BadLevels,
    ::testing::Values(
        BadLevel{"#P.0.p#->#..0.p#", "the plan has no player start 'P'"},
        BadLevel{"#P.0.p#->#P.0..#", "the plan holds 0 pages but needs 1"},
        BadLevel{"###D###->#.D####",
                 "storey 1, cell (2, 5): a door needs walls on two opposite sides"},
        BadLevel{"patrol 0 1->patrol 0 7", "patrol lists point 7, which no storey draws"},
        BadLevel{"###D###->###L###", "the plan has locked doors but no key 'k'"},
        BadLevel{
            "|#.....#|\n|#..^..#|\n|#..^..#|\n|#######|\n->|#.....#|\n|#.....#|\n|#.....#|\n|######"
            "#|\n",
            "storey 1, cell (3, 2): the storey above must draw this flight's stairwell with '^'"},
        BadLevel{
            "|#..^..#|\n|#######|\n->|#.....#|\n|#######|\n",
            "storey 1, cell (3, 3): the storey above must draw this flight's stairwell with '^'"},
        BadLevel{"#..^..#->#.h^..#",
                 "storey 1, cell (2, 2): a cabinet stands against a wall or in a row of shelves"},
        BadLevel{"|#.1.E.#|->|#.1tE.#|",
                 "storey 1, cell (3, 5): the doorway is blocked by the 't' in front of it"},
        BadLevel{"###D###->#######", "storey 1, cell (3, 1): patrol point 0 cannot be reached by "
                                     "the enemy from its start"}));

} // namespace
} // namespace levelbake
