/*
 * Checks the sound files themselves, with no engine running: that the needed clips exist, have a
 * usable length and level, loop smoothly, differ from each other where they should and end near
 * zero. The names and the folder come in as compile-time macros. Clips are read through load(),
 * which reports a failure and returns null, so callers test the clip before using it.
 */
#include "platform/audio/WavReader.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace ah::test {
namespace {

// Nothing is trimmed, so a space after a comma would become part of the file name.
std::vector<std::string> soundNames() {
    std::vector<std::string> names;
    std::stringstream list(AH_SOUND_NAMES);
    for (std::string name; std::getline(list, name, ',');) {
        names.push_back(name);
    }
    return names;
}

AudioClipRef load(const std::string& name) {
    std::string error;
    AudioClipRef clip =
        loadWav(std::filesystem::path(AH_SOUNDS_DIR) / (name + ".wav"), name, error);
    EXPECT_TRUE(clip) << name << ": " << error;
    return clip;
}

double peakDb(const AudioClip& clip) {
    int peak = 0;
    for (std::int16_t s : clip.samples()) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    // 32768 is full scale for 16-bit samples and gives 0 dB. The floor of 1 keeps log10 away from
    // zero: a silent clip comes out at about -90.3 dB.
    return 20.0 * std::log10(std::max(peak, 1) / 32768.0);
}

TEST(GeneratedSounds, EveryClipTheGameNeedsIsMadeAndIsHeard) {
    const std::set<std::string> needed = {
        "footstep1",  "footstep2",        "footstep3",      "footstep4",    "door_open",
        "door_close", "unlock",           "pick_up",        "throw",        "eat",
        "page_taken", "glass_break",      "caught",         "enemy_walk",   "enemy_chase",
        "menu_music", "loading_ambience", "level_ambience", "button_click", "jump",
        "land"};
    const std::vector<std::string> made = soundNames();
    for (const std::string& name : needed) {
        EXPECT_NE(std::find(made.begin(), made.end(), name), made.end()) << name;
    }
    for (const std::string& name : made) {
        const AudioClipRef clip = load(name);
        if (!clip) {
            continue;
        }
        EXPECT_EQ(clip->sampleRate(), 44100) << name;
        EXPECT_GT(clip->duration(), 0.05) << name;
        EXPECT_LT(clip->duration(), 30.0) << name;
        // Loud enough to hear, never clipped.
        EXPECT_GT(peakDb(*clip), -10.0) << name;
        // As sample values, the two limits let the peak lie between about 10362 and 32393.
        EXPECT_LT(peakDb(*clip), -0.1) << name;
    }
}

TEST(GeneratedSounds, LoopsJoinWithoutAClick) {
    for (const char* name :
         {"enemy_walk", "enemy_chase", "menu_music", "loading_ambience", "level_ambience"}) {
        const AudioClipRef clip = load(name);
        ASSERT_TRUE(clip);
        const auto& s = clip->samples();
        // The step across the seam is no larger than the steps inside the sound.
        int largestStep = 0;
        for (std::size_t i = 1; i < s.size(); ++i) {
            largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        }
        // A looping clip goes from its last sample straight to its first. The bound is half the
        // largest inner step: with 400 inside, a seam of 200 passes and 201 fails.
        EXPECT_LE(std::abs(s.front() - s.back()), largestStep / 2) << name;
    }
}

TEST(GeneratedSounds, FootstepsDifferSoTheyDoNotRepeatMechanically) {
    std::set<std::vector<std::int16_t>> distinct;
    for (const char* name : {"footstep1", "footstep2", "footstep3", "footstep4"}) {
        if (AudioClipRef clip = load(name)) {
            distinct.insert(clip->samples());
        }
    }
    // Clips with identical samples collapse into one entry and a clip that fails to load is
    // missing, so either lowers the count.
    EXPECT_EQ(distinct.size(), 4u);
}

TEST(GeneratedSounds, ShortEffectsEndInSilence) {
    for (const char* name :
         {"footstep1", "door_close", "unlock", "glass_break", "caught", "button_click"}) {
        const AudioClipRef clip = load(name);
        ASSERT_TRUE(clip);
        // Only the last sample is looked at; 40 of 32768 is about -58 dB.
        EXPECT_LT(std::abs(clip->samples().back()), 40) << name << " is cut off";
    }
}

} // namespace
} // namespace ah::test
