/*
 * Checks that player options reach the renderer, the key bindings and the settings file, and that
 * they come back on the next run. A test starts the program with launch(), changes options through
 * the running engine or writes straight to the store, then launches again or quits to see what was
 * kept. The runs of one test share a temporary folder, so only the settings file carries anything
 * from one to the next. A reference taken from one run must not be used after the next launch() or
 * quit(), since both destroy the runtime.
 */
#include "game/menus/PlayerOptions.h"

#include "app/Runtime.h"
#include "game/menus/StoredSettings.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCodes.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/SettingsStore.h"
#include "tests/platform/storage/SettingsFile.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>

namespace game {
namespace {

using O = PlayerOptions;
using ah::BindingSlot;

// Runs of the whole program, headless, on one settings folder: a restart is a new run.
class PlayerOptionsTest : public ::testing::Test {
protected:
    // The old runtime is destroyed before the new one is made, so two runs never hold the settings
    // file at the same time. Only the headless flag, the folder and the scene are overwritten in
    // o; whatever else the caller set reaches the program as a command line would. The engine
    // returned belongs to runtime.
    ah::Engine& launch(app::Options o = {}) {
        runtime.reset();
        o.headless = true;
        o.dataDir = dir.path();
        o.scene = "MainMenu";
        runtime = std::make_unique<app::Runtime>(o);
        runtime->engine().log().setEcho(false);
        EXPECT_EQ(runtime->start(), "");
        return runtime->engine();
    }
    // Ends the run without starting another, for tests that go on to read the file. The accessors
    // below dereference runtime, so they must not be called again before the next launch().
    void quit() { runtime.reset(); }
    ah::SettingsStore& store() { return runtime->engine().system<ah::SettingsStore>(); }
    ah::RenderSystem& render() { return runtime->engine().system<ah::RenderSystem>(); }
    ah::InputBindings& bindings() { return runtime->engine().system<ah::InputSystem>().bindings(); }
    std::filesystem::path file() const { return dir / "settings.db"; }

