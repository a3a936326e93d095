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
    args.insert(args.begin(), "afterhours");
    return parseCommandLine(args);
}

TEST(CommandLine, VersionPrintsTheProjectsVersionAndExitsWell) {
    const ParseResult r = parse({"--version"});
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.message, "afterhours " AH_VERSION "\n");
    EXPECT_TRUE(std::regex_match(r.message, std::regex("afterhours [0-9]+\\.[0-9]+\\.[0-9]+\n")));
}

TEST(CommandLine, LogLevelChoosesWhatTheConsoleShows) {
    struct Case {
        std::vector<std::string> args;
        ah::ConsoleLevel level;
    };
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
    EXPECT_NE(file.str().find("[info] afterhours " AH_VERSION "\n"), std::string::npos);
    EXPECT_NE(file.str().find("Loaded scene \"sandbox_lifecycle\""), std::string::npos)
        << file.str();
}

} // namespace
} // namespace app
