/*
 * Checks how SoundContr drives the AudioSource on the same object: which clip it sets, when it
 * starts playing and at what volume. The fixture loads a scene with just that pair, and the tests
 * call the play methods and read the source's state.
 */
#include "game/interface/SoundContr.h"

#include "game/menus/StoredSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/storage/SettingsStore.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using ah::test::GameHarness;

const char* kScene = R"({ "objects": [
  { "name": "Sound", "components": [ { "type": "AudioSource", "spatial": false },
      { "type": "SoundContr", "musicClip": "menu_music", "catchClip": "caught" } ] } ] })";

class SoundController : public ::testing::Test {
protected:
    void start(float volume) {
        // The volume is read when the component wakes, so it has to be stored before the scene
        // loads.
        StoredSettings::set(game.engine().system<ah::SettingsStore>(), StoredSettings::kVolume,
                            volume);
        game.loadScene("sound", kScene);
        game.frames(1);
    }
    ah::AudioSource& source() { return game.component<ah::AudioSource>("Sound"); }
    SoundContr& sound() { return game.component<SoundContr>("Sound"); }
    GameHarness game;
};

TEST_F(SoundController, PlaysAtTheVolumeStoredWhenItWoke) {
    start(0.25f);
    EXPECT_FLOAT_EQ(source().volume, 0.25f);
    StoredSettings::set(game.engine().system<ah::SettingsStore>(), StoredSettings::kVolume, 0.9f);
    sound().PlayMusicSound();
    game.frames(5);
    EXPECT_FLOAT_EQ(source().volume, 0.25f) << "read once, at wake";
}

TEST_F(SoundController, StartsAnIdleSourceAndDoesNotRestartAPlayingOne) {
    start(1.0f);
    sound().PlayCatchSound();
    ASSERT_TRUE(source().isPlaying());
    EXPECT_EQ(source().clip, sound().catchClip);
    const double length = sound().catchClip->duration();
    // The two waits add up to 1.2 lengths. A clip left alone ends at 1.0, while one restarted at
    // 0.6 would sound until 1.6.
    game.seconds(length * 0.6);
    sound().PlayCatchSound();
    game.seconds(length * 0.6);
    EXPECT_FALSE(source().isPlaying()) << "a restart would still be sounding";
}

TEST_F(SoundController, ChangesTheClipEvenWhilePlaying) {
    start(1.0f);
    sound().PlayCatchSound();
    // No frame passes after the first call, so the catch clip is still playing when the music
    // takes its place.
    sound().PlayMusicSound();
    EXPECT_EQ(source().clip, sound().musicClip);
    EXPECT_TRUE(source().isPlaying());
}

} // namespace
} // namespace game