    // Members are destroyed in reverse order, so the folder declared here outlives the runtime
    // that has its files open.
    ah::test::TempDir dir;
    std::unique_ptr<app::Runtime> runtime;
};

TEST_F(PlayerOptionsTest, MissingOptionsPlayAsBeforeAndAreNotWrittenByAStart) {
    launch();
    EXPECT_FALSE(render().fullscreen());
    EXPECT_TRUE(render().vsync());
    EXPECT_FLOAT_EQ(render().brightness(), 1.0f);
    EXPECT_FLOAT_EQ(O::fieldOfView(store()), 62.0f);
    EXPECT_FALSE(O::on(store(), O::kInvertLook));
    EXPECT_FALSE(O::on(store(), O::kCaptions));
    EXPECT_EQ(bindings().key(ah::input::kUse, BindingSlot::Keyboard), "e");
    // The rows are counted after the run has ended, so anything written on the way out would be
    // counted too.
    quit();
    // The run wrote the first-run defaults of the menu and nothing of its own.
    EXPECT_EQ(ah::test::fileRowCount(file()), 4);
}

TEST_F(PlayerOptionsTest, EveryOptionSurvivesARestart) {
    ah::Engine& e = launch();
    O::setFullscreen(e, true);
    O::setVsync(e, false);
    // The render scale is set as the number of a choice, not as a factor: 2 is read back as 0.5
    // after the restart.
    O::setRenderScale(e, 2);
    O::setBrightness(e, 1.3f);
    O::set(store(), O::kFieldOfView, 80.0f);
    O::set(store(), O::kInvertLook, 1);
    O::set(store(), O::kCaptions, 1);
    O::setShowFrameRate(e, true);
    // Two actions swap their keys, which one at a time would clash.
    ASSERT_TRUE(O::bind(e, ah::input::kEat, BindingSlot::Keyboard, "r"));
    // With Eat moved to r first, q is free for Use, and this move in turn frees e for Eat.
    ASSERT_TRUE(O::bind(e, ah::input::kUse, BindingSlot::Keyboard, "q"));
    ASSERT_TRUE(O::bind(e, ah::input::kEat, BindingSlot::Keyboard, "e"));
    ASSERT_TRUE(O::bind(e, ah::input::kJump, BindingSlot::Gamepad, "gamepad rightstick"));
    // From here on e refers to a destroyed engine, so the checks below go through the accessors.
    launch();
    EXPECT_TRUE(render().fullscreen());
    EXPECT_FALSE(render().vsync());
    EXPECT_FLOAT_EQ(render().renderScale(), 0.5f);
    EXPECT_FLOAT_EQ(render().brightness(), 1.3f);
    EXPECT_FLOAT_EQ(O::fieldOfView(store()), 80.0f);
    EXPECT_TRUE(O::on(store(), O::kInvertLook));
    EXPECT_TRUE(O::on(store(), O::kCaptions));
    EXPECT_TRUE(runtime->engine().scenes().findByName("PlayerOverlay/FrameRate") != nullptr)
        << "the counter shows from the start";
    EXPECT_EQ(bindings().key(ah::input::kUse, BindingSlot::Keyboard), "q");
    EXPECT_EQ(bindings().key(ah::input::kEat, BindingSlot::Keyboard), "e");
    EXPECT_EQ(bindings().key(ah::input::kJump, BindingSlot::Gamepad), "gamepad rightstick");
    // Hide was not rebound: storing a gamepad button for Jump must leave the other actions on
    // their defaults.
    EXPECT_EQ(bindings().key(ah::input::kHide, BindingSlot::Gamepad), "gamepad b");
}

TEST_F(PlayerOptionsTest, TheCommandLineHoldsForItsRunAndIsNotStored) {
    app::Options o;
    o.fullscreen = true;
    o.vsync = false;
    // Here the scale is the factor itself, unlike the choice number that setRenderScale takes.
    o.renderScale = 0.75f;
    launch(o);
    EXPECT_TRUE(render().fullscreen());
    EXPECT_FALSE(render().vsync());
    EXPECT_FLOAT_EQ(render().renderScale(), 0.75f);
    EXPECT_FALSE(store().hasKey(O::kFullscreen.name));
    // The same folder without the options: had the run before stored them, fullscreen would still
    // be on and vsync off.
    launch();
    EXPECT_FALSE(render().fullscreen());
    EXPECT_TRUE(render().vsync());
}

TEST_F(PlayerOptionsTest, AStoredBindingThatClashesOrIsNoKeyGivesWayToTheDefault) {
    launch();
    // Written by hand: Jump on E, which Use keeps, and Hide on a code that is no key.
    store().setInt(O::bindingKey(ah::input::kJump, BindingSlot::Keyboard), ah::keys::codeOf("e"));
    store().setInt(O::bindingKey(ah::input::kHide, BindingSlot::Keyboard), 999);
    store().setInt(O::bindingKey(ah::input::kRun, BindingSlot::Keyboard), 0);
    // The codes went into the store without passing through bind(), so it is this start that has
    // to sort them out.
    launch();
    // In the clash Jump gives up its stored e and returns to space, while Use, for which nothing
    // is stored, keeps e.
    EXPECT_EQ(bindings().key(ah::input::kJump, BindingSlot::Keyboard), "space");
    EXPECT_EQ(bindings().key(ah::input::kUse, BindingSlot::Keyboard), "e");
    EXPECT_EQ(bindings().key(ah::input::kHide, BindingSlot::Keyboard), "")
        << "no key stored as a code that is none";
    EXPECT_EQ(bindings().key(ah::input::kRun, BindingSlot::Keyboard), "") << "chosen: no key";
}

// A number beyond its range ends on the limit it passed, 400 on kMaxFieldOfView and 0 on
// kMinBrightness, while render scale choice 17 gives the factor 1.0.
TEST_F(PlayerOptionsTest, ValuesOutOfRangeAreKeptInIt) {
    launch();
    O::set(store(), O::kFieldOfView, 400.0f);
    O::set(store(), O::kBrightness, 0.0f);
    O::set(store(), O::kRenderScale, 17);
    launch();
    EXPECT_FLOAT_EQ(O::fieldOfView(store()), O::kMaxFieldOfView);
    EXPECT_FLOAT_EQ(render().brightness(), O::kMinBrightness);
    EXPECT_FLOAT_EQ(render().renderScale(), 1.0f);
}

TEST_F(PlayerOptionsTest, ResettingTheKeysStoresTheDefaults) {
    ah::Engine& e = launch();
    ASSERT_TRUE(O::bind(e, ah::input::kUse, BindingSlot::Keyboard, "r"));
    O::resetBindings(e);
    EXPECT_EQ(bindings().key(ah::input::kUse, BindingSlot::Keyboard), "e");
    // Had the reset changed only the running bindings, the stored r would come back in this run.
    launch();
    EXPECT_EQ(bindings().key(ah::input::kUse, BindingSlot::Keyboard), "e");
}

TEST_F(PlayerOptionsTest, TheSevenStoredKeysReadAndWriteAsBefore) {
    ah::Engine& e = launch();
    StoredSettings::set(store(), StoredSettings::kVolume, 0.3f);
    StoredSettings::set(store(), StoredSettings::kCompletedLevels, 4);
    O::setBrightness(e, 1.2f);
    ASSERT_TRUE(O::bind(e, ah::input::kUse, BindingSlot::Keyboard, "r"));
    quit();
    // The helper returns the type along with the value, so a key saved under the wrong type fails
    // as well as a wrong number.
    EXPECT_EQ(ah::test::fileValue(file(), "Volume"), "float 0.3");
    EXPECT_EQ(ah::test::fileValue(file(), "CompletedLevels"), "int 4");
    // The test never sets Sensitivity; this is the first-run default, still in place beside the
    // changed keys.
    EXPECT_EQ(ah::test::fileValue(file(), "Sensitivity"), "float 4.9");
    EXPECT_EQ(ah::test::fileValue(file(), "Brightness"), "float 1.2");
    EXPECT_EQ(ah::test::fileValue(file(), "BindKey.Use"),
              "int " + std::to_string(ah::keys::codeOf("r")));
}

} // namespace
} // namespace game
