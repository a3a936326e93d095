/*
 * Checks a run that opens a scene directly instead of going through the menu. A headless runtime
 * starts in a temporary data directory, and the tests read the settings store afterwards: a fresh
 * directory gets the first-run values, a used one keeps the player's. The last test sends scripted
 * keys frame by frame and follows full screen in both the renderer and the store.
 */
#include "app/Runtime.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/SettingsStore.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace app {
namespace {

Options headlessIn(const ah::test::TempDir& data, std::string scene) {
    Options o;
    o.headless = true;
    o.dataDir = data.path();
    o.scene = std::move(scene);
    return o;
}

TEST(StraightIntoAScene, StartsWithTheFirstRunSettingsTheMenuWouldHaveWritten) {
    ah::test::TempDir data;
    Runtime runtime(headlessIn(data, "sandbox_lifecycle"));
    runtime.engine().log().setEcho(false);
    ASSERT_EQ(runtime.start(), "");
    const auto& store = runtime.engine().system<ah::SettingsStore>();
    EXPECT_FLOAT_EQ(store.getFloat("Sensitivity"), 4.9f);
    EXPECT_FLOAT_EQ(store.getFloat("Volume"), 1.0f);
    EXPECT_EQ(store.getInt("1stTimeInGame"), 1);
}

TEST(StraightIntoAScene, KeepsWhatThePlayerChoseBefore) {
    ah::test::TempDir data;
    {
        // The first runtime is destroyed before the second one starts on the same directory, so
        // the volume can reach the second only through what was saved there.
        Runtime first(headlessIn(data, "sandbox_lifecycle"));
        first.engine().log().setEcho(false);
        ASSERT_EQ(first.start(), "");
        first.engine().system<ah::SettingsStore>().setFloat("Volume", 0.3f);
    }
    Runtime second(headlessIn(data, "sandbox_lifecycle"));
    second.engine().log().setEcho(false);
    ASSERT_EQ(second.start(), "");
    // The first-run volume is 1.0, so reading 0.3 shows that starting again did not write the
    // defaults over it.
    EXPECT_FLOAT_EQ(second.engine().system<ah::SettingsStore>().getFloat("Volume"), 0.3f);
}

TEST(FullScreenKeys, F11AndAltEnterToggleItInAnySceneAndTheChoiceIsStored) {
    ah::test::TempDir data;
    Runtime runtime(headlessIn(data, "sandbox_lifecycle"));
    runtime.engine().log().setEcho(false);
    ASSERT_EQ(runtime.start(), "");
    auto& script = runtime.engine().system<ah::InputSystem>().script();
    const auto& render = runtime.engine().system<ah::RenderSystem>();
    // Scripted keys take effect in the frame that follows, so each step runs one frame before
    // checking.
    script.tapKey("f11");
    runtime.frame();
    EXPECT_TRUE(render.fullscreen());
    EXPECT_EQ(runtime.engine().system<ah::SettingsStore>().getInt("Fullscreen"), 1);
    script.tapKey("return");
    runtime.frame();
    EXPECT_TRUE(render.fullscreen()) << "Enter alone is a menu's";
    // Alt is pressed and held, not tapped, so it is down in the frame in which Enter arrives.
    script.pressKey("left alt");
    script.tapKey("return");
    runtime.frame();
    EXPECT_FALSE(render.fullscreen());
    EXPECT_EQ(runtime.engine().system<ah::SettingsStore>().getInt("Fullscreen"), 0);
}

} // namespace
} // namespace app
