#include "tests/platform/storage/ChildProcess.h"
#include "tests/platform/storage/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace ah::test {
namespace {

// The program opens its settings store in --data-dir, making the folder if needed.
TEST(SettingsInTheProgram, TheStoreLivesInTheDataDirGivenAndTheFolderIsMade) {
    TempDir dir;
    const auto data = dir / "made" / "for" / "us";
    const ProcessResult run = runProcess(
        {AH_PROGRAM, "--headless", "--frames", "2", "--data-dir", data.string()}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(std::filesystem::is_regular_file(data / "settings.db"));
    EXPECT_EQ(run.err.find("Settings"), std::string::npos) << run.err;
}

TEST(SettingsInTheProgram, AnUnusableDataDirIsAClearError) {
    TempDir dir;
    std::ofstream(dir / "a-file") << "not a folder";
    const ProcessResult run = runProcess(
        {AH_PROGRAM, "--headless", "--frames", "1", "--data-dir", (dir / "a-file").string()},
        dir.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "afterhours: the data dir \"" + (dir / "a-file").string() +
                           "\" is not a directory\n");
}

} // namespace
} // namespace ah::test
