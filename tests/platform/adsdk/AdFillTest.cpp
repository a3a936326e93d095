/*
 * Checks how a fill setting is read from text and how a policy built from one answers successive
 * loads. The text is a mode, for "fail" a count after a colon, and optionally a latency after "@".
 * The policy tests build their AdFill directly, so they do not depend on the parser.
 */
#include "platform/adsdk/AdFill.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

struct FillCase {
    const char* text;
    bool valid;
    AdFillMode mode;
    int failures;
    double latency;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's text instead of its raw
// bytes when a case fails.
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class AdFillTexts : public ::testing::TestWithParam<FillCase> {};

TEST_P(AdFillTexts, AreReadOrRefusedWithAClearText) {
    const FillCase c = GetParam();
    std::string error;
    const std::optional<AdFill> fill = parseAdFill(c.text, error);
    ASSERT_EQ(fill.has_value(), c.valid) << error;
    if (!c.valid) {
        EXPECT_NE(error.find(c.text), std::string::npos) << error;
        return;
    }
    EXPECT_EQ(error, "");
    EXPECT_EQ(fill->mode, c.mode);
    EXPECT_EQ(fill->failures, c.failures);
    EXPECT_DOUBLE_EQ(fill->latency, c.latency);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AdFillTexts,
    ::testing::Values(FillCase{"always", true, AdFillMode::Always, 0, 0.5},
                      FillCase{"never@0", true, AdFillMode::Never, 0, 0.0},
                      FillCase{"fail:3", true, AdFillMode::FailThenFill, 3, 0.5},
                      FillCase{"fail:0@2.5", true, AdFillMode::FailThenFill, 0, 2.5},
                      FillCase{"sometimes", false, {}, 0, 0}, FillCase{"fail:", false, {}, 0, 0},
                      FillCase{"fail:-1", false, {}, 0, 0}, FillCase{"fail:2x", false, {}, 0, 0},
                      FillCase{"always@", false, {}, 0, 0}, FillCase{"always@-1", false, {}, 0, 0},
                      FillCase{"always@nan", false, {}, 0, 0},
                      FillCase{"always@1e9", false, {}, 0, 0}, FillCase{"", false, {}, 0, 0}));

TEST(AdFillPolicies, FailTheirCountPerPlacementThenFill) {
    AdFillPolicy policy(AdFill{AdFillMode::FailThenFill, 2, 0.0});
    EXPECT_FALSE(policy.nextLoadFills("a"));
    EXPECT_FALSE(policy.nextLoadFills("b"));
    EXPECT_FALSE(policy.nextLoadFills("a"));
    EXPECT_TRUE(policy.nextLoadFills("a"));
    EXPECT_TRUE(policy.nextLoadFills("a"));
    // This is only the second load of "b", so it must still fail although "a" already fills; a
    // count shared between placements would fill here.
    EXPECT_FALSE(policy.nextLoadFills("b"));
    EXPECT_TRUE(policy.nextLoadFills("b"));
}

TEST(AdFillPolicies, AlwaysAndNeverMeanWhatTheySay) {
    // The 5 failures must be ignored, because only FailThenFill looks at the count.
    AdFillPolicy always(AdFill{AdFillMode::Always, 5, 0.0});
    AdFillPolicy never(AdFill{AdFillMode::Never, 0, 0.0});
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(always.nextLoadFills("a"));
        EXPECT_FALSE(never.nextLoadFills("a"));
    }
}

} // namespace
} // namespace ah::test
