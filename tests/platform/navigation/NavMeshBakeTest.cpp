/*
 * Bakes navigation meshes from small levels written as text and checks which geometry counts,
 * which settings are accepted, what is logged when no mesh results, and how paths run around a
 * wall. Loading a scene does the baking, so settings must be in place before loadScene, and
 * hasNavMesh can be asked straight after it. Where a bake is refused, the tests look for the exact
 * reason in the engine log, so rewording a message breaks them.
 */
#include "tests/platform/navigation/NavigationFixture.h"

#include <cmath>

namespace ah::test {
namespace {

TEST_F(NavigationTest, TheBakeUsesStaticSolidGeometryOnly) {
    // The crate has a solid collider but also a Rigidbody, which is what keeps it out of the bake.
    const std::string crate = R"({ "name": "Crate", "position": [2, 0.5, 0], "components": [
        { "type": "BoxCollider", "size": [2, 1, 2] }, { "type": "Rigidbody" } ] })";
    h.loadScene("s", floorLevel()
                         .box("Pillar", {-2, 1.5f, 0}, {2, 3, 2})
                         .box("Zone", {6, 1, 0}, {2, 2, 2}, R"(, "isTrigger": true)")
                         .raw(crate)
                         .text());
    // The pillar is cut out with a margin; the volume and the loose crate are not.
    const auto nearPillar = navigation().nearestPoint({-2, 0, 0}, {2.0f, 0.5f, 2.0f});
    // The pillar covers -3 to -1 in x and -1 to 1 in z, so the nearest point must lie over 1.1
    // from its centre on one axis. Its top, at 3 m, is beyond the 0.5 m vertical search and cannot
    // be the answer.
    ASSERT_TRUE(nearPillar.has_value());
    EXPECT_TRUE(std::abs(nearPillar->x + 2.0f) > 1.1f || std::abs(nearPillar->z) > 1.1f)
        << nearPillar->x << ", " << nearPillar->z;
    // These are the centres of the zone and the crate. A hit within 0.01 m means the floor mesh
    // runs on beneath them uncut.
    for (const Vec3 p : {Vec3(6, 0, 0), Vec3(2, 0, 0)}) {
        const auto onMesh = navigation().nearestPoint(p, {0.5f, 0.5f, 0.5f});
        ASSERT_TRUE(onMesh.has_value());
        EXPECT_LT(horizontalDistance(*onMesh, p), 0.01f);
    }
}

