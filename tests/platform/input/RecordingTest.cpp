/*
 * A scripted run is recorded to a file, replayed in a second engine, and both runs are compared
 * line by line through a diary component. The rest damages such a file in chosen places and
 * expects InputReplay::load to refuse it with an error that names the file and the reason. A
 * recording is complete only after its run has been destroyed, so the tests put the recording run
 * in an inner scope before they read the file. Errors come back as strings, with the empty string
 * for success.
 */
#include "platform/input/InputNames.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputReplay.h"
#include "platform/input/InputSystem.h"
#include "platform/input/RecordingFormat.h"
#include "tests/support/EngineHarness.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace ah::test {
namespace {

using namespace ah::input;

// Writes down, every frame, all the game can read from input, mixed with random draws
// so a replay that drifted by a frame or a draw would show.
class InputDiary final : public Component {
public:
    // One entry for each fixed step and each frame, in the order they ran, so a step that moves to
    // another frame changes the list as well.
    std::vector<std::string> lines;

protected:
    void onFixedStep() override { line("step"); }
    void onFrame() override { line("frame"); }

private:
    void line(const char* when) {
        InputSystem& in = engine().system<InputSystem>();
        std::ostringstream s;
        // The stream prints floats with six significant digits, so smaller differences don't show
        // here.
        s << when << " " << time().frameCount() << " dt " << time().deltaTime() << " h "
          << in.axis(kHorizontal) << " look " << in.axis(kHorizontal1) << " swipe "
          << in.touchControls().axis(kHorizontal1) << " jump " << in.button(kJump)
          << in.buttonDown(kJump) << in.buttonUp(kJump) << " esc " << in.keyDown(kEscape);
        for (const Pointer& p : in.pointers()) {
            s << " p" << p.id << "@" << p.position.x << "," << p.position.y << "d" << p.delta.x
              << (p.pressed ? "+" : "") << (p.released ? "-" : "");
        }
        // Each line takes one draw from the engine's generator. One extra or missing step would
        // shift the draws of the lines after it.
        s << " r " << random().range(0, 1000);
        lines.push_back(s.str());
    }
};

// Stands in for the swipe pad: it writes the touch layer from a finger's movement, after
// the input system has polled.
class SwipePadStandIn final : public EngineSystem {
public:
    explicit SwipePadStandIn(InputSystem& input) : input_(input) {}
    void onPollEvents() override {
        for (const Pointer& p : input_.pointers()) {
            // Finger 7 is the one that playScript moves. A finger that has just been lifted is
            // still listed but no longer down, so it writes nothing.
            if (p.id == 7 && p.down) {
                input_.touchControls().setAxis(kHorizontal1, p.delta.x);
            }
        }
    }

private:
    InputSystem& input_;
};

// The object and component names here must match the lookup in lines() and the name registered in
// PlayedRun.
constexpr const char* kScene =
    R"({ "objects": [ { "name": "Diary", "components": [ { "type": "InputDiary" } ] } ] })";

struct PlayedRun {
    EngineHarness h{42};
    InputSystem& input = h.engine().addSystem<InputSystem>(h.engine(), InputSystemDesc{false});
    PlayedRun() {
        h.engine().addSystem<SwipePadStandIn>(input);
        h.engine().registry().add<InputDiary>("InputDiary");
        h.loadScene("diary", kScene);
    }
    // A reference into the component, good while this run and its scene live. Copy it before the
    // run goes away.
    std::vector<std::string>& lines() {
        return h.object("Diary").getComponent<InputDiary>()->lines;
    }
    // Frames at the fixed time, or at the replay's own times.
    void frame() { h.frames(1, input.replayFrameTime().value_or(EngineHarness::kFrame)); }
};

std::filesystem::path tempFile(const std::string& name) {
    // Needs a running test, since GoogleTest has no current test outside one. Names of
    // parameterized tests contain a slash, as in Name/0, which would be read as a folder, so it
    // becomes a dash. The process number keeps parallel runs apart.
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '-');
    return std::filesystem::temp_directory_path() /
           ("afterhours-" + name + "-" + std::to_string(::getpid()) + "-" + test);
}

// A short played run: moving, looking, a finger swiping, jumping and the back key, at
// uneven frame times, as a windowed run would have them.
void playScript(PlayedRun& run) {
    ScriptedInput& s = run.input.script();
    // Input is written before the frame is run, so what is set at f belongs to that frame.
    for (int f = 0; f < 40; ++f) {
        if (f == 2) {
            s.setAxis(kHorizontal, 0.5f);
        }
        if (f == 5) {
            s.press(kJump);
            s.setPointer(7, {100.0f, 100.0f}, true);
        }
        if (f > 5 && f < 12) {
            s.setPointer(7, {100.0f + 9.0f * static_cast<float>(f), 100.0f}, true);
            s.setTouchAxis(kVertical1, 2.0f);
        }
        if (f == 12) {
            s.liftPointer(7);
            s.release(kJump);
            s.setTouchAxis(kVertical1, 0.0f);
        }
        if (f == 20) {
            s.tap(kJump);
            s.tapKey(kEscape);
            s.setAxis(kHorizontal1, -0.25f);
        }
        if (f == 30) {
            s.clear();
        }
        // Every third frame, starting with the first, lasts 0.021 s instead of the harness's own
        // frame time. A replay that ignored the recorded times would run its frames with other
        // deltas and fail the comparison.
        run.h.frames(1, f % 3 == 0 ? 0.021f : EngineHarness::kFrame);
    }
}

