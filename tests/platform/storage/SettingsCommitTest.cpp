/*
 * Pins down when SettingsStore writes to its file. Small components change settings at different
 * points of a frame or a scene change, and the tests compare three views of the result: the
 * store's own values, its commit count and what fileValue reads from the file. They cover ordinary
 * frames, scene loads, a file locked by another connection, and the engine's end. Most share a
 * fixture that starts with a FrameWriter in the running scene.
 */
#include "platform/storage/SettingsStore.h"
#include "tests/platform/storage/SettingsFile.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace ah::test {
namespace {

// Writes a new value in two frame stages, so every frame has changes from more than one place.
class FrameWriter : public Component {
protected:
    void onFrame() override { store().setInt("frame", static_cast<int>(time().frameCount())); }
    void onLateFrame() override {
        // The half is exact in a float, so the text in the file can be predicted, as in "float
        // 3.5".
        store().setFloat("late", static_cast<float>(time().frameCount()) + 0.5f);
    }
    // Runs while the old scene is unloaded, which makes it a change that comes after that scene's
    // commit.
    void onRemoved() override { store().setInt("removed", 1); }
    SettingsStore& store() const { return engine().system<SettingsStore>(); }
};

// Writes while a scene is being built, after the old scene's commit.
class CreationWriter : public Component {
protected:
    void onCreated() override { engine().system<SettingsStore>().setInt("created", 1); }
};

class SettingsCommits : public ::testing::Test {
protected:
    // The order matters: component types are registered before scene text that names them is
    // loaded, and the store exists before a component looks it up. The scene "next" is only made
    // known here, not loaded.
    void SetUp() override {
        h.engine().registry().add<FrameWriter>("FrameWriter");
        h.engine().registry().add<CreationWriter>("CreationWriter");
        store = &h.engine().addSystem<SettingsStore>(h.engine().log(), dir.path());
        h.scenes().addSceneText(
            "next",
            R"({ "objects": [ { "name": "B", "components": [ { "type": "CreationWriter" } ] } ] })");
        h.loadScene(
            "first",
            R"({ "objects": [ { "name": "A", "components": [ { "type": "FrameWriter" } ] } ] })");
    }
    std::filesystem::path file() const { return dir / "settings.db"; }
    int linesStartingWith(std::string_view start) {
        const auto& lines = h.engine().log().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) {
            return l.text.starts_with(start);
        }));
    }

    // Members are destroyed in reverse, so the engine and its store go first, while the folder
    // they write to still exists.
    TempDir dir;
    EngineHarness h;
    // Borrowed from the engine, which owns the store.
    SettingsStore* store = nullptr;
};

TEST_F(SettingsCommits, AFrameWithChangesEndsWithOneTransactionHoldingAllOfThem) {
    for (int i = 0; i < 5; ++i) {
        const auto before = store->commitCount();
        h.frames(1);
        const auto frame = h.engine().time().frameCount();
        // Two values changed in two stages, yet the count rises by one.
        EXPECT_EQ(store->commitCount(), before + 1);
        EXPECT_EQ(fileValue(file(), "frame"), "int " + std::to_string(frame));
        EXPECT_EQ(fileValue(file(), "late"), "float " + std::to_string(frame) + ".5");
    }
}

TEST_F(SettingsCommits, AFrameWithoutChangesWritesNothing) {
    // Lets the writer's first changes reach the file, so that nothing is pending when the count is
    // taken.
    h.frames(1);
    h.object("A").getComponent<FrameWriter>()->setEnabled(false);
    const auto before = store->commitCount();
    h.frames(3);
    EXPECT_EQ(store->commitCount(), before);
}

TEST_F(SettingsCommits, ASceneLoadFrameStillWritesOnceAndTheLoadsOwnWritesFollowNextFrame) {
    h.frames(1);
    // Only asks for the load; the change of scene happens within the next frame.
    h.scenes().load("next");
    const auto before = store->commitCount();
    h.frames(1);
    EXPECT_EQ(store->commitCount(), before + 1);
    EXPECT_EQ(fileValue(file(), "frame"), "int 1")
        << "the frame's own change went before the unload";
    // The unload has set this value in the store, but the frame's commit was already done, so the
    // file does not hold it yet.
    EXPECT_EQ(fileValue(file(), "removed"), "none");
    // Reads see a change at once, whether or not it has been written.
    EXPECT_EQ(store->getInt("created"), 1);
    h.frames(1);
    // Values from the unload and from the new scene share a single commit.
    EXPECT_EQ(store->commitCount(), before + 2);
    EXPECT_EQ(fileValue(file(), "removed"), "int 1");
    EXPECT_EQ(fileValue(file(), "created"), "int 1");
}

