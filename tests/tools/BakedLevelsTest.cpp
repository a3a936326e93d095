// Baked levels played by the whole game, headless: what the baker makes of a plan has to work
// for a player, and every level of the game's content has to load and run.
#include "game/enemy/EnemyControl.h"
#include "game/interface/UIController.h"
#include "game/player/FirstPersonController.h"
#include "game/world/BreakGlassScript.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/GameHarness.h"
#include "tools/levelbake/FloorPlan.h"
#include "tools/levelbake/LevelBuilder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>

namespace ah::test {
namespace {

using game::FirstPersonController;
using game::UIController;

// A small room: the item on its desk in the middle, the player on one side of the desk facing
// it, and one page by the wall so that every plan has the page it needs.
std::string deskRoom(char item, int playerX, int playerZ, int facing) {
    // Rows run from north to south, so a row's index is z and a column's is x. The page by the
    // wall sits at (1, 1), off the straight path of each player in the table.
    std::vector<std::string> rows = {"#######", "#p....#", "#.....#",
                                     "#.....#", "#.....#", "#######"};
    // The player is written after the item and would overwrite it at (3, 2). For PageFromTheSouth,
    // row 2 becomes "#..p..#" and row 3 "#..P..#".
    rows[2][3] = item;
    rows[static_cast<std::size_t>(playerZ)][static_cast<std::size_t>(playerX)] = 'P';
    std::string text =
        "level 1\npagesRequired 1\nplayerFacing " + std::to_string(facing) + "\nstorey 1\n";
    for (const std::string& row : rows) {
        text += "|" + row + "|\n";
    }
    return text;
}

// Takes a plan through the parser and the builder and returns the scene as JSON text for
// loadScene(). The checks are EXPECT because ASSERT needs a function returning void, so the
// builder runs even after a parse error.
std::string baked(const std::string& planText) {
    levelbake::FloorPlan plan;
    std::string error;
    EXPECT_TRUE(levelbake::parseFloorPlan(planText, "plan", plan, error)) << error;
    nlohmann::json scene;
    EXPECT_TRUE(levelbake::buildLevelScene(plan, scene, error)) << error;
    return scene.dump();
}

struct DeskApproach {
    const char* name;
    char item;
    int playerX;
    int playerZ;
    int facing;
};

class DeskItems : public ::testing::TestWithParam<DeskApproach> {};

TEST_P(DeskItems, AreTakenByWalkingUpToTheDesk) {
    const DeskApproach& a = GetParam();
    GameHarness h;
    h.loadScene("1", baked(deskRoom(a.item, a.playerX, a.playerZ, a.facing)));
    // Walking forward is the only input, so the item has to be taken by coming near it, with no
    // key pressed.
    h.input().setAxis("Vertical", 1.0f);
    h.seconds(1.5);
    auto& player = h.component<FirstPersonController>("Player");
    switch (a.item) {
    case 'p':
        EXPECT_EQ(h.component<UIController>("Canvas").pagesCollected, 1);
        break;
    case 'k':
        EXPECT_TRUE(player.hasKey);
        break;
    default:
        EXPECT_EQ(player.foodCount, 1);
    }
}

// Each player starts in the cell next to the desk at (3, 2) and faces it: 0 looks towards smaller
// z, 90 towards larger x, 180 towards larger z and 270 towards smaller x.
INSTANTIATE_TEST_SUITE_P(Table, DeskItems,
                         ::testing::Values(DeskApproach{"PageFromTheSouth", 'p', 3, 3, 0},
                                           DeskApproach{"PageFromTheNorth", 'p', 3, 1, 180},
                                           DeskApproach{"PageFromTheWest", 'p', 2, 2, 90},
                                           DeskApproach{"PageFromTheEast", 'p', 4, 2, 270},
                                           DeskApproach{"KeyFromTheEast", 'k', 4, 2, 270},
                                           DeskApproach{"FoodFromTheSouth", 'f', 3, 3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Flight {
    const char* name;
    char stair;
    float storeyHeight;
    int length; // cells
};

// A room with a flight of two cells' width in it, the player at its foot facing up it.
std::string stairwell(const Flight& f) {
    // Cells 1 to 10 have to hold the player, the flight and some floor beyond its top, which
    // limits the length: '^' puts the player at z = length + 4, so a length of 7 would land in the
    // wall at 11.
    constexpr int kSize = 12;
    std::vector<std::string> rows(kSize, "#" + std::string(kSize - 2, '.') + "#");
    rows.front() = rows.back() = std::string(kSize, '#');
    int px = 0, pz = 0, facing = 0;
    for (int i = 0; i < f.length; ++i) {
        for (int j = 0; j < 2; ++j) {
            // Each case lays one cell of the flight and sets the player on the low side, in the
            // first of the two lanes. EastFour, with '>' and length 6, fills x 2 to 7 at z 5 and
            // 6, with the player at (1, 5).
            switch (f.stair) {
            case '^':
                rows[static_cast<std::size_t>(3 + i)][static_cast<std::size_t>(4 + j)] = '^';
                px = 4, pz = 3 + f.length + 1, facing = 0;
                break;
            case 'v':
                rows[static_cast<std::size_t>(2 + i)][static_cast<std::size_t>(4 + j)] = 'v';
                px = 4, pz = 1, facing = 180;
                break;
            case '>':
                rows[static_cast<std::size_t>(5 + j)][static_cast<std::size_t>(2 + i)] = '>';
                px = 1, pz = 5, facing = 90;
                break;
            default:
                rows[static_cast<std::size_t>(5 + j)][static_cast<std::size_t>(9 - i)] = '<';
                px = 10, pz = 5, facing = 270;
            }
        }
    }
    std::string text = "level 1\npagesRequired 1\nstoreyHeight " + std::to_string(f.storeyHeight) +
                       "\nplayerFacing " + std::to_string(facing) + "\nstorey 1\n";
    // The stair cells stand in both storeys, but the player and the page go into a copy, so that
    // each appears once in the plan.
    std::vector<std::string> lower = rows;
    lower[static_cast<std::size_t>(pz)][static_cast<std::size_t>(px)] = 'P';
    lower[1][10] = 'p';
    for (const std::string& row : lower) {
        text += "|" + row + "|\n";
    }
    text += "storey 2\n";
    for (const std::string& row : rows) {
        text += "|" + row + "|\n";
    }
    return text;
}

class Stairs : public ::testing::TestWithParam<Flight> {};

TEST_P(Stairs, TakeThePlayerWalkingUpThemToTheStoreyAbove) {
    GameHarness h;
    h.loadScene("1", baked(stairwell(GetParam())));
    h.input().setAxis("Vertical", 1.0f);
    h.seconds(4.0);
    // The lower floor counts as height 0. Stopping a cell short shows up: with 3.2 over 4 cells
    // each cell climbs 0.8, far beyond the 0.1 allowed.
    EXPECT_NEAR(h.object("Player").transform().position().y, GetParam().storeyHeight, 0.1f)
        << "on the upper floor";
}

INSTANTIATE_TEST_SUITE_P(Table, Stairs,
                         ::testing::Values(Flight{"NorthThreePointTwo", '^', 3.2f, 4},
                                           Flight{"SouthThreePointTwo", 'v', 3.2f, 4},
                                           Flight{"EastFour", '>', 4.0f, 6},
                                           Flight{"WestTwoPointEight", '<', 2.8f, 4},
                                           Flight{"NorthThree", '^', 3.0f, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// The shards of a window are baked hidden and cost nothing until a thrown bottle breaks it.
TEST(BakedWindow, ShowsItsShardsOnlyOnceABottleBreaksIt) {
    // The window '=' is at x 3 in row 0 and the bottle 'i' at x 3 in row 2. Object names carry
    // storey, x and z, which gives Window_1_3_0 and Bottle_1_3_2.
    const std::string plan = "level 1\npagesRequired 1\nstorey 1\n"
                             "|###=###|\n|#.....#|\n|#..i..#|\n|#.....#|\n|#P...p#|\n|#######|\n";
    GameHarness h;
    h.loadScene("1", baked(plan));
    h.frames(1);
    SceneObject& pane = h.object("Window_1_3_0");
    // Stops here if the layout differs, since the next lines reach for the children by index: 0 is
    // the whole pane, 1 the shards.
    ASSERT_EQ(pane.transform().childCount(), 2u);
    SceneObject& whole = pane.transform().child(0).object();
    SceneObject& shards = pane.transform().child(1).object();
    EXPECT_TRUE(whole.activeSelf());
    EXPECT_FALSE(shards.activeSelf()) << "no shards before the break";
    // Thrown from the player's hand height straight at the pane.
    h.object("Bottle_1_3_2").transform().setPosition({3.5f, 1.5f, 2.5f});
    // The bottle has about 2 units to go from z 2.5 to the middle of the window's row at 0.5; at
    // speed 8 that takes about 0.25 s of the 0.6 s given.
    h.component<Rigidbody>("Bottle_1_3_2").setVelocity({0, 1, -8});
    h.seconds(0.6);
    EXPECT_TRUE(h.component<game::BreakGlassScript>("Window_1_3_0").isBroken);
    EXPECT_FALSE(whole.activeSelf());
    EXPECT_TRUE(shards.activeSelf()) << "the shards lie on the sill";
}

levelbake::FloorPlan contentPlan(const std::string& level) {
    std::ifstream in(std::string(AH_CONTENT_DIR) + "/levels/" + level + ".txt");
    std::ostringstream text;
    text << in.rdbuf();
    levelbake::FloorPlan plan;
    std::string error;
    EXPECT_TRUE(levelbake::parseFloorPlan(text.str(), level, plan, error)) << error;
    return plan;
}

// Runs while gtest registers the tests, so each .txt plan in the folder gets both ContentLevel
// tests without a change here. A directory is listed in no fixed order; sorting keeps the test
// order stable.
std::vector<std::string> contentLevels() {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(AH_CONTENT_DIR "/levels")) {
        if (entry.path().extension() == ".txt") {
            out.push_back(entry.path().stem().string());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

class ContentLevel : public ::testing::TestWithParam<std::string> {};

TEST_P(ContentLevel, ValidatesLoadsAndRunsWithoutAnErrorInTheLog) {
    const std::string level = GetParam();
    const levelbake::FloorPlan plan = contentPlan(level);
    GameHarness h;
    EXPECT_EQ(h.scenes().validate(level), "");
    h.loadContentScene(level);
    EXPECT_EQ(h.component<UIController>("Canvas").pagesRequired, plan.pagesRequired);
    EXPECT_GE(static_cast<int>(h.scenes().findAllByTag("Take").size()), plan.pagesRequired);
    EXPECT_EQ(h.component<game::EnemyControl>("Enemy").patrolPoints.size(), plan.patrol.size());
    h.seconds(3.0);
    EXPECT_EQ(h.component<FirstPersonController>("Player").levelNumber, plan.level);
    // Read last, so that errors from loading and from the three seconds of play both count.
    for (const LogLine& line : h.engine().log().lines()) {
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
}

// The enemy walks the navigation mesh, not the plan: every patrol point must be reached on
// the mesh from the point before it (and the first from the enemy's start), doors included.
TEST_P(ContentLevel, TheEnemyWalksFromEachPatrolPointToTheNext) {
    const std::string level = GetParam();
    GameHarness h;
    h.loadContentScene(level);
    h.frames(1);
    // Walked by hand, fast: the enemy's own patrol would pause and choose points at random.
    h.component<game::EnemyControl>("Enemy").setEnabled(false);
    auto& agent = h.component<NavAgent>("Enemy");
    agent.setSpeed(25.0f);
    std::string from = "the start";
    for (const auto& point : h.component<game::EnemyControl>("Enemy").patrolPoints) {
        const Vec3 target = point->transform().position();
        // The agent is not put back between points, so each leg starts where the last one ended.
        // ASSERT ends the walk at a point off the mesh, while a point merely not reached is
        // reported and the walk goes on.
        ASSERT_TRUE(agent.setDestination(target)) << point->name() << " is off the mesh";
        float nearest = std::numeric_limits<float>::infinity();
        // Each leg gets at most 300 frames and ends early within 0.6 of its point; starting from
        // infinity makes sure that the first frame runs.
        for (int frame = 0; frame < 300 && nearest > 0.6f; ++frame) {
            h.frames(1);
            nearest =
                std::min(nearest, glm::distance(h.object("Enemy").transform().position(), target));
        }
        EXPECT_LT(nearest, 0.6f) << "from " << from << " to " << point->name();
        from = point->name();
    }
}

// gtest allows only letters, digits and underscores in these names, so a plan's file name has to
// keep to them: 3.txt becomes Level3.
INSTANTIATE_TEST_SUITE_P(Content, ContentLevel, ::testing::ValuesIn(contentLevels()),
                         [](const auto& info) { return "Level" + info.param; });

} // namespace
} // namespace ah::test