TEST(Recording, AReplayGivesTheGameExactlyTheRecordedFrames) {
    const auto file = tempFile("record");
    std::vector<std::string> recorded;
    {
        PlayedRun run;
        // Recording starts before the first scripted frame, so the file and the diary both cover
        // all 40 frames.
        ASSERT_EQ(run.input.startRecording(file), "");
        playScript(run);
        // Copied out here because the run, with its diary, ends at the closing brace.
        recorded = run.lines();
    }
    std::string error;
    auto replay = InputReplay::load(file, error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->frameCount(), 40u);
    EXPECT_EQ(replay->seed(), 42u);

    PlayedRun again;
    // The replay is moved into the input system and must not be used here afterwards.
    again.input.startReplay(std::move(*replay));
    // Live input during a replay changes nothing.
    again.input.script().press(kJump);
    again.input.script().setAxis(kHorizontal, -1.0f);
    // The quit check keeps a replay that ends early from running on; the diary comparison then
    // shows the missing frames.
    for (int f = 0; f < 40 && !again.h.engine().quitRequested(); ++f) {
        again.frame();
    }
    EXPECT_EQ(again.lines(), recorded);
    EXPECT_TRUE(again.h.engine().quitRequested()) << "the run ends with its recording";
    EXPECT_TRUE(again.h.engine().log().contains("input: the replay is over after 40 frames"));
    std::filesystem::remove(file);
}

std::string recordedBytes(const std::filesystem::path& file) {
    {
        PlayedRun run;
        // EXPECT instead of ASSERT, because ASSERT returns without a value and this function
        // returns a string.
        EXPECT_EQ(run.input.startRecording(file), "");
        playScript(run);
    }
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One way to spoil a good recording: change takes the good bytes and gives back the bad ones, and
// expected is a part of the error text.
struct BadFile {
    const char* what;
    std::function<std::string(std::string)> change;
    const char* expected;
    friend void PrintTo(const BadFile& b, std::ostream* os) { *os << b.what; }
};

class BadRecordings : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadRecordings, AreRefusedWithAClearError) {
    const auto file = tempFile("bad");
    // The file is written by a real run and then overwritten under the same path, so each row
    // starts from a recording that would load.
    const std::string good = recordedBytes(file);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        const std::string bad = GetParam().change(good);
        out.write(bad.data(), static_cast<std::streamsize>(bad.size()));
    }
    std::string error;
    auto replay = InputReplay::load(file, error);
    EXPECT_FALSE(replay);
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
    std::filesystem::remove(file);
}

std::string withVersion(std::string bytes, std::uint32_t version) {
    for (int i = 0; i < 4; ++i) {
        // The version sits in bytes 8 to 11, lowest byte first: version 3 becomes 3, 0, 0, 0.
        // Masking with 0xFF keeps one byte for each step of the shift.
        bytes[8 + i] = static_cast<char>((version >> (8 * i)) & 0xFF);
    }
    return bytes;
}

