/*
 * Puts the settings store on storage that fails and checks that saved values survive, that
 * failures are logged sparingly, and that saving resumes once the fault is gone. A table of
 * faults, each with a way to cause and to undo it, runs on a small disk where one is available.
 * Separate tests cover a damaged file, plain file permissions and a lock held briefly by another
 * connection. Most begin with a file written under good conditions and compare it after the fault.
 */
#include "platform/engine/Log.h"
#include "platform/storage/SettingsStore.h"
#include "tests/platform/storage/SettingsFile.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <thread>

namespace ah::test {
namespace {

// Reads the raw file, so a comparison notices any changed byte, not just changed settings. A file
// that cannot be opened reads as empty.
std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> filesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified; sorting gives a stable list.
    std::sort(names.begin(), names.end());
    return names;
}

int errorLines(const Log& log) {
    return static_cast<int>(
        std::count_if(log.lines().begin(), log.lines().end(),
                      [](const LogLine& l) { return l.level == LogLevel::Error; }));
}

// The player's progress, saved by an earlier run that closed cleanly.
void writeProgress(const std::filesystem::path& dir) {
    Log log;
    log.setEcho(false);
    // Nothing commits explicitly: the store writes both values when it is destroyed at the end of
    // this function.
    SettingsStore store(log, dir);
    store.setInt("CompletedLevels", 6);
    store.setFloat("Volume", 0.3f);
}

// One way for storage to fail. apply brings the fault about after the file was written; mend must
// undo it while a store still has the file open. The name becomes part of the test's name.
struct DiskFault {
    const char* name;
    std::function<void(SmallDisk& disk, const std::filesystem::path& file)> apply;
    std::function<void(SmallDisk& disk, const std::filesystem::path& file)> mend;
};

class SettingsOnAFaultyDisk : public ::testing::TestWithParam<DiskFault> {
protected:
    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running.
        if (!disk.available()) {
            GTEST_SKIP() << "no disk of our own here: " << disk.whyNot();
        }
        log.setEcho(false);
        dir = disk / "data";
        std::filesystem::create_directory(dir);
        writeProgress(dir);
        // Taken after the progress is written and before the fault begins, as the state the file
        // must keep.
        before = readBytes(dir / "settings.db");
        GetParam().apply(disk, dir / "settings.db");
    }

    SmallDisk disk{1 << 20};
    std::filesystem::path dir;
    std::string before;
    Log log;
};

// Once, a full disk made the store set the good file aside at every frame end: 3,000 frames
// left 3,004 set-aside files and the player's progress out of sight.
TEST_P(SettingsOnAFaultyDisk, KeepsTheFileAndItsValuesAndTriesAgainOnlyNowAndThen) {
    {
        SettingsStore store(log, dir);
        EXPECT_EQ(store.getInt("CompletedLevels"), 6) << "the values it could read";
        EXPECT_EQ(store.getFloat("Volume"), 0.3f);
        for (int frame = 1; frame <= 3000; ++frame) {
            store.setInt("frame", frame); // a change every frame, as a slider being dragged
            // Called directly, as no engine runs here; each call stands for one frame.
            store.onFrameEnd();
        }
        EXPECT_TRUE(store.cannotSave());
        EXPECT_EQ(store.getInt("frame"), 3000);
        EXPECT_EQ(errorLines(log), 1) << "told once: " << log.lines().front().text;
        // Nothing set aside: at most the file's own log and index files beside it.
        for (const std::string& name : filesIn(dir)) {
            EXPECT_TRUE(name == "settings.db" || name == "settings.db-wal" ||
                        name == "settings.db-shm")
                << name;
        }
        // Identical to the last byte: failed attempts must leave no trace in the main file.
        EXPECT_EQ(readBytes(dir / "settings.db"), before);

        GetParam().mend(disk, dir / "settings.db");
        // The store retries on its own schedule, so up to 1,800 further frames are allowed. If the
        // waits kept doubling from 30, the attempt after frame 1891 would come at 3811, which is
        // 811 frames into this loop.
        for (int frame = 0; frame < 1800 && store.cannotSave(); ++frame) {
            store.onFrameEnd();
        }
        EXPECT_FALSE(store.cannotSave());
        // One line for the failure and one for the recovery, whatever the number of attempts
        // between them.
        ASSERT_EQ(log.lines().size(), 2u);
        // Attempts came after 30, 60, 120, ... frames: a handful, never one a frame.
        const std::string& saved = log.lines().back().text;
        EXPECT_TRUE(saved.starts_with("Settings saved to")) << saved;
        // The 7 skips the length of " after "; stoi then reads the digits and stops at the next
        // space.
        const int attempts = std::stoi(saved.substr(saved.find(" after ") + 7));
        // With waits doubling from 30, attempts fall at frames 1, 31, 91, 211, 451, 931 and 1891:
        // seven failures in 3,000 frames.
        EXPECT_LE(attempts, 9) << saved;
    }
    // Read after the store is closed: the latest value has arrived, and the old progress is still
    // beside it.
    EXPECT_EQ(fileValue(dir / "settings.db", "frame"), "int 3000");
    EXPECT_EQ(fileValue(dir / "settings.db", "CompletedLevels"), "int 6");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsOnAFaultyDisk,
    ::testing::Values(
        DiskFault{"FullDisk", [](SmallDisk& disk, const auto&) { disk.fill(); },
                  [](SmallDisk& disk, const auto&) { disk.freeSpace(); }},
        DiskFault{"ReadOnlyFile",
                  [](SmallDisk& disk, const auto& file) { disk.makeFileReadOnly(file); },
                  [](SmallDisk&, const auto& file) { umount2(file.c_str(), MNT_DETACH); }},
        DiskFault{"ReadOnlyDisk", [](SmallDisk& disk, const auto&) { disk.makeReadOnly(); },
                  [](SmallDisk& disk, const auto&) {
                      // A remount without the read-only flag makes the disk writable again.
                      ASSERT_EQ(mount(nullptr, disk.path().c_str(), nullptr, MS_REMOUNT, nullptr),
                                0);
                  }}),
    [](const ::testing::TestParamInfo<DiskFault>& info) { return info.param.name; });

