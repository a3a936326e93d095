// Baked levels played by the whole game, headless: what the baker makes of a plan has to work
// for a player, and every level of the game's content has to load and run.
#include "game/interface/UIController.h"
#include "game/player/FirstPersonController.h"
#include "tests/support/GameHarness.h"
#include "tools/levelbake/FloorPlan.h"
#include "tools/levelbake/LevelBuilder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace ah::test {
namespace {

using game::FirstPersonController;
using game::UIController;

// A small room: the item on its desk in the middle, the player on one side of the desk facing
// it, and one page by the wall so that every plan has the page it needs.
std::string deskRoom(char item, int playerX, int playerZ, int facing) {
    std::vector<std::string> rows = {"#######", "#p....#", "#.....#", "#.....#", "#.....#", "#######"};
    rows[2][3] = item;
    rows[static_cast<std::size_t>(playerZ)][static_cast<std::size_t>(playerX)] = 'P';
    std::string text = "level 1\npagesRequired 1\nplayerFacing " + std::to_string(facing) + "\nstorey 1\n";
    for (const std::string& row : rows) {
        text += "|" + row + "|\n";
    }
    return text;
}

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

INSTANTIATE_TEST_SUITE_P(
    Table, DeskItems,
    ::testing::Values(DeskApproach{"PageFromTheSouth", 'p', 3, 3, 0},
                      DeskApproach{"PageFromTheNorth", 'p', 3, 1, 180},
                      DeskApproach{"PageFromTheWest", 'p', 2, 2, 90},
                      DeskApproach{"PageFromTheEast", 'p', 4, 2, 270},
                      DeskApproach{"KeyFromTheEast", 'k', 4, 2, 270},
                      DeskApproach{"FoodFromTheSouth", 'f', 3, 3, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ah::test
