/*
 * Builds small folder trees in a temporary directory and checks which prefix findGameFiles settles
 * on when it starts at a program's folder and looks upwards. A prefix counts once it has a content
 * folder under AH_DATA_SUBDIR; a data folder without one is passed over. The last test leaves the
 * made-up trees behind and feeds the result of executableFolder to findGameFiles, so it depends on
 * the real build tree.
 */
#include "platform/system/GameFiles.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

// Makes the content folder alone. The levels and sounds paths checked below therefore have to be
// returned without those folders existing.
void makeGameFiles(const std::filesystem::path& prefix) {
    std::filesystem::create_directories(prefix / AH_DATA_SUBDIR / "content");
}

TEST(GameFiles, AreFoundInTheNearestPrefixAtOrAboveTheProgram) {
    TempDir root;
    makeGameFiles(root / "usr");
    makeGameFiles(root / "build");
    // A folder with the right name but no content in it is someone else's.
    std::filesystem::create_directories(root / "build/tests/share/afterhours");
    struct Case {
        const char* name;
        std::filesystem::path program;
        std::filesystem::path prefix;
    };
    const Case cases[] = {
        {"installed", root / "usr/bin", root / "usr"},
        {"a build tree's program", root / "build/app", root / "build"},
        {"a test deeper in the build tree", root / "build/tests/platform/system", root / "build"},
        {"the prefix itself", root / "usr", root / "usr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tree is shared by the cases and grows as they run. Folders that already exist, such
        // as usr in the last case, are accepted.
        std::filesystem::create_directories(c.program);
        const std::optional<GameFiles> found = findGameFiles(c.program);
        ASSERT_TRUE(found);
        const std::filesystem::path data = c.prefix / AH_DATA_SUBDIR;
        EXPECT_EQ(found->content, data / "content");
        EXPECT_EQ(found->levels, data / "levels");
        EXPECT_EQ(found->sounds, data / "sounds");
    }
}

TEST(GameFiles, AreNotFoundWhereNoPrefixAboveHasThem) {
    TempDir root;
    std::filesystem::create_directories(root / "opt/game/bin");
    std::filesystem::create_directories(root / "opt/game/share/afterhours");
    // Unless the machine itself has the game installed at its root, nothing is found.
    if (std::filesystem::is_directory(std::filesystem::path("/") / AH_DATA_SUBDIR / "content")) {
        GTEST_SKIP() << "this machine has the game's files at /" << AH_DATA_SUBDIR;
    }
    EXPECT_FALSE(findGameFiles(root / "opt/game/bin"));
}

TEST(GameFiles, TheProgramsFolderIsTheOneThisTestRunsFrom) {
    std::string error;
    const std::filesystem::path folder = executableFolder(error);
    EXPECT_EQ(error, "");
    // Ties the test to its program's file name: renaming the system_tests binary breaks this
    // check.
    EXPECT_TRUE(std::filesystem::exists(folder / "system_tests")) << folder;
    // The test sits in the build tree, whose data folder holds the game's content.
    const std::optional<GameFiles> found = findGameFiles(folder);
    ASSERT_TRUE(found);
    EXPECT_TRUE(std::filesystem::exists(found->content / "config" / "scenes.json"));
}

} // namespace
} // namespace ah::test
