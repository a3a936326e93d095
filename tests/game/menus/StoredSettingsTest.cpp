/*
 * Checks the stored settings against a real settings file: the names and types of the keys, zero
 * for a missing key, the defaults of a first run and the record of completed levels. A test opens
 * a store with relaunch(), works on it through StoredSettings, and mostly relaunches to see what
 * reached the file. Closing a store writes the changes it still holds, so a relaunch has to come
 * before the file is read directly. It also ends the life of the reference the previous relaunch()
 * returned.
 */
#include "game/menus/StoredSettings.h"

#include "platform/engine/Log.h"
#include "platform/storage/SettingsStore.h"
#include "tests/platform/storage/SettingsFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>

namespace game {
namespace {

using S = StoredSettings;

class StoredSettingsTest : public ::testing::Test {
protected:
    StoredSettingsTest() { log.setEcho(false); }
    // A new run of the game: a store opened afresh on the same folder.
    ah::SettingsStore& relaunch() {
        // Without this reset the new store would be opened while the old one still existed,
        // because the assignment below destroys the old one only afterwards. Its last changes
        // would then reach the file too late for the new store to read.
        store.reset();
        store = std::make_unique<ah::SettingsStore>(log, dir.path());
        return *store;
    }
    std::filesystem::path file() const { return dir / "settings.db"; }

    // The store is declared last and so destroyed first, while the log and the folder it was given
    // still exist.
    ah::test::TempDir dir;
    ah::Log log;
    std::unique_ptr<ah::SettingsStore> store;
};

TEST_F(StoredSettingsTest, TheSevenKeysAndTheirTypes) {
    ah::SettingsStore& s = relaunch();
    const std::pair<S::Key<int>, const char*> ints[] = {{S::kFirstTimeInGame, "1stTimeInGame"},
                                                        {S::kLanguage, "Language"},
                                                        {S::kContrType, "ContrType"},
                                                        {S::kAdsRemoved, "AdsRemoved"},
                                                        {S::kCompletedLevels, "CompletedLevels"}};
    const std::pair<S::Key<float>, const char*> floats[] = {{S::kSensitivity, "Sensitivity"},
                                                            {S::kVolume, "Volume"}};
    // The counter runs on through both loops, so no two keys share a value: the ints get 1 to 5,
    // the floats 0.25 * 6 = 1.5 and 0.25 * 7 = 1.75. Two keys mixed up in the file would show.
    int n = 0;
    for (const auto& [key, name] : ints) {
        EXPECT_EQ(key.name, name);
        S::set(s, key, ++n);
    }
    for (const auto& [key, name] : floats) {
        EXPECT_EQ(key.name, name);
        S::set(s, key, 0.25f * static_cast<float>(++n));
    }
    // Writes the values out and leaves s dangling; from here the test looks only at the file.
    relaunch();
    // Counting again from 0 in the same key order gives back the values that were set.
    n = 0;
    for (const auto& [key, name] : ints) {
        EXPECT_EQ(ah::test::fileValue(file(), name), "int " + std::to_string(++n)) << name;
    }
    char text[32];
    for (const auto& [key, name] : floats) {
        // Quarters are exact in float and in double, so the text worked out here in double matches
        // the stored floats, the first as float 1.5.
        std::snprintf(text, sizeof text, "float %g", 0.25 * ++n);
        EXPECT_EQ(ah::test::fileValue(file(), name), text) << name;
    }
}

TEST_F(StoredSettingsTest, MissingKeysReadAsZero) {
    ah::SettingsStore& s = relaunch();
    for (S::Key<int> key :
         {S::kFirstTimeInGame, S::kLanguage, S::kContrType, S::kAdsRemoved, S::kCompletedLevels}) {
        // Zero is also a value that can be stored, as Language is on a first run, so get() cannot
        // tell a missing key from a stored 0; hasKey() can.
        EXPECT_EQ(S::get(s, key), 0) << key.name;
    }
    EXPECT_EQ(S::get(s, S::kSensitivity), 0.0f);
    EXPECT_EQ(S::get(s, S::kVolume), 0.0f);
}

TEST_F(StoredSettingsTest, TheFirstRunWritesExactlyTheFourDefaults) {
    EXPECT_TRUE(S::writeFirstRunDefaults(relaunch()));
    ah::SettingsStore& s = relaunch();
    EXPECT_EQ(ah::test::fileRowCount(file()), 4);
    EXPECT_EQ(ah::test::fileValue(file(), "1stTimeInGame"), "int 1");
    EXPECT_EQ(ah::test::fileValue(file(), "Sensitivity"), "float 4.9");
    EXPECT_EQ(ah::test::fileValue(file(), "Language"), "int 0");
    EXPECT_EQ(ah::test::fileValue(file(), "Volume"), "float 1");
    // Compared exactly: 4.9 must come back from the file as the same float that was written.
    EXPECT_EQ(S::get(s, S::kSensitivity), 4.9f);
    for (const char* missing : {"ContrType", "CompletedLevels", "AdsRemoved"}) {
        EXPECT_FALSE(s.hasKey(missing)) << missing;
    }
    // ContrType has no row, so this reads the zero of a missing key and holds only while kSwipe is
    // 0.
    EXPECT_EQ(S::get(s, S::kContrType), S::kSwipe) << "a first run plays with the swipe scheme";
}

TEST_F(StoredSettingsTest, LaterRunsNeverWriteTheDefaultsAgain) {
    S::writeFirstRunDefaults(relaunch());
    // The three new values all differ from their defaults, 0.3 from 1, 20 from 4.9 and 2 from 0,
    // so a default written again would be noticed.
    S::set(*store, S::kVolume, 0.3f);
    S::set(*store, S::kSensitivity, 20.0f);
    S::set(*store, S::kLanguage, 2);
    // The second pass shows that the first later run did not itself bring back the state of a
    // first run.
    for (int run = 0; run < 2; ++run) {
        ah::SettingsStore& s = relaunch();
        EXPECT_FALSE(S::writeFirstRunDefaults(s));
        EXPECT_FALSE(s.hasPendingChanges()) << "nothing was written";
        EXPECT_EQ(S::get(s, S::kVolume), 0.3f);
        EXPECT_EQ(S::get(s, S::kSensitivity), 20.0f);
        EXPECT_EQ(S::get(s, S::kLanguage), 2);
    }
    EXPECT_EQ(ah::test::fileValue(file(), "Volume"), "float 0.3");
}

TEST_F(StoredSettingsTest, ACompletedLevelIsRecordedOnlyWhenItIsHigher) {
    struct Case {
        int stored; // 0: missing
        int won;
        int after;
    };
    const Case cases[] = {{0, 1, 1}, {2, 3, 3}, {5, 3, 5}, {3, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " then level " + std::to_string(c.won));
        ah::SettingsStore& s = relaunch();
        // The cases share one folder, so the level left by the case before has to go first.
        s.deleteAll();
        if (c.stored > 0) {
            S::set(s, S::kCompletedLevels, c.stored);
        }
        // With the setup committed, a pending change further down can only come from
        // recordCompletedLevel().
        ASSERT_TRUE(s.commit());
        S::recordCompletedLevel(s, c.won);
        // Level 1 on nothing and 3 on 2 leave a change to write; 3 on 5 and 3 on 3 leave none,
        // since an equal level is not a higher one.
        EXPECT_EQ(s.hasPendingChanges(), c.after != c.stored);
        EXPECT_EQ(S::get(relaunch(), S::kCompletedLevels), c.after);
    }
}

} // namespace
} // namespace game
