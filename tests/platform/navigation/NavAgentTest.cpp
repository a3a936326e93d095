#include "tests/platform/navigation/NavigationFixture.h"

#include <cmath>

namespace ah::test {
namespace {

TEST_F(NavigationTest, AnAgentWalksAroundAWallToItsDestinationAndStopsThere) {
    // A wall from x = -5 to 5 across the straight line between start and goal.
    h.loadScene("s", floorLevel().box("Wall", {0, 1.5f, 0}, {10, 3, 0.3f}).agent({0, 0, 5}).text());
    ASSERT_TRUE(navigation().hasNavMesh());
    ASSERT_TRUE(agent().isOnNavMesh());
    const Vec3 goal{0.0f, 0.0f, -5.0f};
    ASSERT_TRUE(agent().setDestination(goal));
    const std::vector<Vec3> trail = walk(15.0);
    for (const Vec3& p : trail) {
        // Never in the wall, and clear of it by most of the agent's radius (the mesh's
        // outline is simplified to within a cell or so).
        EXPECT_FALSE(std::abs(p.x) < 5.25f && std::abs(p.z) < 0.4f) << p.x << ", " << p.z;
    }
    EXPECT_LT(horizontalDistance(agentPosition(), goal), 0.01f);
    EXPECT_NEAR(agent().remainingDistance(), 0.0f, 0.01f);
    EXPECT_EQ(agent().velocity(), Vec3(0.0f));
}

TEST_F(NavigationTest, AnAgentGoesThroughADoorwayAndStopsWithinItsStoppingDistance) {
    // A wall right across the floor with a 1.2 m doorway at x = 3 holding a door that the
    // bake leaves out.
    LevelText level = floorLevel();
    level.box("WallLeft", {-6.3f, 1.5f, 0}, {17.4f, 3, 0.3f})
        .box("WallRight", {9.3f, 1.5f, 0}, {11.4f, 3, 0.3f})
        .box("Door", {3, 1.1f, 0}, {1.2f, 2.2f, 0.1f}, R"(, "navigationStatic": false)")
        .agent({-5, 0, 5}, 3.5f, 1.5f);
    h.loadScene("s", level.text());
    const Vec3 goal{-5.0f, 0.0f, -5.0f};
    ASSERT_TRUE(agent().setDestination(goal));
    const std::vector<Vec3> trail = walk(20.0);
    bool crossedAtTheDoor = false;
    for (std::size_t i = 1; i < trail.size(); ++i) {
        if ((trail[i - 1].z > 0.0f) != (trail[i].z > 0.0f)) {
            crossedAtTheDoor = std::abs(trail[i].x - 3.0f) < 0.6f;
        }
    }
    EXPECT_TRUE(crossedAtTheDoor);
    const float left = horizontalDistance(agentPosition(), goal);
    EXPECT_LE(left, 1.5f + 0.01f);
    EXPECT_GT(left, 1.4f); // it stops at the stopping distance, not on the spot
}

TEST_F(NavigationTest, AClosedDoorwayInTheBakeLeavesTheAgentAsNearAsItCanGet) {
    // The same wall with its doorway baked shut: the far side cannot be reached.
    LevelText level = floorLevel();
    level.box("WallLeft", {-6.3f, 1.5f, 0}, {17.4f, 3, 0.3f})
        .box("WallRight", {9.3f, 1.5f, 0}, {11.4f, 3, 0.3f})
        .box("Door", {3, 1.1f, 0}, {1.2f, 2.2f, 0.1f})
        .agent({-5, 0, 5});
    h.loadScene("s", level.text());
    ASSERT_TRUE(agent().setDestination({-5.0f, 0.0f, -5.0f}));
    walk(20.0);
    EXPECT_GT(agentPosition().z, 0.4f);
}

TEST_F(NavigationTest, AnAgentReachesTheFloorAboveByTheStairs) {
    // Ground floor 20 x 10; an upper floor 3 m up over x < 0 with a stair flight climbing
    // along +x... from x = 8 down to x = 2 (twelve 0.25 m steps, 0.5 m deep) onto a landing.
    LevelText level;
    level.box("Ground", {0, -0.5f, 0}, {20, 1, 10}).box("Upper", {-5, 2.75f, 0}, {10, 0.5f, 10});
    for (int i = 0; i < 12; ++i) {
        const float top = 0.25f * static_cast<float>(i + 1);
        level.box("Step" + std::to_string(i),
                  {7.75f - 0.5f * static_cast<float>(i), top * 0.5f, 3.5f}, {0.5f, top, 2.0f});
    }
    level.box("Landing", {1.0f, 1.5f, 3.5f}, {2.0f, 3.0f, 2.0f}).agent({5, 0, -3});
    h.loadScene("s", level.text());
    const Vec3 goal{-6.0f, 3.0f, -2.0f};
    ASSERT_TRUE(navigation().nearestPoint(goal, {0.5f, 0.5f, 0.5f}).has_value());
    ASSERT_TRUE(agent().setDestination(goal));
    walk(30.0);
    EXPECT_LT(glm::distance(agentPosition(), goal), 0.2f);
}

TEST_F(NavigationTest, ADestinationIsPendingUntilTheNextFrameAndTheDistanceShrinks) {
    h.loadScene("s", floorLevel().agent({-8, 0, 0}).text());
    EXPECT_FALSE(agent().pathPending());
    EXPECT_TRUE(std::isinf(agent().remainingDistance()));
    ASSERT_TRUE(agent().setDestination({8.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(agent().pathPending());
    h.frames(1);
    EXPECT_FALSE(agent().pathPending());
    const float first = agent().remainingDistance();
    EXPECT_NEAR(first, 16.0f, 0.1f);
    h.frames(30);
    EXPECT_LT(agent().remainingDistance(), first - 1.0f);
    EXPECT_NEAR(agent().destination().x, 8.0f, 1e-3f);
}

TEST_F(NavigationTest, AnAgentSpeedsUpToItsSpeedFacesWhereItGoesAndStopsWhenSlowedToZero) {
    h.loadScene("s", floorLevel().agent({-10, 0, 0}, 3.0f).text());
    agent().setDestination({10.0f, 0.0f, 0.0f});
    h.frames(1);
    const float early = glm::length(agent().velocity());
    EXPECT_LT(early, 0.5f); // accelerating at 8 m/s²
    h.frames(60);
    EXPECT_NEAR(glm::length(agent().velocity()), 3.0f, 1e-3f);
    EXPECT_NEAR(agent().velocity().x, 3.0f, 1e-3f);
    EXPECT_LT(angleBetween(h.object("Enemy").transform().forward(), kRight), 1.0f);
    agent().setSpeed(0.0f);
    h.frames(30);
    EXPECT_EQ(agent().velocity(), Vec3(0.0f));
    const float x = agentPosition().x;
    h.frames(10);
    EXPECT_EQ(agentPosition().x, x);
}

TEST_F(NavigationTest, TurningIsLimitedByTheAngularSpeed) {
    h.loadScene("s", floorLevel().agent({0, 0, 0}).text());
    // Faces -z; the destination lies along +x, a quarter turn to the right.
    agent().angularSpeed = 90.0f;
    agent().setDestination({10.0f, 0.0f, 0.0f});
    h.frames(31); // half a second of turning after the plan
    EXPECT_NEAR(angleBetween(h.object("Enemy").transform().forward(), kForward), 45.0f, 2.0f);
}

TEST_F(NavigationTest, WarpPutsTheAgentOnTheMeshAndRefusesPointsFarFromIt) {
    h.loadScene("s", floorLevel().agent({0, 0, 0}).text());
    EXPECT_TRUE(agent().warp({4.0f, 0.3f, -2.0f}));
    EXPECT_NEAR(agentPosition().x, 4.0f, 1e-3f);
    EXPECT_NEAR(agentPosition().y, 0.0f, 0.15f);
    EXPECT_FALSE(agent().warp({4.0f, 30.0f, -2.0f}));
    EXPECT_FALSE(agent().setDestination({100.0f, 0.0f, 0.0f}));
}

std::vector<Vec3> patrolRun() {
    EngineHarness h(3);
    h.engine().addSystem<PhysicsWorld>(h.engine());
    h.engine().addSystem<NavigationSystem>(h.engine());
    registerPhysicsComponents(h.engine().registry());
    registerNavigationComponents(h.engine().registry());
    h.loadScene("s", floorLevel().box("Wall", {0, 1.5f, 0}, {10, 3, 0.3f}).agent({0, 0, 5}).text());
    NavAgent& agent = *h.object("Enemy").getComponent<NavAgent>();
    std::vector<Vec3> trail;
    for (int leg = 0; leg < 4; ++leg) {
        agent.setDestination({h.engine().random().range(-10.0f, 10.0f), 0.0f,
                              h.engine().random().range(-10.0f, 10.0f)});
        for (int i = 0; i < 120; ++i) {
            h.frames(1);
            trail.push_back(h.object("Enemy").transform().position());
        }
    }
    return trail;
}

TEST(NavigationDeterminism, TheSameSeedAndFrameTimeGiveTheSameWalk) {
    const std::vector<Vec3> first = patrolRun();
    EXPECT_EQ(first, patrolRun());
    EXPECT_GT(glm::distance(first.front(), first.back()), 1.0f);
}

} // namespace
} // namespace ah::test
