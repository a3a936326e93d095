/*
 * Checks the request ADSControl makes at start-up to learn whether ads are switched off. A body of
 * exactly "off" raises adsSwitchedOff and other plain text lowers it, whatever the HTTP status. An
 * empty body or an HTML page leaves the flag alone and logs "Break", while a network error logs
 * its text and lowers the flag. Answers come over a real loopback connection, so tests run frames
 * until the sequence ends instead of counting them.
 */
#include "tests/game/ads/AdsFixture.h"

namespace game::test {
namespace {

using Lines = std::vector<std::string>;

enum class Flag { False, True };

// One answer of the server, with the flag before it, the log lines it causes and the flag after
// it.
struct SwitchCase {
    int status;
    std::string body;
    Flag before;
    Lines lines;
    Flag after;
};
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.status << " \"" << c.body << "\" flag " << (c.before == Flag::True ? "up" : "down");
}

class CheckAdSwitchAnswers : public AdsFixture, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(CheckAdSwitchAnswers, SetTheFlagAndLogAsTheTableSays) {
    const SwitchCase& c = GetParam();
    // Has to come before start(), which sends the request; it replaces the held answer set by the
    // fixture.
    server.answer(c.status, c.body);
    makeEngine();
    // Set after makeEngine(), which creates the class-wide values, and before the controller runs.
    classWide().adsSwitchedOff = c.before == Flag::True;
    start();
    // Drops the start-up lines, so that only what the answer causes is compared.
    log().clear();
    ASSERT_TRUE(runUntilSwitchAnswered());
    EXPECT_EQ(logTexts(), c.lines);
    EXPECT_EQ(classWide().adsSwitchedOff, c.after == Flag::True);
    EXPECT_EQ(server.requestsSeen(), 1);
}

// The page contains the word "off", which must not count when it is only part of a longer body.
const std::string kHtml = "<!DOCTYPE html>\n<html><body>off</body></html>";
// As logged: the line break escaped, so the body stays one line.
const std::string kHtmlLogged = "<!DOCTYPE html>\\n<html><body>off</body></html>";

// Rows that should change the flag start from the opposite value, so a handler that did nothing
// would fail them. Rows that should leave it alone come with both starting values for the empty
// body and the 500 page, which tells "unchanged" apart from "set". The comparison is exact: "Off",
// "off " and "off" with a line break all lower the flag.
INSTANTIATE_TEST_SUITE_P(
    Table, CheckAdSwitchAnswers,
    ::testing::Values(
        SwitchCase{200, "off", Flag::False, {"off"}, Flag::True},
        SwitchCase{200, "Off", Flag::True, {"Off"}, Flag::False},
        SwitchCase{200, "OFF", Flag::True, {"OFF"}, Flag::False},
        SwitchCase{200, "off\n", Flag::True, {"off\\n"}, Flag::False},
        // A server cannot forge a log line or drive the terminal.
        SwitchCase{200,
                   "on\n[error] forged\x1b[2J",
                   Flag::True,
                   {"on\\n[error] forged\\x1b[2J"},
                   Flag::False},
        SwitchCase{200, "off ", Flag::True, {"off "}, Flag::False},
        SwitchCase{200, " off", Flag::True, {" off"}, Flag::False},
        SwitchCase{200, "on", Flag::True, {"on"}, Flag::False},
        SwitchCase{200, "", Flag::True, {"", "Break"}, Flag::True},
        SwitchCase{200, "", Flag::False, {"", "Break"}, Flag::False},
        SwitchCase{200, kHtml, Flag::True, {kHtmlLogged, "Break"}, Flag::True},
        SwitchCase{500, kHtml, Flag::True, {kHtmlLogged, "Break"}, Flag::True},
        SwitchCase{500, kHtml, Flag::False, {kHtmlLogged, "Break"}, Flag::False},
        SwitchCase{200, "<!doctype html>", Flag::True, {"<!doctype html>", "Break"}, Flag::True},
        // Only the two spellings count.
        SwitchCase{200, "<!Doctype html>", Flag::True, {"<!Doctype html>"}, Flag::False},
        // An error status with a plain body is an answer like any other.
        SwitchCase{503, "off", Flag::False, {"off"}, Flag::True}));

class CheckAdSwitch : public AdsFixture {
protected:
    // Expects one Normal line containing the given text. The caller has to run makeEngine() first,
    // since the flag lives in the engine.
    void expectNetworkError(const std::string& partOfText) {
        // Raised beforehand, so that finding it down at the end proves the error path lowered it.
        classWide().adsSwitchedOff = true;
        start();
        log().clear();
        ASSERT_TRUE(runUntilSwitchAnswered());
        // ASSERT, not EXPECT, because the checks below index the first line.
        ASSERT_EQ(log().lines().size(), 1u) << ::testing::PrintToString(logTexts());
        EXPECT_NE(log().lines()[0].text.find(partOfText), std::string::npos)
            << log().lines()[0].text;
        EXPECT_EQ(log().lines()[0].level, ah::LogLevel::Normal);
        EXPECT_FALSE(classWide().adsSwitchedOff);
    }
};

TEST_F(CheckAdSwitch, ARefusedConnectionLogsTheErrorAndLeavesAdsOn) {
    makeEngine();
    // Nothing listens on this port, so the connection is refused at once.
    classWide().adSwitchUrl =
        "http://127.0.0.1:" + std::to_string(ah::test::LoopbackHttpServer::unusedPort()) +
        "/switch";
    // Leaves out the first letter so that both "Connect" and "connect" match.
    expectNetworkError("onnect");
}

TEST_F(CheckAdSwitch, AServerThatNeverAnswersTimesOutAsANetworkError) {
    // The server takes the request but never replies, so the total limit of 500 ms is what ends
    // it, not the connect limit.
    makeEngine(ah::WebClientDef{.connectTimeoutMs = 1000, .totalTimeoutMs = 500});
    server.stayQuiet();
    expectNetworkError("timed out");
}

TEST_F(CheckAdSwitch, AHugeBodyIsCutOffAsANetworkError) {
    makeEngine(ah::WebClientDef{.maxBodyBytes = 4096});
    // This body has no end of its own; the 4096 byte limit is what stops the transfer.
    server.sendEndlessBody();
    expectNetworkError("The answer is larger than 4096 bytes");
}

TEST_F(CheckAdSwitch, AnAddressThePlatformRefusesIsANetworkError) {
    makeEngine();
    classWide().adSwitchUrl = "http://switch.example.com/ads.txt";
    expectNetworkError("Plain http is fetched only from this machine");
    // The address is refused before anything is sent.
    EXPECT_EQ(server.requestsSeen(), 0);
}

TEST_F(CheckAdSwitch, NeverHoldsTheFrameWhileTheAnswerIsPending) {
    server.hold(200, "off");
    start();
    // Makes sure the request is really in flight before the frames are counted; the server keeps
    // the answer until release().
    ASSERT_TRUE(server.waitForRequests(1));
    const auto frame = h->engine().time().frameCount();
    log().clear();
    h->frames(60);
    EXPECT_EQ(h->engine().time().frameCount(), frame + 60);
    EXPECT_FALSE(classWide().adsSwitchedOff);
    EXPECT_TRUE(log().lines().empty());
    // The ad flow goes on meanwhile.
    ads().ShowSimpleAd();
    EXPECT_EQ(logTexts(), (Lines{"Showing Ad: inter"}));
    server.release();
    ASSERT_TRUE(runUntilSwitchAnswered());
    EXPECT_TRUE(classWide().adsSwitchedOff);
}

TEST_F(CheckAdSwitch, OffTurnsBannerRequestsOffForTheRestOfTheRun) {
    server.answer(200, "off");
    start();
    // The banner was created in the first frame, before the answer was handled.
    ASSERT_TRUE(admob->bannerVisible());
    ASSERT_TRUE(runUntilSwitchAnswered());
    // The banner of start-up stays until it is hidden.
    EXPECT_TRUE(admob->bannerVisible());
    ads().HideBanner();
    EXPECT_FALSE(admob->bannerVisible());
    admob->clearCalls();
    zorvo->clearCalls();
    ads().ShowBanner();
    // Gives a delayed banner request time to show itself before the call lists are checked.
    h->frames(30);
    EXPECT_TRUE(admob->calls().empty());
    EXPECT_TRUE(zorvo->calls().empty());
    EXPECT_TRUE(classWide().adsSwitchedOff);
}

TEST_F(CheckAdSwitch, ASecondControllerAsksTooThenRemovesItselfAndLeavesInstanceAlone) {
    // Holds both controllers' requests, so that neither answer is handled before the second
    // controller has gone.
    server.hold(200, "off");
    start();
    ADSControl* first = ADSControl::instance(h->engine());
    ASSERT_TRUE(server.waitForRequests(1));
    zorvo->clearCalls();
    // The controller's scene is loaded again: its object comes along a second time.
    h->scenes().load("ads");
    h->frames(2);
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_EQ(ADSControl::instance(h->engine()), first);
    // The second controller asks for the switch but never reaches the Zorvo network.
    EXPECT_TRUE(zorvo->calls().empty());
    int controllers = 0;
    int adsObjects = 0;
    for (const auto& o : h->scenes().objects()) {
        adsObjects += o->name() == "Ads" ? 1 : 0;
        controllers += o->getComponent<ADSControl>() != nullptr ? 1 : 0;
    }
    // Only the component removes itself; its object stays in the scene, hence two objects and one
    // controller.
    EXPECT_EQ(adsObjects, 2);
    EXPECT_EQ(controllers, 1);

    log().clear();
    server.release();
    ASSERT_TRUE(runUntilSwitchAnswered());
    h->frames(10);
    // Two requests were answered but "off" is logged once: the second controller's sequence ended
    // with it.
    EXPECT_EQ(logTexts(), (Lines{"off"}));
    EXPECT_TRUE(classWide().adsSwitchedOff);
}

} // namespace
} // namespace game::test
