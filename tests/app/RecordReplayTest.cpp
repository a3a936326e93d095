/*
 * Checks that an input recording made by one Runtime drives a second one to the same result. Each
 * test writes a recording in an inner block, so that the recording runtime is gone before the file
 * is opened again, and then starts another runtime with --replay. Sameness is judged once by the
 * log lines and once by the player's final position and win. The remaining tests cover recordings
 * that cannot be used and the refusal to record and replay together.
 */
#include "app/CommandLine.h"
#include "app/Runtime.h"
#include "game/player/FirstPersonController.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputNames.h"
#include "platform/input/InputSystem.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace app {
namespace {

std::filesystem::path tempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("afterhours-" + name + "-" + std::to_string(::getpid()) + ".rec");
}

// Each run gets a settings store of its own, and the ad switch is asked at a closed loopback
// port: no run touches the user's settings or leaves the machine.
Options parsed(std::vector<std::string> args) {
    // The directory lasts as long as the process, and the counter gives each call a numbered
    // subdirectory: 1, 2 and so on.
    static const ah::test::TempDir stores;
    static int runs = 0;
    args.insert(args.begin(), "afterhours");
    args.insert(args.end(), {"--data-dir", (stores.path() / std::to_string(++runs)).string(),
                             "--ad-switch-url", "http://127.0.0.1:9/ads.txt"});
    ParseResult r = parseCommandLine(args);
    EXPECT_TRUE(r.options) << r.message;
    return r.options.value_or(Options{});
}

// The log of a headless run, with a bit of scripted input so the recording holds some.
std::vector<std::string> runLog(Runtime& runtime, int frames, bool script) {
    // The frame count is an upper limit; a quit request ends the loop sooner.
    for (int i = 0; i < frames && !runtime.engine().quitRequested(); ++i) {
        // The tap is queued before the fourth frame runs, so that frame is the first that can see
        // it.
        if (script && i == 3) {
            runtime.engine().system<ah::InputSystem>().script().tap(ah::input::kJump);
        }
        runtime.frame();
    }
    std::vector<std::string> lines;
    // The ad switch's refused connection is answered on a worker thread at whatever frame the
    // socket answers: it is no part of what a recording replays.
    const auto fromTheSwitch = [](const std::string& text) {
        return text.find("127.0.0.1 port 9") != std::string::npos;
    };
    for (const auto& l : runtime.engine().log().lines()) {
        // rfind with position 0 tests for a prefix. Lines that start with "input:" or "audio:" are
        // left out of the comparison, like the ad switch's.
        if (l.text.rfind("input:", 0) != 0 && l.text.rfind("audio:", 0) != 0 &&
            !fromTheSwitch(l.text)) {
            lines.push_back(l.text);
        }
    }
    return lines;
}

TEST(RecordReplay, TheCommandLineRecordsARunAndReplaysItFrameForFrame) {
    const auto file = tempFile("app");
    std::vector<std::string> recorded;
    {
        Runtime run(parsed({"--headless", "--record", file.string(), "--seed", "9"}));
        run.engine().log().setEcho(false);
        ASSERT_EQ(run.start(), "");
        recorded = runLog(run, 40, true);
    }
    Runtime again(parsed({"--headless", "--replay", file.string()}));
    again.engine().log().setEcho(false);
    ASSERT_EQ(again.start(), "");
    // The limit of 100 is well above the 40 recorded frames, so it is the end of the recording
    // that has to stop the loop. No input is scripted this time; the jump must come from the file.
    EXPECT_EQ(runLog(again, 100, false), recorded);
    EXPECT_TRUE(again.engine().quitRequested()) << "the replay ends the run after its 40 frames";
    std::filesystem::remove(file);
}

// Where a run left the player, and whether it won.
struct Ending {
    // Stays at the origin, with no win, when the scene has no object tagged Player.
    ah::Vec3 at{0.0f};
    bool won = false;
};

Ending playToTheEnd(Runtime& runtime) {
    // Nothing caps the number of frames here, so the run must ask to quit by itself: the bot's run
    // when it is over, the replay when its recording is used up.
    while (!runtime.engine().quitRequested()) {
        runtime.frame();
    }
    Ending e;
    if (ah::SceneObject* p = runtime.engine().scenes().findByTag("Player")) {
        e.at = p->transform().position();
        e.won = p->getComponent<game::FirstPersonController>()->isGameWon;
    }
    return e;
}

TEST(RecordReplay, TheBotsRunOfOneLevelReplaysToTheSameWin) {
    const auto file = tempFile("autoplay");
    Ending recorded;
    {
        Runtime run(parsed({"--headless", "--autoplay", "--scene", "2", "--seed", "1", "--record",
                            file.string()}));
        run.engine().log().setEcho(false);
        ASSERT_EQ(run.start(), "");
        recorded = playToTheEnd(run);
    }
    // Without this, two runs that both lost could pass as equal.
    ASSERT_TRUE(recorded.won) << "the bot wins level 2 with seed 1";
    // Same scene and seed but no --autoplay: the win has to come from the recorded input, not from
    // a bot playing again.
    Runtime again(parsed({"--headless", "--scene", "2", "--seed", "1", "--replay", file.string()}));
    again.engine().log().setEcho(false);
    ASSERT_EQ(again.start(), "");
    const Ending replayed = playToTheEnd(again);
    EXPECT_TRUE(replayed.won);
    // Compared without a tolerance, so even the smallest drift between the two runs fails.
    EXPECT_EQ(replayed.at, recorded.at);
    std::filesystem::remove(file);
}

TEST(RecordReplay, ABrokenRecordingStopsTheStartWithAClearError) {
    const auto file = tempFile("broken");
    {
        Runtime run(parsed({"--headless", "--record", file.string()}));
        run.engine().log().setEcho(false);
        ASSERT_EQ(run.start(), "");
        runLog(run, 10, false);
    }
    // Cutting off the last three bytes leaves a file that begins correctly and ends too soon.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 3);
    Runtime again(parsed({"--headless", "--replay", file.string()}));
    again.engine().log().setEcho(false);
    const std::string error = again.start();
    EXPECT_NE(error.find("cannot replay: " + file.string() + " is truncated"), std::string::npos)
        << error;

    // No file of this name is written. The command line is still accepted, and the error comes
    // from start().
    Runtime seeded(parsed({"--headless", "--replay", tempFile("missing").string()}));
    seeded.engine().log().setEcho(false);
    EXPECT_NE(seeded.start().find("cannot read the input recording"), std::string::npos);
    std::filesystem::remove(file);
}

TEST(RecordReplay, RecordingAndReplayingAtOnceIsRefused) {
    // Calls the parser directly, because parsed() expects its arguments to be accepted.
    const ParseResult r = parseCommandLine({"afterhours", "--record", "a", "--replay", "b"});
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.message.find("--record excludes --replay"), std::string::npos) << r.message;
}

} // namespace
} // namespace app