TEST(SettingsOnAFullDisk, ADamagedFileIsSetAsideOnceAndNeverAgain) {
    SmallDisk disk(1 << 20);
    if (!disk.available()) {
        GTEST_SKIP() << "no disk of our own here: " << disk.whyNot();
    }
    // Not a database, as SQLite expects its own header at the start. It has to be written before
    // the disk is filled.
    std::ofstream(disk / "settings.db", std::ios::binary) << std::string(3000, 'x');
    disk.fill();
    Log log;
    log.setEcho(false);
    SettingsStore store(log, disk.path());
    for (int frame = 1; frame <= 3000; ++frame) {
        store.setInt("frame", frame);
        store.onFrameEnd();
    }
    const std::vector<std::string> files = filesIn(disk.path());
    // Matches by prefix, so a second copy under a numbered name would be counted too.
    EXPECT_EQ(
        std::count_if(files.begin(), files.end(),
                      [](const std::string& f) { return f.starts_with("settings.db.corrupt"); }),
        1);
    // Setting the file aside must keep its content whole, even with no space left.
    EXPECT_EQ(readBytes(disk / "settings.db.corrupt"), std::string(3000, 'x'));
    EXPECT_LE(errorLines(log), 2) << "set aside, and cannot be saved";
    EXPECT_TRUE(store.cannotSave());
}

// Where no disk of our own can be had, file permissions make the same faults; they do not
// hold for root, which the disk tests cover.
TEST(SettingsWithoutWritePermission, KeepTheFileAndItsValues) {
    // Root bypasses permission bits, so the writes expected to fail would succeed.
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes whatever the permissions say";
    }
    struct Case {
        const char* name;
        bool folderToo;
    };
    for (const Case c : {Case{"read-only file", false}, Case{"read-only folder", true}}) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        writeProgress(dir.path());
        chmod((dir.path() / "settings.db").c_str(), 0444);
        if (c.folderToo) {
            // Without write permission on the folder, no file can be created, renamed or removed
            // in it, so the store cannot put anything beside the database either.
            chmod(dir.path().c_str(), 0555);
        }
        Log log;
        log.setEcho(false);
        {
            SettingsStore store(log, dir.path());
            EXPECT_EQ(store.getInt("CompletedLevels"), 6);
            store.setInt("CompletedLevels", 7);
            // The scope ends right after this, so the store's last attempt on destruction is also
            // over before the checks.
            EXPECT_FALSE(store.commit());
        }
        for (const std::string& name : filesIn(dir.path())) {
            EXPECT_EQ(name.find("corrupt"), std::string::npos) << name;
        }
        // Gives the folder back its write permission before the file is opened again and the
        // temporary folder goes away.
        chmod(dir.path().c_str(), 0755);
        EXPECT_EQ(fileValue(dir.path() / "settings.db", "CompletedLevels"), "int 6");
    }
}

// Two runs of the game on one store: the second waits for the first's commit instead of
// failing it as locked.
TEST(SettingsSharedWithAnotherProgram, AWriteWaitsForABriefLockInsteadOfFailing) {
    TempDir dir;
    Log log;
    log.setEcho(false);
    SettingsStore store(log, dir.path());
    store.setInt("a", 1);
    ASSERT_TRUE(store.commit());
    SqliteDatabase other(dir.path() / "settings.db");
    // IMMEDIATE takes the write lock at once instead of at the first write, so the lock is held
    // before the thread starts.
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE")) << other.errorMessage();
    std::thread release([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        other.exec("COMMIT");
    });
    store.setInt("a", 2);
    // Kept in a variable so that the thread is joined before anything is checked. Destroying a
    // thread that was not joined would end the program, and the thread uses the other connection.
    const bool committed = store.commit();
    release.join();
    EXPECT_TRUE(committed);
    // A wait that ends well is not worth a log line. The message after the check is only evaluated
    // when it fails, and then there is a first line to show.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    EXPECT_EQ(fileValue(dir.path() / "settings.db", "a"), "int 2");
}

} // namespace
} // namespace ah::test
