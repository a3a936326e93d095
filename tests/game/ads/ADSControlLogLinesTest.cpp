/*
 * Holds the log lines that ADSControl writes to their exact text and level, one table row per ad
 * event. For each row the test starts a fresh controller, clears the log, runs the row's action
 * and compares what was logged since with the row's list. An action calls the controller, makes a
 * scripted network report a result, or does both in turn, so a row covers the report and the
 * controller's reply to it. Whole vectors are compared: an extra, missing or reordered line fails
 * the row, and an empty list demands silence.
 */
#include "tests/game/ads/AdsFixture.h"

#include <functional>

namespace game::test {
namespace {

using ah::LogLevel;

// The two parts of a log line that the table fixes. The defaulted equality is what lets EXPECT_EQ
// compare whole vectors of them.
struct Expected {
    LogLevel level;
    std::string text;
    friend bool operator==(const Expected&, const Expected&) = default;
};
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of its
// type. Only the Error level gets a prefix; a Normal line prints as its quoted text alone.
void PrintTo(const Expected& e, std::ostream* os) {
    *os << (e.level == LogLevel::Error ? "error: " : "") << '"' << e.text << '"';
}

// Breaks a cycle: LogCase names the fixture in its action's signature, while the fixture derives
// from WithParamInterface<LogCase>.
class ADSControlLogLines;

struct LogCase {
    const char* event;
    std::function<void(ADSControlLogLines&)> act;
    std::vector<Expected> lines;
};
// Makes GoogleTest show a row by its event; a std::function has no readable form of its own.
void PrintTo(const LogCase& c, std::ostream* os) {
    *os << c.event;
}

// The fixture's members are protected and the row lambdas are not members of it, so these public
// accessors are their only way in.
class ADSControlLogLines : public AdsFixture, public ::testing::WithParamInterface<LogCase> {
public:
    ah::test::ScriptedZorvoAds& z() { return *zorvo; }
    ah::test::ScriptedAdmob& a() { return *admob; }
    ADSControl& c() { return ads(); }
};

TEST_P(ADSControlLogLines, AreWrittenWordForWordAtTheirLevel) {
    start();
    // Start-up logs its own loads and banner requests; without this they would stand in front of
    // every row's lines.
    log().clear();
    GetParam().act(*this);
    std::vector<Expected> seen;
    for (const ah::LogLine& line : log().lines()) {
        seen.push_back({line.level, line.text});
    }
    EXPECT_EQ(seen, GetParam().lines);
}

constexpr LogLevel N = LogLevel::Normal;
constexpr LogLevel E = LogLevel::Error;
using F = ADSControlLogLines;

// Each row begins where start() ends: both Zorvo loads, the Zorvo banner and the AdMob
// interstitial are asked for but unanswered, so a row can fill or fail them without asking again.
// The switch server holds its answer, which keeps the switch's line out of the comparison.
INSTANTIATE_TEST_SUITE_P(
    Table, ADSControlLogLines,
    ::testing::Values(
        LogCase{"Zorvo initialisation complete",
                [](F& f) { f.z().completeInitialisation(); },
                {{N, "Zorvo Ads initialization complete."}}},
        LogCase{"Zorvo initialisation failed",
                [](F& f) { f.z().failInitialisation(ah::ZorvoError::InvalidArgument, "bad id"); },
                {{N, "Zorvo Ads Initialization Failed: InvalidArgument - bad id"}}},
        LogCase{"Zorvo interstitial loaded", [](F& f) { f.z().fill("inter"); }, {}},
        LogCase{"Zorvo load failure",
                [](F& f) { f.z().failLoad("reward", ah::ZorvoError::NoFill, "nothing to show"); },
                {{N, "Error loading Ad Unit: reward - NoFill - nothing to show"}}},
        LogCase{"Zorvo interstitial shown",
                [](F& f) { f.c().ShowSimpleAd(); },
                {{N, "Showing Ad: inter"}}},
        LogCase{"Zorvo rewarded shown (no line of its own)",
                [](F& f) { f.c().ShowRewardedVideo(); },
                {}},
        LogCase{"Zorvo show start and click",
                [](F& f) {
                    // Neither the request for the rewarded ad nor the reports of its start and
                    // click write a line.
                    f.c().ShowRewardAd();
                    f.z().startShow("reward");
                    f.z().clickShow("reward");
                },
                {}},
        LogCase{"Zorvo show failure, AdMob has nothing",
                [](F& f) {
                    // A failed Zorvo show falls back to the AdMob interstitial. The one asked for
                    // at start-up has not been answered here, so the fallback ends in the Error
                    // line.
                    f.c().ShowSimpleAd();
                    f.z().failShow("inter", ah::ZorvoError::NotReady, "not loaded");
                },
                {{N, "Showing Ad: inter"},
                 {N, "Error showing Ad Unit inter: NotReady - not loaded"},
                 {E, "Interstitial ad is not ready yet."}}},
        LogCase{"Zorvo rewarded completed",
                [](F& f) {
                    // Completion is logged first, then the same placement is loaded again for the
                    // next request.
                    f.c().ShowRewardedVideo();
                    f.z().completeShow("reward", ah::ZorvoCompletion::Completed);
                },
                {{N, "Zorvo Ads Rewarded Ad Completed"}, {N, "Loading Ad: reward"}}},
        LogCase{"Zorvo rewarded skipped",
                [](F& f) {
                    // A skipped rewarded ad gets no completion line, and the load that follows is
                    // for the interstitial, not for the reward placement.
                    f.c().ShowRewardedVideo();
                    f.z().completeShow("reward", ah::ZorvoCompletion::Skipped);
                },
                {{N, "Loading Ad: inter"}}},
        LogCase{"Zorvo rewarded in the unknown state",
                [](F& f) {
                    // Unknown takes the same path as Skipped: no completion line and an
                    // interstitial load.
                    f.c().ShowRewardedVideo();
                    f.z().completeShow("reward", ah::ZorvoCompletion::Unknown);
                },
                {{N, "Loading Ad: inter"}}},
        LogCase{"Zorvo interstitial completed",
                [](F& f) {
                    // A completed interstitial reloads its own placement but, unlike a completed
                    // rewarded ad, logs no completion line.
                    f.c().ShowSimpleAd();
                    f.z().completeShow("inter", ah::ZorvoCompletion::Completed);
                },
                {{N, "Showing Ad: inter"}, {N, "Loading Ad: inter"}}},
        LogCase{"Zorvo banner loaded", [](F& f) { f.z().fillBanner(); }, {{N, "Banner loaded"}}},
        LogCase{"Zorvo banner error (the start-up view takes the request)",
                [](F& f) { f.z().failBanner("no banner today"); },
                {{N, "Banner Error: no banner today"}, {N, "Loading banner ad."}}},
        LogCase{"banner hidden", [](F& f) { f.c().HideBanner(); }, {{N, "Destroying banner ad."}}},
        LogCase{
            "banner shown again after hiding",
            [](F& f) {
                // HideBanner destroys the AdMob view, so ShowBanner has to create one before it
                // can load. In the banner error row above the start-up view still exists, and only
                // the load is logged.
                f.c().HideBanner();
                f.c().ShowBanner();
            },
            {{N, "Destroying banner ad."}, {N, "Creating banner view"}, {N, "Loading banner ad."}}},
        LogCase{"banner view made again over an existing one",
                [](F& f) { f.c().CreateBannerView(); },
                {{N, "Creating banner view"}, {N, "Destroying banner ad."}}},
        LogCase{"AdMob interstitial loaded",
                [](F& f) { f.a().fillInterstitial("house ad 7"); },
                {{N, "Interstitial ad loaded with response : house ad 7"}}},
        LogCase{"AdMob interstitial loaded without response info",
                [](F& f) { f.a().fillInterstitial(""); },
                {{N, "Interstitial ad loaded with response : "}}},
        LogCase{"AdMob interstitial failed to load",
                [](F& f) {
                    // The code and message are joined into the text: {3, "No fill."} becomes "Code
                    // 3: No fill.". No new load is logged right after the failure.
                    f.a().failInterstitial({3, "No fill."});
                },
                {{E, "interstitial ad failed to load an ad with error : Code 3: No fill."}}},
        LogCase{"AdMob interstitial shown and closed",
                [](F& f) {
                    // The fill has to come before the show, or the row would end in the "not
                    // ready" error. Closing the ad at once asks for the next one.
                    f.a().fillInterstitial("r");
                    f.c().ShowInterAdmobAd();
                    f.a().closeInterstitial();
                },
                {{N, "Interstitial ad loaded with response : r"},
                 {N, "Showing interstitial ad."},
                 {N, "Interstitial Ad full screen content closed."},
                 {N, "Loading the interstitial ad."}}},
        LogCase{"AdMob interstitial failed to open",
                [](F& f) {
                    // An ad that fails to open is replaced just as a closed one is: the error is
                    // logged first, then the new load.
                    f.a().fillInterstitial("r");
                    f.c().ShowInterAdmobAd();
                    f.a().failToOpenInterstitial({4, "Ad was reused."});
                },
                {{N, "Interstitial ad loaded with response : r"},
                 {N, "Showing interstitial ad."},
                 {E, "Interstitial ad failed to open full screen content with error : Code 4: Ad "
                     "was reused."},
                 {N, "Loading the interstitial ad."}}},
        LogCase{"AdMob interstitial wanted but not loaded",
                [](F& f) { f.c().ShowInterAdmobAd(); },
                {{E, "Interstitial ad is not ready yet."}}}));

} // namespace
} // namespace game::test
