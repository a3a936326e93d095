/*
 * Checks how command line arguments become options, or a message and an exit code when there is
 * nothing to run. The table tests feed parseCommandLine through one helper and look either at the
 * parsed option or at the refusal. A refused value leaves the options empty with exit code 2,
 * while --version leaves them empty with exit code 0. The last test goes further and runs a
 * headless Runtime, to show that the console level does not thin out the log file.
 */
#include "app/CommandLine.h"

#include "app/Runtime.h"
#include "tests/support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace app {
namespace {

ParseResult parse(std::vector<std::string> args) {
    // The parser expects the program's name in front, as in argv, so the cases can list just the
    // options.
    args.insert(args.begin(), "afterhours");
    return parseCommandLine(args);
}

// Once "-1" and a seed past 2^64 both became 18446744073709551615, and NaN was taken as no
// render scale at all.
TEST(CommandLine, RefusesValuesOutsideWhatTheyStandFor) {
    struct Case {
        std::vector<std::string> args;
        // A fragment the message must contain, not the whole message.
        const char* says;
    };
    // The largest seed is 2^64 - 1, so 18446744073709551616 is the first one too big. Trailing
    // letters and a hexadecimal prefix are refused rather than read up to the first bad character.
    const Case cases[] = {
        {{"--seed", "-1"}, "a seed is a whole number from 0 to 18446744073709551615, not '-1'"},
        {{"--seed", "18446744073709551616"}, "not '18446744073709551616'"},
        {{"--seed", "12abc"}, "not '12abc'"},
        {{"--seed", "0x10"}, "not '0x10'"},
        {{"--render-scale", "nan"}, "'nan' is not a number"},
        {{"--render-scale", "inf"}, "'inf' is not a number"},
        {{"--render-scale", "2"}, "--render-scale"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const ParseResult result = parse(c.args);
        EXPECT_FALSE(result.options);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.message.find(c.says), std::string::npos) << result.message;
    }
}

TEST(CommandLine, TakesTheWholeRangeOfSeedsAndRenderScales) {
    struct Case {
        std::vector<std::string> args;
        std::uint64_t seed;
        float renderScale;
    };
    // Each row sets one option, and the other field must keep its default: seed 1 and render scale
    // 0.
    const Case cases[] = {
        {{"--seed", "0"}, 0, 0.0f},
        {{"--seed", "18446744073709551615"}, 18446744073709551615u, 0.0f},
        {{"--render-scale", "0.25"}, 1, 0.25f},
        {{"--render-scale", "1"}, 1, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const ParseResult result = parse(c.args);
        // Must stop the test on failure, because the lines below dereference the options.
        ASSERT_TRUE(result.options) << result.message;
        EXPECT_EQ(result.options->seed, c.seed);
        // Exact comparison works here because 0, 0.25 and 1 have exact binary float values.
        EXPECT_EQ(result.options->renderScale, c.renderScale);
    }
}

TEST(CommandLine, VersionPrintsTheProjectsVersionAndExitsWell) {
    const ParseResult r = parse({"--version"});
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.message, "afterhours " AH_VERSION "\n");
    // regex_match has to cover the whole message, so the version must be three dotted numbers with
    // nothing before the newline.
    EXPECT_TRUE(std::regex_match(r.message, std::regex("afterhours [0-9]+\\.[0-9]+\\.[0-9]+\n")));
}

TEST(CommandLine, LogLevelChoosesWhatTheConsoleShows) {
    struct Case {
        std::vector<std::string> args;
        ah::ConsoleLevel level;
    };
    // The first row passes no arguments and pins the default: everything is shown.
    const Case cases[] = {{{}, ah::ConsoleLevel::Everything},
                          {{"--log-level", "info"}, ah::ConsoleLevel::Everything},
                          {{"--log-level", "error"}, ah::ConsoleLevel::Errors},
                          {{"--log-level", "off"}, ah::ConsoleLevel::Nothing}};
    for (const Case& c : cases) {
        const ParseResult r = parse(c.args);
        ASSERT_TRUE(r.options) << r.message;
        EXPECT_EQ(r.options->logLevel, c.level);
    }
    const ParseResult bad = parse({"--log-level", "loud"});
    EXPECT_FALSE(bad.options);
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.message.find("--log-level"), std::string::npos) << bad.message;
}

TEST(CommandLine, AQuietRunStillWritesEveryLineToTheLogInItsDataDir) {
    ah::test::TempDir data;
    const ParseResult r =
        parse({"--headless", "--scene", "sandbox_lifecycle", "--log-level", "off", "--data-dir",
               data.path().string(), "--ad-switch-url", "http://127.0.0.1:9/ads.txt"});
    ASSERT_TRUE(r.options) << r.message;
    // Capturing begins before the runtime exists, and the block below destroys the runtime before
    // the text is read. Anything printed during construction, start, the frame or shutdown would
    // therefore show up.
    testing::internal::CaptureStderr();
    {
        Runtime runtime(*r.options);
        ASSERT_EQ(runtime.start(), "");
        runtime.frame();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    std::ifstream in(data / ah::Log::kFileName);
    std::stringstream file;
    file << in.rdbuf();
    // The info line must be in the file even though the console level is off.
    EXPECT_NE(file.str().find("[info] afterhours " AH_VERSION "\n"), std::string::npos);
    EXPECT_NE(file.str().find("Loaded scene \"sandbox_lifecycle\""), std::string::npos)
        << file.str();
}

} // namespace
} // namespace app
