#include "platform/storage/SettingsStore.h"
#include "platform/storage/SqliteDatabase.h"
#include "tests/support/GameHarness.h"
#include "tests/support/PlayerRoom.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using ah::test::GameHarness;

// The main menu and every level tell the player while their settings and progress cannot be
// saved, and stop telling once they can.
TEST(SettingsNotSavedNote, ShowsWhileTheStoreCannotWriteItsFile) {
    for (const char* scene : {"MainMenu", "level"}) {
        SCOPED_TRACE(scene);
        GameHarness game;
        game.engine().log().setEcho(false);
        if (std::string(scene) == "level") {
            game.loadScene("1", R"({ "objects": [ )" + ah::test::barePlayer() +
                                    R"(, { "name": "Canvas", "template": "level_canvas" } ] })");
        } else {
            game.loadContentScene(scene);
        }
        ah::SettingsStore& store = game.engine().system<ah::SettingsStore>();
        const ah::SceneObject& note = game.object("Canvas/SettingsNotSaved");
        game.frames(2);
        EXPECT_FALSE(note.activeSelf());

        // Another program holds the file: the change cannot be written.
        ah::SqliteDatabase other(store.file());
        ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE")) << other.errorMessage();
        store.setInt("Language", 3);
        game.frames(2);
        EXPECT_TRUE(store.cannotSave());
        EXPECT_TRUE(note.activeSelf());

        ASSERT_TRUE(other.exec("ROLLBACK"));
        game.frames(40);
        EXPECT_FALSE(store.cannotSave());
        EXPECT_FALSE(note.activeSelf());
    }
}

} // namespace
} // namespace game
