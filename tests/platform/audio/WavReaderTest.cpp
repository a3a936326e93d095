/*
 * Checks the clip reader on WAV files built in memory: good ones must come back sample for sample,
 * broken ones must be refused with a reason. The broken files sit in a table, and each row pairs a
 * function that builds the bytes with a piece of the error text. Rows that go through with() start
 * from a spec that reads well and change one thing, so the refusal can be put down to that change.
 */
#include "platform/audio/WavReader.h"

#include "tests/platform/audio/WavBytes.h"

#include <functional>
#include <gtest/gtest.h>

namespace ah::test {
namespace {

TEST(WavReader, ReadsSixteenBitMono) {
    std::string error;
    const AudioClipRef clip = readWav(wavBytes({}, {0, 1000, -1000, 32767}), "tick", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name(), "tick");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->sampleRate(), 8000);
    EXPECT_EQ(clip->samples(), (std::vector<std::int16_t>{0, 1000, -1000, 32767}));
    EXPECT_DOUBLE_EQ(clip->duration(), 4.0 / 8000.0);
}

// The clip reader reads files the way the other readers do: what is not a file is refused.
TEST(WavReader, AFolderOrADeviceIsNotAClip) {
    // /dev/zero never reaches an end, so the refusal has to come from what the path is, not from
    // reading it through.
    for (const char* path : {"/tmp", "/dev/zero"}) {
        std::string error;
        EXPECT_FALSE(loadWav(path, "x", error));
        EXPECT_TRUE(error.starts_with("cannot be read: is a")) << error;
    }
}

TEST(WavReader, ReadsEightBitStereoPastOtherChunks) {
    WavSpec wav;
    wav.channels = 2;
    wav.bits = 8;
    wav.extraChunk = true; // an odd-sized chunk, padded, before the format
    std::string error;
    const AudioClipRef clip = readWav(wavBytes(wav, {0, 256, -256, 32512}), "pair", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->channels(), 2);
    // Four values over two channels make two frames.
    EXPECT_EQ(clip->frameCount(), 2u);
    // These values are multiples of 256, so storing only their high byte loses nothing; 1000 would
    // be stored as 3 + 128 and lose its low part.
    EXPECT_EQ(clip->samples(), (std::vector<std::int16_t>{0, 256, -256, 32512}));
}

struct BrokenWav {
    const char* what;
    // A function rather than a string, so the bytes are built when the test body runs, not when
    // the table is set up.
    std::function<std::string()> bytes;
    const char* expected;
    // GoogleTest finds this by argument lookup and shows the row's name in a failure.
    friend void PrintTo(const BrokenWav& b, std::ostream* os) { *os << b.what; }
};

class BrokenWavs : public ::testing::TestWithParam<BrokenWav> {};

TEST_P(BrokenWavs, AreRefusedWithTheReason) {
    std::string error;
    EXPECT_FALSE(readWav(GetParam().bytes(), "x", error));
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
}

std::string with(std::function<void(WavSpec&)> change,
                 std::vector<std::int16_t> samples = {1, 2, 3, 4}) {
    WavSpec wav;
    change(wav);
    return wavBytes(wav, samples);
}

// "OggS" passes its length because its zeros would otherwise end the string after four characters.
// The clip cut at 100 bytes has 44 bytes of headers, which leaves 56 of the 1600 its data chunk
// claims. Samples before the format give the same error as no format at all, since in both cases
// the data chunk is met first.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenWavs,
    ::testing::Values(
        BrokenWav{"empty", [] { return std::string(); }, "not a WAV file"},
        BrokenWav{"some other file", [] { return std::string("OggS\0\0\0\0\0\0\0\0\0\0", 14); },
                  "not a WAV file"},
        BrokenWav{"cut short", [] { return toneWav(0.1).substr(0, 100); },
                  "cut short: the 'data' chunk claims"},
        BrokenWav{"no format", [] { return with([](WavSpec& s) { s.formatChunk = false; }); },
                  "before its format chunk"},
        BrokenWav{"samples before format",
                  [] { return with([](WavSpec& s) { s.dataFirst = true; }); },
                  "before its format chunk"},
        BrokenWav{"floating point", [] { return with([](WavSpec& s) { s.format = 3; }); },
                  "only plain PCM"},
        BrokenWav{"surround", [] { return with([](WavSpec& s) { s.channels = 6; }); },
                  "6 channels"},
        BrokenWav{"24-bit", [] { return with([](WavSpec& s) { s.bits = 24; }); }, "24-bit samples"},
        BrokenWav{"no sample rate", [] { return with([](WavSpec& s) { s.rate = 0; }); },
                  "sample rate of 0 Hz"},
        BrokenWav{"bad block size", [] { return with([](WavSpec& s) { s.blockAlign = 7; }); },
                  "does not add up"},
        BrokenWav{"no samples", [] { return with([](WavSpec&) {}, {}); }, "holds no samples"},
        BrokenWav{"header only", [] { return std::string("RIFF\4\0\0\0WAVE", 12); },
                  "has no format chunk"}));

} // namespace
} // namespace ah::test
