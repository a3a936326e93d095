#include "platform/engine/Log.h"
#include "platform/storage/SettingsStore.h"
#include "tests/platform/storage/ChildProcess.h"
#include "tests/platform/storage/SettingsFile.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace ah::test {
namespace {

int countOf(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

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

TEST(SettingsInTheProgram, ADataDirThatIsAFileIsABadCommandLine) {
    TempDir dir;
    std::ofstream(dir / "a-file") << "not a folder";
    const ProcessResult run = runProcess(
        {AH_PROGRAM, "--headless", "--frames", "1", "--data-dir", (dir / "a-file").string()},
        dir.path());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("'" + (dir / "a-file").string() + "' is not a folder"),
              std::string::npos)
        << run.err;
}

// Once the game stopped at start ("cannot be written"); the player can play, unsaved.
TEST(SettingsInTheProgram, AnUnwritableDataDirLetsThePlayerPlayOnDefaults) {
    SmallDisk disk(1 << 20);
    if (!disk.available()) {
        GTEST_SKIP() << "no disk of our own here: " << disk.whyNot();
    }
    disk.makeReadOnly();
    const auto data = disk / "afterhours";
    TempDir scratch;
    const ProcessResult run = runProcess(
        {AH_PROGRAM, "--headless", "--frames", "300", "--data-dir", data.string()}, scratch.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Once at start for the store and once for the log file, and what could not be saved
    // once at quit.
    EXPECT_EQ(countOf(run.err, "[error]"), 3) << run.err;
    EXPECT_EQ(countOf(run.err, "[error] the log file cannot be written"), 1) << run.err;
    EXPECT_EQ(
        countOf(run.err, "cannot be opened (its folder cannot be made: Read-only file system)"), 1)
        << run.err;
    EXPECT_EQ(countOf(run.err, "[error] Settings lost:"), 1) << run.err;
}

// Once, 3,000 frames on a full disk left 3,004 set-aside copies of the settings file and
// 3,007 error lines, and the player's progress out of sight for good.
TEST(SettingsInTheProgram, OnAFullDiskTheProgressStaysAndNothingPilesUp) {
    SmallDisk disk(1 << 20);
    if (!disk.available()) {
        GTEST_SKIP() << "no disk of our own here: " << disk.whyNot();
    }
    {
        Log log;
        log.setEcho(false);
        SettingsStore store(log, disk.path());
        store.setInt("CompletedLevels", 6);
    }
    disk.fill();
    TempDir scratch;
    const ProcessResult run = runProcess(
        {AH_PROGRAM, "--headless", "--frames", "3000", "--data-dir", disk.path().string()},
        scratch.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The store and the log file each say so once, and what could not be saved once at quit.
    EXPECT_EQ(countOf(run.err, "[error]"), 3) << run.err;
    EXPECT_EQ(countOf(run.err, "[error] the log file cannot be written"), 1) << run.err;
    EXPECT_EQ(countOf(run.err, "[error] Settings lost:"), 1) << run.err;
    for (const auto& entry : std::filesystem::directory_iterator(disk.path())) {
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos)
            << entry.path();
    }
    disk.freeSpace();
    EXPECT_EQ(fileValue(disk / "settings.db", "CompletedLevels"), "int 6");
}

} // namespace
} // namespace ah::test
