/*
 * Puts an unusable settings.db, or a data folder that is absent or cannot be made, in front of a
 * SettingsStore and checks what its constructor moves, logs and keeps. The parameterised test
 * pairs a function that spoils the folder with the reason expected in the log; the plain tests
 * take name clashes, a leftover -wal file, an empty file and folder trouble. Where a test does not
 * call commit(), it lets the store go out of scope before reading the file back, because
 * destruction writes what is pending.
 */
#include "platform/engine/Log.h"
#include "platform/storage/SettingsStore.h"
#include "tests/platform/storage/SettingsFile.h"
#include "tests/support/TempDir.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>

namespace ah::test {
namespace {

// Overwrites bytes in place from offset at and leaves the rest of an existing file alone, which is
// what lets a case damage one part of a good database.
void writeBytes(const std::filesystem::path& file, const std::string& bytes,
                std::streamoff at = 0) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    // Opening with ios::in fails when the file does not exist. The second open, without it,
    // creates the file; it would empty an existing one, so it must not come first.
    if (!out) {
        out.open(file, std::ios::binary | std::ios::out);
    }
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A good settings file with enough keys to fill several pages.
void writeGoodFile(const std::filesystem::path& dir, Log& log) {
    // There is no commit() here: the rows reach the file when the store is destroyed at the end of
    // the function, so callers can damage the file straight away.
    SettingsStore store(log, dir);
    for (int i = 0; i < 400; ++i) {
        store.setInt("key number " + std::to_string(i), i);
    }
}

void makeDatabase(const std::filesystem::path& file, const char* sql) {
    SqliteDatabase db(file);
    ASSERT_TRUE(db.exec(sql)) << db.errorMessage();
}

// One way to spoil the data folder. make gets the folder, not the file, because a case may put
// something other than a file at settings.db.
struct BadFile {
    const char* name;
    std::function<void(const std::filesystem::path& dir, Log& log)> make;
    const char* reason; // part of the log line
};

class BadSettingsFile : public ::testing::TestWithParam<BadFile> {
protected:
    BadSettingsFile() { log.setEcho(false); }
    TempDir dir;
    Log log;
};

TEST_P(BadSettingsFile, IsMovedAsideWithOneLogLineAndTheGameGoesOnFromDefaults) {
    const std::filesystem::path file = dir / "settings.db";
    const std::filesystem::path aside = dir / "settings.db.corrupt";
    GetParam().make(dir.path(), log);
    // Some makers run a store on this same log, so it is cleared to make the count of one line
    // below cover only the store under test.
    log.clear();
    // In the folder case there are no bytes to compare, so original stays empty and the later
    // comparison is skipped.
    const bool regularFile = std::filesystem::is_regular_file(file);
    const std::string original = regularFile ? readBytes(file) : "";

    {
        SettingsStore store(log, dir.path());
        ASSERT_EQ(log.lines().size(), 1u);
        const LogLine& line = log.lines().front();
        EXPECT_EQ(line.level, LogLevel::Error);
        // SQLite's integrity report has a line break after "*** in database main ***"; the
        // DamagedPages case expects "; " in that place, so the whole reason stays on one line.
        EXPECT_EQ(line.text.find('\n'), std::string::npos) << line.text;
        EXPECT_TRUE(
            line.text.starts_with("Settings file \"" + file.string() + "\" could not be used ("))
            << line.text;
        EXPECT_NE(line.text.find(GetParam().reason), std::string::npos) << line.text;
        EXPECT_TRUE(line.text.ends_with("; moved it to \"" + aside.string() +
                                        "\" and started from defaults"))
            << line.text;

        // These keys come from the makers: "key number 1" from writeGoodFile, "Volume" from the
        // table of another shape. Neither may leak into the fresh store.
        EXPECT_FALSE(store.hasKey("key number 1"));
        EXPECT_FALSE(store.hasKey("Volume"));
        store.setFloat("Volume", 0.3f);
    }
    // Tests for existence only, since what was moved may be a folder.
    ASSERT_TRUE(std::filesystem::exists(aside));
    if (regularFile) {
        EXPECT_EQ(readBytes(aside), original) << "the old file is kept as it was";
    }
    log.clear();
    SettingsStore reopened(log, dir.path());
    EXPECT_EQ(reopened.getFloat("Volume"), 0.3f) << "the new file works";
    EXPECT_TRUE(log.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadSettingsFile,
    ::testing::Values(
        BadFile{"NotADatabase",
                [](const std::filesystem::path& dir, Log&) {
                    // An SQLite file starts with a fixed signature, which a run of x does not
                    // have.
                    writeBytes(dir / "settings.db", std::string(3000, 'x'));
                },
                "file is not a database"},
        BadFile{"DamagedPages",
                [](const std::filesystem::path& dir, Log& log) {
                    // With 4096-byte pages, page 1 is bytes 0 to 4095 and the noise covers page 2
                    // exactly. The header and schema on page 1 stay good, so the damage shows only
                    // when the table's pages are checked.
                    writeGoodFile(dir, log);
                    // The table's first page: 4096 bytes of noise.
                    writeBytes(dir / "settings.db", std::string(4096, '\xa5'), 4096);
                },
                "it is damaged: *** in database main ***; Page 2:"},
        BadFile{"CutShort",
                [](const std::filesystem::path& dir, Log& log) {
                    writeGoodFile(dir, log);
                    // Leaves page 1 whole and 100 bytes of page 2, while the header still tells of
                    // a longer file.
                    std::filesystem::resize_file(dir / "settings.db", 4096 + 100);
                },
                "malformed"},
        // Found by the fuzzer: a header naming a schema format this SQLite cannot read once
        // left the file in place and the game unable to save for good.
        BadFile{"AFormatTooNew",
                [](const std::filesystem::path& dir, Log& log) {
                    writeGoodFile(dir, log);
                    // Bytes 44 to 47 of the header hold the schema format as a big-endian number,
                    // here 5, where SQLite knows 1 to 4. The length is passed because the literal
                    // starts with a NUL and would otherwise give an empty string.
                    writeBytes(dir / "settings.db", std::string("\0\0\0\x05", 4), 44);
                },
                "unsupported file format"},
        BadFile{"AnotherProgramsDatabase",
                [](const std::filesystem::path& dir, Log&) {
                    makeDatabase(dir / "settings.db",
                                 "CREATE TABLE scores (name TEXT, points INTEGER)");
                },
                "it is not a settings file"},
        BadFile{"SettingsTableOfAnotherShape",
                [](const std::filesystem::path& dir, Log&) {
                    // The table and column names match, but value is declared TEXT and holds a
                    // word, so matching names are not enough to be accepted.
                    makeDatabase(dir / "settings.db",
                                 "CREATE TABLE settings (key TEXT, value TEXT);"
                                 "INSERT INTO settings VALUES ('Volume', 'loud')");
                },
                "it is not a settings file"},
        BadFile{"ValueOutOfRange",
                [](const std::filesystem::path& dir, Log& log) {
                    {
                        // The store must be closed before the UPDATE, or the row might not be in
                        // the file yet. The new value is 2 to the power 40, too large for the int
                        // that setInt takes, so it has to be written with plain SQL.
                        SettingsStore store(log, dir);
                        store.setInt("Language", 1);
                    }
                    makeDatabase(
                        dir / "settings.db",
                        "UPDATE settings SET value = 1099511627776 WHERE key = 'Language'");
                },
                "the value of \"Language\" is out of range"},
        BadFile{"AFolderInItsPlace",
                [](const std::filesystem::path& dir, Log&) {
                    std::filesystem::create_directory(dir / "settings.db");
                },
                "it is not a file"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return info.param.name; });

TEST(SettingsFileRecovery, ASecondBadFileIsMovedAsideUnderTheNextFreeName) {
    TempDir dir;
    Log log;
    log.setEcho(false);
    // The first aside name is already taken, so the new bad file has to become .corrupt.1 and the
    // older one must keep its bytes.
    writeBytes(dir / "settings.db.corrupt", "an older bad file");
    writeBytes(dir / "settings.db", std::string(3000, 'x'));
    SettingsStore store(log, dir.path());
    EXPECT_EQ(readBytes(dir / "settings.db.corrupt"), "an older bad file");
    EXPECT_EQ(readBytes(dir / "settings.db.corrupt.1"), std::string(3000, 'x'));
}

TEST(SettingsFileRecovery, ALogLeftByTheBadFileGoesAsideWithIt) {
    // A log file next to the new file would be replayed into it. (SQLite clears away the log
    // of a file it can open; this one it cannot.)
    TempDir dir;
    Log log;
    log.setEcho(false);
    std::filesystem::create_directory(dir / "settings.db");
    writeBytes(dir / "settings.db-wal", "the old file's log");
    {
        SettingsStore store(log, dir.path());
        store.setInt("a", 1);
    }
    // The suffix follows the new name, settings.db.corrupt plus -wal, which is how SQLite pairs a
    // log with its database.
    EXPECT_EQ(readBytes(dir / "settings.db.corrupt-wal"), "the old file's log");
    EXPECT_EQ(fileValue(dir / "settings.db", "a"), "int 1");
}

TEST(SettingsFileRecovery, AnEmptyFileIsANewStoreNotABadOne) {
    TempDir dir;
    Log log;
    log.setEcho(false);
    // Writing no bytes still creates the file. SQLite takes a file of zero length for a new, empty
    // database.
    writeBytes(dir / "settings.db", "");
    SettingsStore store(log, dir.path());
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.db.corrupt"));
    store.setInt("a", 1);
    EXPECT_TRUE(store.commit());
}

TEST(SettingsFileRecovery, AMissingDataDirIsMade) {
    TempDir dir;
    Log log;
    log.setEcho(false);
    SettingsStore store(log, dir / "no" / "such" / "dir");
    store.setInt("Language", 2);
    EXPECT_TRUE(store.commit());
    EXPECT_EQ(fileValue(dir / "no/such/dir/settings.db", "Language"), "int 2");
    EXPECT_TRUE(log.lines().empty());
}

TEST(SettingsFileRecovery, ADataDirThatCannotBeMadeIsLoggedAndTheGameKeepsItsValuesInMemory) {
    TempDir dir;
    Log log;
    log.setEcho(false);
    // A regular file used as a parent folder makes creation fail with "Not a directory", the text
    // expected in the log line below.
    writeBytes(dir / "in the way", "a file where a folder should be");
    SettingsStore store(log, dir / "in the way" / "dir");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text,
              "Settings file \"" + (dir / "in the way/dir/settings.db").string() +
                  "\" cannot be opened (its folder cannot be made: Not a directory); playing on "
                  "from defaults, which cannot be saved for now; trying again now and then");
    store.setInt("Language", 2);
    EXPECT_EQ(store.getInt("Language"), 2);
    // A failed commit must leave the change pending; dropping it here would leave nothing for the
    // later attempt to write.
    EXPECT_FALSE(store.commit());
    EXPECT_TRUE(store.hasPendingChanges());

    // Once the folder can be made, the next attempt writes what was kept.
    std::filesystem::remove(dir / "in the way");
    // The same store object recovers: this commit() has to make the folder, open the file and
    // write the value 2 held since the failed attempt.
    EXPECT_TRUE(store.commit());
    EXPECT_EQ(fileValue(dir / "in the way/dir/settings.db", "Language"), "int 2");
}

} // namespace
} // namespace ah::test
