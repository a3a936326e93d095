/*
 * Checks when a navigation mesh stored next to a level is used and when the scene is baked afresh.
 * Each test writes level.json into its own temporary directory and loads it by name. Tests that
 * need a stored mesh call prepare(), which loads once to bake and then writes the result, so a
 * second load has something to find. The outcome is read from meshWasPrepared() and from the log
 * line that gives the reason for baking again.
 */
#include "tests/platform/navigation/NavigationFixture.h"
#include "tests/support/TempDir.h"

#include <fstream>

namespace ah::test {
namespace {

// A level read from a file, as the game reads its baked levels, with its navigation mesh
// prepared beside it the way the build prepares one.
class PreparedNavMeshTest : public NavigationTest {
protected:
    PreparedNavMeshTest() { h.engine().scenes().addSceneDirectory(dir.path()); }
    // The stream is a temporary, so the file is flushed and closed by the end of the statement,
    // before a load can read it.
    void writeScene(const LevelText& level) { std::ofstream(dir / "level.json") << level.text(); }
    static LevelText level() {
        // The pillar covers x -3 to -1 and z -1 to 1. The straight way from (5, 5) to (-5, -5)
        // meets its corner at (-1, -1), so the agent has to go round.
        return floorLevel().box("Pillar", {-2, 1.5f, 0}, {2, 3, 2}).agent({5, 0, 5});
    }
    void prepare() {
        // The load comes first because it bakes the mesh that writePrepared() stores.
        ASSERT_EQ(h.engine().scenes().loadNow("level"), "");
        ASSERT_EQ(navigation().writePrepared(), "");
    }
    // The line that says the prepared mesh was not used, with its reason.
    std::string rebakeLine() {
        for (const auto& line : h.engine().log().lines()) {
            // rfind with position 0 can match only at the start of the line, which makes it a
            // prefix test. No match gives an empty string.
            if (line.text.rfind("Navigation mesh of scene \"level\" baked again: ", 0) == 0) {
                return line.text;
            }
        }
        return {};
    }

    TempDir dir;
};

TEST_F(PreparedNavMeshTest, AMeshPreparedFromTheSameSceneIsLoadedInsteadOfBaked) {
    writeScene(level());
    prepare();
    // Taken before the second load replaces the mesh, for comparison with the stored one.
    const int polygons = navigation().polygonCount();
    ASSERT_FALSE(navigation().meshWasPrepared());
    ASSERT_EQ(h.engine().scenes().loadNow("level"), "");
    EXPECT_TRUE(navigation().meshWasPrepared());
    EXPECT_EQ(navigation().polygonCount(), polygons);
    EXPECT_EQ(rebakeLine(), "");
    // The agent stands on it and walks as on a baked one.
    ASSERT_TRUE(agent().setDestination({-5.0f, 0.0f, -5.0f}));
    walk(10.0);
    EXPECT_LT(horizontalDistance(agentPosition(), {-5.0f, 0.0f, -5.0f}), 0.1f);
}

// `name` becomes part of the test's name, `spoil` damages one file after the mesh is prepared, and
// `reason` is text the log line must contain.
struct StaleCase {
    const char* name;
    void (*spoil)(const TempDir& dir);
    const char* reason;
};

class PreparedNavMeshStaleTest : public PreparedNavMeshTest,
                                 public ::testing::WithParamInterface<StaleCase> {};

TEST_P(PreparedNavMeshStaleTest, AMeshThatDoesNotFitItsSceneIsBakedAgainAndSaysWhy) {
    writeScene(level());
    prepare();
    GetParam().spoil(dir);
    ASSERT_EQ(h.engine().scenes().loadNow("level"), "");
    EXPECT_FALSE(navigation().meshWasPrepared());
    EXPECT_TRUE(navigation().hasNavMesh());
    EXPECT_NE(rebakeLine().find(GetParam().reason), std::string::npos) << rebakeLine();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreparedNavMeshStaleTest,
    ::testing::Values(
        StaleCase{
            "TheSceneMovedAWall",
            [](const TempDir& d) {
                // Only the scene changes: the pillar goes from x = -2 to x = 2 while level.navmesh
                // keeps the old layout.
                std::ofstream(d / "level.json")
                    << floorLevel().box("Pillar", {2, 1.5f, 0}, {2, 3, 2}).agent({5, 0, 5}).text();
            },
            "(a stale build)"},
        StaleCase{"TheFileIsCutShort",
                  [](const TempDir& d) {
                      // Dropping the last 9 bytes leaves the start of the file intact, so the
                      // damage has to be noticed further in.
                      std::filesystem::resize_file(
                          d / "level.navmesh", std::filesystem::file_size(d / "level.navmesh") - 9);
                  },
                  "is damaged"},
        StaleCase{
            "TheFileIsSomethingElse",
            [](const TempDir& d) { std::ofstream(d / "level.navmesh") << "not a mesh at all"; },
            "is not a navigation mesh of this game"}),
    [](const auto& info) { return std::string(info.param.name); });

// prepare() is not called, so there is no mesh file. That is an ordinary case and must not log a
// reason.
TEST_F(PreparedNavMeshTest, WithoutAPreparedMeshTheSceneIsBakedWithoutComplaint) {
    writeScene(level());
    ASSERT_EQ(h.engine().scenes().loadNow("level"), "");
    EXPECT_TRUE(navigation().hasNavMesh());
    EXPECT_FALSE(navigation().meshWasPrepared());
    EXPECT_EQ(rebakeLine(), "");
}

} // namespace
} // namespace ah::test