TEST_F(NavigationTest, ASceneWithNothingToWalkOnHasNoMeshAndItsAgentStandsStill) {
    h.loadScene("s", LevelText().agent({0, 0, 0}).text());
    EXPECT_FALSE(navigation().hasNavMesh());
    EXPECT_FALSE(agent().isOnNavMesh());
    EXPECT_FALSE(agent().setDestination({3.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(h.engine().log().contains(
        "No navigation mesh for scene \"s\": the scene has no static geometry to walk on"));
    h.frames(5);
    EXPECT_EQ(agentPosition(), Vec3(0.0f));
}

// One bad setting and whether a bake should still succeed with it. change is a plain function
// pointer, so the lambdas in the table must not capture anything.
struct SettingsCase {
    const char* name;
    void (*change)(NavMeshSettings&);
    bool bakes;
};

class NavMeshSettingsTest : public NavigationTest,
                            public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(NavMeshSettingsTest, OutOfRangeValuesAreHeldInRangeOrRefusedWithAReason) {
    NavMeshSettings settings;
    GetParam().change(settings);
    navigation().setSettings(settings);
    h.loadScene("s", floorLevel().text());
    EXPECT_EQ(navigation().hasNavMesh(), GetParam().bakes);
    // Bakes again by hand, so that the return value of bake() is held to the same expectation as
    // the bake done on loading.
    EXPECT_EQ(navigation().bake(), GetParam().bakes);
}

// Bad agent sizes, slope and detail values are brought into range and still bake; a cell size or
// cell height of zero or less is refused. The names become test names, so they must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavMeshSettingsTest,
    ::testing::Values(
        SettingsCase{"NoDetailSamples", [](NavMeshSettings& s) { s.detailSampleDistance = 0.0f; },
                     true},
        SettingsCase{"NegativeRadius", [](NavMeshSettings& s) { s.agentRadius = -1.0f; }, true},
        SettingsCase{"NoHeight", [](NavMeshSettings& s) { s.agentHeight = 0.0f; }, true},
        SettingsCase{"SteepSlope", [](NavMeshSettings& s) { s.agentMaxSlope = 400.0f; }, true},
        SettingsCase{"NoEdgeError", [](NavMeshSettings& s) { s.edgeMaxError = 0.0f; }, true},
        SettingsCase{"NoCells", [](NavMeshSettings& s) { s.cellSize = 0.0f; }, false},
        SettingsCase{"FlatCells", [](NavMeshSettings& s) { s.cellHeight = -0.1f; }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavigationTest, ARefusedBakeSaysWhyWhenAgentsNeedIt) {
    NavMeshSettings settings;
    settings.cellSize = 0.0f;
    navigation().setSettings(settings);
    h.loadScene("s", floorLevel().agent({0, 0, 0}).text());
    EXPECT_TRUE(h.engine().log().contains(
        "No navigation mesh for scene \"s\": cell size and cell height must be above 0"));
    EXPECT_FALSE(agent().isOnNavMesh());
}

TEST_F(NavigationTest, GeometryTooWideForOneMeshIsRefusedWithAReason) {
    // The logged 25000 cells a side come from 5000 m at 0.2 m a cell. Squared that is 625 million,
    // far above the 16777216 allowed.
    h.loadScene("s",
                LevelText().box("Plain", {0, -0.5f, 0}, {5000, 1, 5000}).agent({0, 0, 0}).text());
    EXPECT_FALSE(navigation().hasNavMesh());
    EXPECT_TRUE(h.engine().log().contains(
        "No navigation mesh for scene \"s\": the static geometry spans 25000 x 25000 cells, "
        "more than one mesh of 16777216 cells"));
}

TEST_F(NavigationTest, TheMeshIsBakedForTheLargestAgent) {
    // A 1.2 m gap fits an agent of radius 0.4 but not one of radius 0.7.
    LevelText level = floorLevel();
    // The walls end at x = -0.8 (-8.1 + 7.3) and x = 0.8 (8.1 - 7.3), so the opening lies on the
    // straight line from start to goal.
    level.box("WallLeft", {-8.1f, 1.5f, 0}, {14.6f, 3, 0.3f})
        .box("WallRight", {8.1f, 1.5f, 0}, {14.6f, 3, 0.3f});
    h.loadScene("narrow", level.agent({0, 0, 5}).text());
    ASSERT_TRUE(agent().setDestination({0.0f, 0.0f, -5.0f}));
    h.seconds(6.0);
    EXPECT_LT(horizontalDistance(agentPosition(), {0.0f, 0.0f, -5.0f}), 0.01f);
    // level still holds the walls and the first agent, so this scene differs only by Big. Big is
    // never sent anywhere; its larger radius alone changes the mesh that the first agent walks on.
    h.loadScene("wide", level
                            .raw(R"({ "name": "Big", "position": [5, 0, 5], "components": [
        { "type": "NavAgent", "radius": 0.7, "height": 1.8 } ] })")
                            .text());
    // Setting the destination succeeds although it cannot be reached, so only the final position
    // shows that the way is closed.
    ASSERT_TRUE(agent().setDestination({0.0f, 0.0f, -5.0f}));
    h.seconds(6.0);
    EXPECT_GT(agentPosition().z, 0.3f); // the far side is out of reach: it waits at the gap
}

} // namespace
} // namespace ah::test

namespace ah::test {
namespace {

TEST_F(NavigationTest, APathGoesAroundAWallCornerByCorner) {
    h.loadScene("s", floorLevel().box("Wall", {0, 1.5f, 0}, {10, 3, 0.3f}).agent({0, 0, 5}).text());
    const std::vector<Vec3> path = navigation().findPath({0, 0, 5}, {0, 0, -5});
    ASSERT_GE(path.size(), 3u) << "start, at least one corner by the wall's end, goal";
    // The path's own height is put into the expected point, so only the horizontal error counts
    // and a mesh slightly above the floor does no harm.
    EXPECT_LT(glm::distance(path.front(), Vec3(0, path.front().y, 5)), 0.3f);
    EXPECT_LT(glm::distance(path.back(), Vec3(0, path.back().y, -5)), 0.3f);
    // Skips start and goal. The wall ends at x = -5 and 5, and 4.9 leaves a little slack for the
    // mesh outline.
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        EXPECT_GT(std::abs(path[i].x), 4.9f) << "corners lie past the wall's ends";
    }
    EXPECT_TRUE(navigation().findPath({0, 0, 50}, {0, 0, -5}).empty()) << "a start off the mesh";
}

} // namespace
} // namespace ah::test