TEST_F(SettingsCommits, ChangesAreWrittenBeforeASceneIsUnloaded) {
    store->setInt("Language", 4);
    // No frame runs in this test, so the write can only come from the load itself.
    ASSERT_EQ(h.scenes().loadNow("next"), "");
    EXPECT_EQ(fileValue(file(), "Language"), "int 4");
}

TEST_F(SettingsCommits, AWriteThatFailsIsLoggedOnceAndTriedAgainNowAndThenUntilItLands) {
    store->setInt("Language", 1);
    h.frames(1);
    // Otherwise the writer would add changes each frame, and the single commit expected at the end
    // could not be told apart from its own.
    h.object("A").getComponent<FrameWriter>()->setEnabled(false);

    // Another program takes the file's write lock.
    SqliteDatabase other(file());
    // The lock is held until the ROLLBACK below, so attempts to write in between fail with
    // "database is locked".
    ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE")) << other.errorMessage();
    store->setInt("Language", 2);
    store->setFloat("Volume", 0.3f);
    const auto commits = store->commitCount();
    h.frames(3);
    store->setInt("ContrType", 1); // a change made while failing joins the retry
    h.frames(1);

    EXPECT_EQ(store->commitCount(), commits);
    EXPECT_TRUE(store->cannotSave());
    // Four frames have passed with changes pending, but the failure is reported only the first
    // time.
    EXPECT_EQ(linesStartingWith("Settings not saved to"), 1);
    EXPECT_TRUE(h.engine().log().contains("Settings not saved to \"" + file().string() +
                                          "\" (database is locked); trying again now and then"));
    EXPECT_TRUE(store->hasPendingChanges());
    EXPECT_EQ(store->getInt("Language"), 2) << "the game reads its own change meanwhile";
    // The file still holds the last committed value, while the store already answers 2.
    EXPECT_EQ(fileValue(file(), "Language"), "int 1");

    ASSERT_TRUE(other.exec("ROLLBACK"));
    // Freeing the lock does not trigger a write; the store goes by its own schedule and is still
    // waiting.
    h.frames(1);
    EXPECT_EQ(store->commitCount(), commits) << "the next attempt is not due yet";
    h.frames(30);
    // The retry falls somewhere in these 30 frames and takes the three waiting changes together.
    // The frames after it have nothing to write, so the count stays at one more.
    EXPECT_EQ(store->commitCount(), commits + 1);
    EXPECT_FALSE(store->hasPendingChanges());
    EXPECT_EQ(fileValue(file(), "Language"), "int 2");
    EXPECT_EQ(fileValue(file(), "Volume"), "float 0.3");
    EXPECT_EQ(fileValue(file(), "ContrType"), "int 1");
    // A count of 1 shows that the frames in between made no attempts of their own.
    EXPECT_TRUE(h.engine().log().contains("Settings saved to \"" + file().string() +
                                          "\" after 1 failed attempt"));
}

TEST(SettingsAtQuit, TheEngineGoingAwayWritesWhatIsPending) {
    TempDir dir;
    {
        // The inner scope ends the engine while the folder lives on, so the file can be read
        // afterwards. No frame runs, which leaves the value pending until then.
        EngineHarness h;
        SettingsStore& store = h.engine().addSystem<SettingsStore>(h.engine().log(), dir.path());
        store.setFloat("Sensitivity", 12.5f);
    }
    EXPECT_EQ(fileValue(dir / "settings.db", "Sensitivity"), "float 12.5");
}

TEST(SettingsAtQuit, ValuesThatCannotBeWrittenAtQuitAreLoggedAsLost) {
    TempDir dir;
    // Declared before the store and outlives it, since the message is logged while the store is
    // being destroyed.
    Log log;
    log.setEcho(false);
    auto store = std::make_unique<SettingsStore>(log, dir.path());
    store->setInt("a", 1);
    // Creates the file with a first value, so that the other connection has a database to lock.
    ASSERT_TRUE(store->commit());
    SqliteDatabase other(dir / "settings.db");
    ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
    store->setInt("a", 2);
    store->setInt("b", 3);
    // Destroys the store while the lock is still held. Both a, changed from 1 to 2, and the new b
    // count as lost.
    store.reset();
    EXPECT_TRUE(log.contains("Settings lost: 2 changed values could not be saved to \"" +
                             (dir / "settings.db").string() + "\""));
}

} // namespace
} // namespace ah::test
