/*
 * Checks the store's everyday rules: fallbacks, one type per key, exact round trips, deletion and
 * what counts as a pending change. Several tests write through one store, destroy it and open
 * another on the same folder, so that values must come from the file and not from memory. Others
 * commit and look at the file through a separate connection while the store is still open.
 */
#include "platform/storage/SettingsStore.h"

#include "platform/engine/Log.h"
#include "tests/platform/storage/SettingsFile.h"
#include "tests/platform/storage/TempDir.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace ah::test {
namespace {

class SettingsStoreBasics : public ::testing::Test {
protected:
    SettingsStoreBasics() { log.setEcho(false); }
    // Each call builds a new store on the same folder and log. To test reopening, the earlier
    // store must be destroyed first, which also writes its pending values.
    std::unique_ptr<SettingsStore> open() {
        return std::make_unique<SettingsStore>(log, dir.path());
    }
    std::filesystem::path file() const { return dir / "settings.db"; }

    TempDir dir;
    Log log;
};

TEST_F(SettingsStoreBasics, MissingKeysReadAsTheFallback) {
    auto store = open();
    EXPECT_EQ(store->getInt("Language"), 0);
    EXPECT_EQ(store->getInt("Language", 7), 7);
    EXPECT_EQ(store->getFloat("Volume"), 0.0f);
    EXPECT_EQ(store->getFloat("Volume", 0.5f), 0.5f);
    EXPECT_FALSE(store->hasKey("Language"));
}

TEST_F(SettingsStoreBasics, ValuesComeBackExactlyAfterReopening) {
    struct Case {
        const char* key;
        bool isFloat;
        int i;
        float f;
    };
    // The integers are the ends of the int range and values around zero. 4.9f and 0.3f have no
    // exact binary form, yet can be compared with equality because a float widened to double and
    // narrowed again is unchanged.
    const Case cases[] = {
        {"zero", false, 0, 0},
        {"negative", false, -5, 0},
        {"largest", false, std::numeric_limits<int>::max(), 0},
        {"smallest", false, std::numeric_limits<int>::min(), 0},
        {"sensitivity", true, 0, 4.9f},
        {"third", true, 0, 0.3f},
        {"tiny", true, 0, std::numeric_limits<float>::denorm_min()},
        {"huge", true, 0, std::numeric_limits<float>::max()},
        {"infinite", true, 0, -std::numeric_limits<float>::infinity()},
    };
    {
        auto store = open();
        for (const Case& c : cases) {
            c.isFloat ? store->setFloat(c.key, c.f) : store->setInt(c.key, c.i);
        }
    }
    auto store = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(store->hasKey(c.key));
        if (c.isFloat) {
            // The fallback 99 is not among the stored values, so a failed read cannot pass for a
            // good one.
            EXPECT_EQ(store->getFloat(c.key, 99.0f), c.f);
        } else {
            EXPECT_EQ(store->getInt(c.key, 99), c.i);
        }
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsStoreBasics, AKeyHoldsOneTypeAndReadingTheOtherGivesTheFallback) {
    {
        auto store = open();
        store->setInt("mode", 3);
        // The stored 3 is not converted to 3.0f; a read of the other type acts as if the key were
        // missing.
        EXPECT_EQ(store->getFloat("mode", -1.0f), -1.0f);
        store->setFloat("mode", 2.5f);
        EXPECT_EQ(store->getInt("mode", -1), -1);
        EXPECT_EQ(store->getFloat("mode"), 2.5f);
    }
    auto store = open();
    EXPECT_EQ(store->getFloat("mode"), 2.5f);
    EXPECT_EQ(store->getInt("mode", -1), -1);
    EXPECT_EQ(fileValue(file(), "mode"), "float 2.5");
}

TEST_F(SettingsStoreBasics, KeysAreDataNotSql) {
    // The last key is given its length, 10, because building it from the literal alone would stop
    // at the NUL and store "nul".
    const std::string keys[] = {"'; DROP TABLE settings; --",  "a\"b", "?1", "", "ключ", "x\ny",
                                std::string("nul\0inside", 10)};
    {
        auto store = open();
        int n = 0;
        for (const std::string& key : keys) {
            // Each key gets its own number, 1 to 7, so two keys mixed up or merged would show in
            // the reads or in the row count.
            store->setInt(key, ++n);
        }
    }
    auto store = open();
    int n = 0;
    for (const std::string& key : keys) {
        EXPECT_EQ(store->getInt(key), ++n) << key;
    }
    EXPECT_EQ(fileRowCount(file()), static_cast<int>(std::size(keys)));
    EXPECT_FALSE(store->hasKey("nul")) << "a key is cut at a NUL nowhere";
}

TEST_F(SettingsStoreBasics, KeysAreCaseSensitive) {
    auto store = open();
    store->setInt("Volume", 1);
    EXPECT_FALSE(store->hasKey("volume"));
}

TEST_F(SettingsStoreBasics, DeleteAllEmptiesTheFileButKeepsWhatIsSetAfterIt) {
    {
        auto store = open();
        store->setInt("a", 1);
        store->setFloat("b", 2.0f);
        // Committing first puts a and b in the file, so deleteAll() has rows to remove there and
        // not just values in memory.
        ASSERT_TRUE(store->commit());
        store->deleteAll();
        EXPECT_FALSE(store->hasKey("a"));
        EXPECT_EQ(store->getFloat("b", -1.0f), -1.0f);
        store->setInt("c", 3);
    }
    auto store = open();
    EXPECT_FALSE(store->hasKey("a"));
    EXPECT_FALSE(store->hasKey("b"));
    EXPECT_EQ(store->getInt("c"), 3);
    // One row is left, the one for c, which was set after the deletion.
    EXPECT_EQ(fileRowCount(file()), 1);
}

TEST_F(SettingsStoreBasics, NaNIsRefusedAndTheOldValueKept) {
    auto store = open();
    store->setFloat("Volume", 0.3f);
    // SQLite stores a bound NaN as NULL, which would lose the number, so the store has to turn it
    // away before it gets that far.
    store->setFloat("Volume", std::nanf(""));
    EXPECT_EQ(store->getFloat("Volume"), 0.3f);
    EXPECT_TRUE(log.contains("Setting \"Volume\" not changed: NaN cannot be stored"));
    EXPECT_TRUE(store->commit());
    EXPECT_EQ(fileValue(file(), "Volume"), "float 0.3");
}

TEST_F(SettingsStoreBasics, WritingTheSameValueAgainIsNoChange) {
    auto store = open();
    store->setFloat("Volume", 0.3f);
    ASSERT_TRUE(store->commit());
    const auto commits = store->commitCount();
    store->setFloat("Volume", 0.3f);
    EXPECT_FALSE(store->hasPendingChanges());
    store->setInt("Volume", 0);
    EXPECT_TRUE(store->hasPendingChanges()) << "a change of type is a change";
    ASSERT_TRUE(store->commit());
    // Exactly one more commit: the repeated 0.3f added none, and the change from float to int
    // added one.
    EXPECT_EQ(store->commitCount(), commits + 1);
}

TEST_F(SettingsStoreBasics, TheFileIsInTheDataDirAndUsesWriteAheadLogging) {
    auto store = open();
    store->setInt("a", 1);
    ASSERT_TRUE(store->commit());
    EXPECT_EQ(store->file(), file());
    // The store stays open during these checks, since SQLite normally removes the -wal file when
    // the last connection closes. The journal mode is kept in the database file, so a second
    // connection sees it too.
    SqliteDatabase db(file());
    SqliteStatement mode = db.prepare("PRAGMA journal_mode");
    ASSERT_EQ(mode.step(), SqliteStatement::Step::Row);
    EXPECT_EQ(mode.columnText(0), "wal");
    EXPECT_TRUE(std::filesystem::exists(dir / "settings.db-wal"));
}

} // namespace
} // namespace ah::test
