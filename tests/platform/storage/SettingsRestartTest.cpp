/*
 * Runs the settings tool as separate processes over one data folder, so what a later run prints
 * can only come from files an earlier run left. The tests compare exit codes and printed text.
 */
#include "tests/platform/storage/ChildProcess.h"
#include "tests/platform/storage/TempDir.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

class SettingsAcrossRestarts : public ::testing::Test {
protected:
    // Puts the program and the data folder in front of the operations. Both folders last for the
    // whole test, so successive calls share the same settings.
    ProcessResult tool(std::vector<std::string> ops) {
        ops.insert(ops.begin(), {AH_SETTINGS_TOOL, data.path().string()});
        return runProcess(std::move(ops), scratch.path());
    }
    TempDir data;
    TempDir scratch;
};

TEST_F(SettingsAcrossRestarts, ValuesWrittenByOneProcessAreReadByTheNext) {
    const ProcessResult first = tool({"set-int", "Language", "3", "set-float", "Volume", "0.3",
                                      "set-float", "Sensitivity", "4.9"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const ProcessResult second = tool({"get-int", "Language", "get-float", "Volume", "get-float",
                                       "Sensitivity", "has", "ContrType"});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(second.out, "3\n0.3\n4.9\nno\n");
    EXPECT_EQ(second.err, "") << "nothing to complain about";
}

TEST_F(SettingsAcrossRestarts, AFrameEndCommitSurvivesACrashRightAfterIt) {
    const ProcessResult crashed = tool({"set-int", "CompletedLevels", "5", "frame-end", "set-int",
                                        "CompletedLevels", "6", "crash"});
    // The tool's crash operation exits with 3 and a bad operation with 2, so 3 proves the run got
    // that far. It skips destructors, so the pending 6 is never written.
    ASSERT_EQ(crashed.exitCode, 3);
    const ProcessResult next = tool({"get-int", "CompletedLevels"});
    EXPECT_EQ(next.out, "5\n")
        << "what the frame end wrote is there; the change after it died with the process";
}

TEST_F(SettingsAcrossRestarts, AValueChangedInALaterRunReplacesTheOldOne) {
    ASSERT_EQ(tool({"set-float", "Volume", "1"}).exitCode, 0);
    ASSERT_EQ(tool({"set-float", "Volume", "0.3"}).exitCode, 0);
    EXPECT_EQ(tool({"get-float", "Volume"}).out, "0.3\n");
}

} // namespace
} // namespace ah::test
