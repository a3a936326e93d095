#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace app {
namespace {

ParseResult parse(std::vector<std::string> args) {
    args.insert(args.begin(), "afterhours");
    return parseCommandLine(args);
}

// Once "-1" and a seed past 2^64 both became 18446744073709551615, and NaN was taken as no
// render scale at all.
TEST(CommandLine, RefusesValuesOutsideWhatTheyStandFor) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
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
    const Case cases[] = {
        {{"--seed", "0"}, 0, 0.0f},
        {{"--seed", "18446744073709551615"}, 18446744073709551615u, 0.0f},
        {{"--render-scale", "0.25"}, 1, 0.25f},
        {{"--render-scale", "1"}, 1, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const ParseResult result = parse(c.args);
        ASSERT_TRUE(result.options) << result.message;
        EXPECT_EQ(result.options->seed, c.seed);
        EXPECT_EQ(result.options->renderScale, c.renderScale);
    }
}

} // namespace
} // namespace app