// The cuts follow the layout at the end of the file. The closing mark takes the last 9 bytes, so
// removing 9 leaves 40 whole frames, removing 13 also takes 4 bytes from frame 40, and removing 2
// ends inside the mark. A change to the layout moves these offsets.
INSTANTIATE_TEST_SUITE_P(
    Table, BadRecordings,
    ::testing::Values(
        BadFile{"empty", [](std::string) { return std::string(); }, "is not an input recording"},
        BadFile{"another kind of file", [](std::string) { return std::string("RIFF....WAVEfmt "); },
                "is not an input recording"},
        BadFile{"cut inside the header", [](std::string b) { return b.substr(0, 12); },
                "is truncated: it ends inside its header"},
        BadFile{"a newer version", [](std::string b) { return withVersion(b, 3); },
                "format version 3; this build reads version 2"},
        BadFile{"an older version", [](std::string b) { return withVersion(b, 1); },
                "format version 1; this build reads version 2"},
        BadFile{"without its closing mark", [](std::string b) { return b.substr(0, b.size() - 9); },
                "is truncated: it ends after 40 frames without its closing mark"},
        BadFile{"cut inside a frame", [](std::string b) { return b.substr(0, b.size() - 13); },
                "is truncated: it ends inside frame 40"},
        BadFile{"cut inside the closing mark",
                [](std::string b) { return b.substr(0, b.size() - 2); },
                "is truncated: it ends inside its closing mark"},
        BadFile{"bytes after the end", [](std::string b) { return b + "x"; },
                "there are bytes after its closing mark"},
        BadFile{"a wrong frame count",
                [](std::string b) {
                    // The frame count starts one byte into the closing mark, lowest byte first.
                    // Replacing that byte with 41 is enough to turn 40 into 41.
                    b.replace(b.size() - 8, 1, 1, static_cast<char>(41));
                    return b;
                },
                "its closing mark counts 41 frames, but it holds 40"},
        // Once a flipped byte that still read as input replayed another run without a word.
        BadFile{"a byte changed in a frame's time",
                [](std::string b) {
                    // The first frame's contents start five bytes after the header. Flipping the
                    // lowest bit leaves a record that still parses, so the checksum is what has to
                    // notice it.
                    const std::size_t at = recording::kHeaderSize + 5;
                    b.replace(at, 1, 1, static_cast<char>(b[at] ^ 0x01));
                    return b;
                },
                "is damaged: its checksum does not match its bytes"},
        BadFile{"a changed checksum",
                [](std::string b) {
                    // Flipping a bit guarantees a different byte, whatever the checksum was; a
                    // fixed value could happen to match.
                    b.replace(b.size() - 1, 1, 1, static_cast<char>(b.back() ^ 0x01));
                    return b;
                },
                "is damaged: its checksum does not match its bytes"},
        BadFile{"a broken frame mark",
                [](std::string b) {
                    // The first byte after the header is the first frame's mark. The error must
                    // name the frame, not just report a checksum that does not match.
                    b.replace(recording::kHeaderSize, 1, "X");
                    return b;
                },
                "is damaged at frame 1: it does not start with a frame mark"}));

// A folder once aborted the replay, /dev/zero grew it to a gigabyte first, a pipe hung it.
TEST(Recording, WhatIsNotAFileIsRefusedAtOnce) {
    const auto pipe = tempFile("pipe");
    // Nothing opens the writing end, so a plain blocking open for reading would wait here forever.
    // The kind of file has to be found out before it is opened.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        std::filesystem::path path;
        const char* error;
    };
    const Case cases[] = {{std::filesystem::temp_directory_path(), "is a folder"},
                          {"/dev/zero", "is a device, not a file"},
                          {pipe, "is a pipe, not a file"}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputReplay::load(c.path, error));
        // The whole message is compared, not just a part of it, so a change in the wording has to
        // be made here too.
        EXPECT_EQ(error, "cannot read the input recording " + c.path.string() + ": " + c.error);
    }
    std::filesystem::remove(pipe);
}

TEST(Recording, AFrameRoundTripsThroughTheFormat) {
    InputFrame f;
    f.frameTime = 0.0166f;
    f.axes = {{"Horizontal", -0.5f}, {"Vertical1", 3.25f}};
    // The flags are held, went down, went up. The second button was pressed and let go within one
    // frame, a state that must survive the round trip.
    f.buttons = {{"Jump", {true, true, false}}, {"Use", {false, true, true}}};
    f.keys = {{"escape", {false, false, true}}};
    f.pointers = {{0, {10.5f, 20.0f}, {1.0f, -2.0f}, true, false, false},
                  {4, {300.0f, 2.0f}, {0.0f, 0.0f}, false, false, true}};
    f.touchAxes = {{"Horizontal1", 40.0f}};
    const std::string record = recording::encodeFrame(f);
    InputFrame back;
    // Skips the five bytes that encodeFrame puts before the contents, since decodeFrame takes the
    // contents alone. The view points into record, which has to outlive the call.
    EXPECT_EQ(recording::decodeFrame(std::string_view(record).substr(5), back), "");
    // An exact comparison, floats included: 0.0166 has no exact binary form, so it passes only if
    // the stored value keeps its bits.
    EXPECT_EQ(back, f);
    // A frame whose button flags hold bits no version wrote is damaged, not guessed at.
    std::string damaged = record.substr(5);
    // The flag byte follows directly after the four letters of the name. 0x40 sets a bit that is
    // none of the three flags.
    const std::size_t flagAt = damaged.find("Jump") + 4;
    damaged[flagAt] = static_cast<char>(0x40);
    EXPECT_EQ(recording::decodeFrame(damaged, back), "a button holds unknown flags");
}

TEST(Recording, AFileThatCannotBeWrittenIsAClearError) {
    EngineHarness h;
    auto& input = h.engine().addSystem<InputSystem>(h.engine(), InputSystemDesc{false});
    // The parent folder does not exist, so the file cannot be created. The failure comes back as
    // text at once, before a frame has been played.
    const std::string error = input.startRecording("/nonexistent-folder/run.rec");
    EXPECT_NE(error.find("cannot write the input recording /nonexistent-folder/run.rec"),
              std::string::npos)
        << error;
}

} // namespace
} // namespace ah::test
