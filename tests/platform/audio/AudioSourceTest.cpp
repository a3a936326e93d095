/*
 * Checks how sound sources start, overlap and end, counted in engine frames. The main fixture
 * writes short clips to a temporary folder, starts an engine with an AudioSystem reading from it
 * and loads a scene with a listener and one speaker; its tests run once with OpenAL and once
 * without output and expect the same voice counts. Expected lengths come from clip seconds times
 * 60 frames, divided by pitch. The last tests cover clip names that a scene must refuse and a
 * system started without a device.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "tests/platform/audio/WavBytes.h"
#include "tests/support/EngineHarness.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace ah::test {
namespace {

// A folder of clips made for one test: "half" lasts 0.5 s, "tenth" 0.1 s.
class ClipFolder {
public:
    // Must be created while a test is running, since the folder is named after the current test.
    // Parameterised names hold a slash, as in "Name/Silent", which would be read as a subfolder
    // and so becomes a dash. The process id keeps test processes running side by side out of each
    // other's folders.
    ClipFolder() {
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '-');
        path_ = std::filesystem::temp_directory_path() /
                ("afterhours-clips-" + std::to_string(::getpid()) + "-" + test);
        std::filesystem::create_directories(path_);
        write("half", toneWav(0.5));
        write("tenth", toneWav(0.1));
        // Only the first 60 bytes of the tone are kept, so the file begins like a WAV but ends
        // before its sound data does.
        write("broken", toneWav(0.5).substr(0, 60));
    }
    ~ClipFolder() { std::filesystem::remove_all(path_); }
    void write(const std::string& name, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything reads it.
        std::ofstream(path_ / (name + ".wav"), std::ios::binary) << bytes;
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The same behaviour whether OpenAL plays (on its null output) or nothing does.
class AudioSourceTest : public ::testing::TestWithParam<bool> {
protected:
    // The parameter decides whether OpenAL is used. Both component types are registered here
    // because speaker() loads a scene that names them.
    AudioSourceTest()
        : audio(h.engine().addSystem<AudioSystem>(h.engine(),
                                                  AudioDesc{{clips.path()}, GetParam(), true})) {
        h.engine().registry().add<AudioSource>("AudioSource");
        h.engine().registry().add<AudioListener>("AudioListener");
    }
    // The extra fields are pasted in right after the clip name, so they must begin with a comma,
    // as in , "loop": true.
    AudioSource& speaker(const std::string& fields = "") {
        h.loadScene(
            "s",
            R"({ "objects": [ { "name": "Camera", "components": [ { "type": "AudioListener" } ] },
            { "name": "Speaker", "position": [3, 0, 0], "components": [ { "type": "AudioSource", "clip": "half")" +
                fields + R"( } ] } ] })");
        return *h.object("Speaker").getComponent<AudioSource>();
    }
    // Frames until the source stops, at most `limit`.
    int framesUntilSilent(AudioSource& s, int limit = 600) {
        // A source that is already silent gives 0. The limit keeps one that never stops from
        // hanging the test: the result is then 600, which no caller expects.
        int n = 0;
        while (s.isPlaying() && n < limit) {
            h.frames(1);
            ++n;
        }
        return n;
    }

    // The order of these members matters. They are built from top to bottom, and audio is made
    // from the folder's path and the engine; they are destroyed in reverse, so the clips stay on
    // disk until the engine is gone.
    ClipFolder clips;
    EngineHarness h;
    AudioSystem& audio;
};

TEST_P(AudioSourceTest, StopsPlayingWhenItsClipEndsByTheFrameClock) {
    AudioSource& s = speaker();
    s.play();
    EXPECT_TRUE(s.isPlaying());
    // Without OpenAL there is no output voice to ask about, so only the source's own state is
    // checked in that run.
    if (GetParam()) {
        EXPECT_NE(audio.output().description().find("OpenAL"), std::string::npos);
        EXPECT_TRUE(audio.outputPlaying(s)) << "OpenAL itself was started";
    }
    // 0.5 s at 60 frames a second: started between frames, it plays through 30 frames and
    // has ended at the end of the 30th.
    h.frames(29);
    EXPECT_TRUE(s.isPlaying());
    h.frames(1);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FALSE(audio.outputPlaying(s)) << "the output is stopped with it";
    EXPECT_EQ(audio.voicesPlaying(), 0u);
}

TEST_P(AudioSourceTest, PitchAndThePauseChangeHowLongAClipPlays) {
    AudioSource& s = speaker(R"(, "pitch": 2)");
    s.play();
    EXPECT_EQ(framesUntilSilent(s), 15) << "twice as fast: 0.25 s";
    // A paused game (time scale 0) still plays its sounds to the end.
    h.engine().time().setTimeScale(0.0f);
    // At normal pitch the clip takes 0.5 s times 60, or 30 frames. If the sound followed the
    // stopped game time, the count would run to its limit of 600.
    s.pitch = 1.0f;
    s.play();
    EXPECT_EQ(framesUntilSilent(s), 30);
}

TEST_P(AudioSourceTest, ALoopingClipPlaysUntilStopped) {
    AudioSource& s = speaker(R"(, "loop": true)");
    s.play();
    // More than six rounds of the 30-frame clip.
    h.frames(200);
    EXPECT_TRUE(s.isPlaying());
    s.stop();
    EXPECT_FALSE(s.isPlaying());
}

TEST_P(AudioSourceTest, OneShotsOverlapTheMainClipAndEachOther) {
    AudioSource& s = speaker();
    std::string error;
    const AudioClipRef tenth = audio.clip("tenth", error);
    ASSERT_TRUE(tenth) << error;
    s.play();
    s.playOneShot(tenth, 0.5f);
    h.frames(2);
    s.playOneShot(tenth);
    EXPECT_EQ(audio.voicesPlaying(), 3u);
    s.play(); // replaces the main clip only
    EXPECT_EQ(audio.voicesPlaying(), 3u);
    // The short clip lasts 6 frames. The first one-shot began at frame 0 and the second at frame
    // 2, so at frame 7 only the first has ended, and at frame 9 both have, which leaves the main
    // clip.
    h.frames(5);
    EXPECT_EQ(audio.voicesPlaying(), 2u) << "the first one-shot ended after 0.1 s";
    h.frames(2);
    EXPECT_EQ(audio.voicesPlaying(), 1u);
    EXPECT_TRUE(s.isPlaying());
    s.playOneShot(tenth);
    s.stop();
    EXPECT_FALSE(s.isPlaying()) << "stop ends the one-shots too";
}

TEST_P(AudioSourceTest, ANewClipWaitsForTheNextPlay) {
    AudioSource& s = speaker();
    std::string error;
    s.play();
    h.frames(10);
    // Changed after 10 of the 30 frames: the playing voice keeps its old clip for the other 20,
    // and the next play takes the new one, 0.1 s or 6 frames long.
    s.setClip(audio.clip("tenth", error));
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(framesUntilSilent(s), 20) << "the half-second clip plays on to its end";
    s.play();
    EXPECT_EQ(framesUntilSilent(s), 6);
}

TEST_P(AudioSourceTest, PlaysOnAwakeAndFallsSilentWithItsObject) {
    AudioSource& s = speaker(R"(, "playOnAwake": true, "loop": true)");
    h.frames(1);
    EXPECT_TRUE(s.isPlaying());
    // The clip loops, so silence after this can only come from hiding the object and not from the
    // clip running out.
    h.object("Speaker").setActive(false);
    EXPECT_FALSE(s.isPlaying());
    s.play();
    EXPECT_FALSE(s.isPlaying()) << "a hidden object makes no sound";
    h.object("Speaker").setActive(true);
    EXPECT_TRUE(s.isPlaying());
}

TEST_P(AudioSourceTest, TheListenerVolumeIsKeptBetweenSilenceAndFull) {
    EXPECT_FLOAT_EQ(audio.listenerVolume(), 1.0f);
    audio.setListenerVolume(0.25f);
    EXPECT_FLOAT_EQ(audio.listenerVolume(), 0.25f);
    audio.setListenerVolume(3.0f);
    EXPECT_FLOAT_EQ(audio.listenerVolume(), 1.0f);
    audio.setListenerVolume(-1.0f);
    EXPECT_FLOAT_EQ(audio.listenerVolume(), 0.0f);
    // Every comparison with NaN is false, so a plain clamp would let it through; it has to read
    // back as silence.
    audio.setListenerVolume(std::nanf(""));
    EXPECT_FLOAT_EQ(audio.listenerVolume(), 0.0f);
    speaker().play();
    h.frames(1); // the listener and its volume reach the output without trouble
    EXPECT_EQ(audio.voicesPlaying(), 1u);
}

TEST_P(AudioSourceTest, ManyOneShotsGiveWayOldestFirst) {
    AudioSource& s = speaker();
    std::string error;
    const AudioClipRef half = audio.clip("half", error);
    s.play();
    // No frame runs in this loop, so no clip ends by itself and the count can stay at the limit
    // only because older sounds are dropped. The main clip is the oldest of all and still must not
    // be the one to go.
    for (std::size_t i = 0; i < AudioSystem::kMaxVoices + 10; ++i) {
        s.playOneShot(half);
    }
    EXPECT_EQ(audio.voicesPlaying(), AudioSystem::kMaxVoices);
    EXPECT_TRUE(audio.outputPlaying(s) || !GetParam()) << "the main clip kept its voice";
}

TEST_P(AudioSourceTest, EverySoundThatBeginsIsToldWithItsClipPlaceAndVolume) {
    std::vector<std::string> heard;
    SoundStarted last;
    // The callback writes to the two locals above by reference, so it must not be called once they
    // are gone. It runs as part of starting a sound: the checks below follow without a frame in
    // between.
    const int id = audio.addStartListener([&](const SoundStarted& s) {
        heard.emplace_back(s.clip);
        last = s;
    });
    AudioSource& s = speaker(R"(, "volume": 0.5)");
    s.play();
    std::string error;
    s.playOneShot(audio.clip("tenth", error), 0.5f);
    EXPECT_EQ(heard, (std::vector<std::string>{"half", "tenth"}));
    EXPECT_EQ(last.position, Vec3(3.0f, 0.0f, 0.0f));
    EXPECT_TRUE(last.spatial);
    // The source's volume of 0.5 times the one-shot's 0.5.
    EXPECT_FLOAT_EQ(last.volume, 0.25f);
    audio.removeStartListener(id);
    s.play();
    EXPECT_EQ(heard.size(), 2u) << "no longer listening";
}

// The names returned here end up in the test names and so also in the clip folder's name.
// GoogleTest requires them to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Outputs, AudioSourceTest, ::testing::Values(true, false),
                         [](const auto& info) {
                             return info.param ? "OpenAlNullOutput" : "Silent";
                         });

struct BadClipField {
    // Pasted into the scene as raw JSON: a clip name carries its own quotes, while a bare 3
    // arrives as a number.
    const char* value;
    const char* expected;
    friend void PrintTo(const BadClipField& b, std::ostream* os) { *os << b.value; }
};

class BadClipFields : public ::testing::TestWithParam<BadClipField> {};

TEST_P(BadClipFields, AreLoadErrorsNamingTheField) {
    ClipFolder clips;
    EngineHarness h;
    // No output is opened, as the clip field is checked while the scene loads, before anything
    // could play.
    h.engine().addSystem<AudioSystem>(h.engine(), AudioDesc{{clips.path()}, false, false});
    h.engine().registry().add<AudioSource>("AudioSource");
    h.scenes().addSceneText("bad",
                            std::string(R"({ "objects": [ { "name": "Speaker", "components": [
        { "type": "AudioSource", "clip": )") +
                                GetParam().value + " } ] } ] }");
    const std::string error = h.scenes().loadNow("bad");
    EXPECT_NE(error.find("Speaker: AudioSource.clip: "), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
}

// Four different refusals: a clip with no file, a file that ends too early, a name rejected for
// its form before any lookup, and a value of the wrong JSON type.
INSTANTIATE_TEST_SUITE_P(
    Table, BadClipFields,
    ::testing::Values(BadClipField{R"("nope")", "no sound clip 'nope' (no nope.wav in "},
                      BadClipField{R"("broken")", "broken.wav) cut short"},
                      BadClipField{R"("../secret")", "'../secret' is not a sound clip name"},
                      BadClipField{"3", "expected sound clip name, got number"}));

TEST(AudioSystem, WithoutADeviceItPlaysSilentlyAndSaysSo) {
    EngineHarness h;
    // The empty folder list is enough here because no clip is asked for. The output's description
    // must also appear in the log, after the prefix "audio: ".
    AudioSystem& audio = h.engine().addSystem<AudioSystem>(h.engine(), AudioDesc{{}, false, false});
    EXPECT_EQ(audio.output().description(), "silent (no audio output)");
    EXPECT_TRUE(h.engine().log().contains("audio: silent (no audio output)"));
}

} // namespace
} // namespace ah::test
