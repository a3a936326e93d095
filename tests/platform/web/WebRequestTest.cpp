/*
 * Drives WebClient through a running engine against a real loopback server. A test tells the
 * server how to behave, starts the Fetcher's sequence, and runs frames until that sequence has
 * resumed and copied the outcome into plain fields. The expectations then read those fields and
 * the server's own counters, which show what really crossed the socket. The last test does without
 * an engine and uses a client directly.
 */
#include "platform/web/WebClient.h"
#include "tests/platform/web/LoopbackHttpServer.h"
#include "tests/support/EngineHarness.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace ah::test {
namespace {

// Fetches one address in a timed sequence and keeps what it saw.
class Fetcher : public Component {
public:
    std::string url;
    bool resumed = false;
    bool networkError = false;
    std::string error;
    std::string body;
    long status = 0;
    std::thread::id resumedOn;

    // The sequence suspends at send() and runs from there to its end in one go, so once a frame
    // has returned with `resumed` set, the fields below it are filled too. Its thread id is kept
    // to show where it was resumed.
    Sequence fetch() {
        WebRequest request = engine().system<WebClient>().get(url);
        co_await request.send();
        resumedOn = std::this_thread::get_id();
        resumed = true;
        networkError = request.isNetworkError();
        error = request.error();
        body = request.text();
        status = request.status();
    }
};

class WebRequests : public ::testing::Test {
protected:
    void SetUp() override { start({}); }
    // SetUp has already started a default engine; a test that needs other limits calls this again
    // before fetching. Assigning `h` destroys the earlier engine with its scene, which is why
    // `fetcher` has to be looked up anew.
    void start(WebClientDef def) {
        h = std::make_unique<EngineHarness>();
        h->engine().addSystem<WebClient>(def);
        h->engine().registry().add<Fetcher>("Fetcher");
        h->loadScene(
            "s", R"({ "objects": [ { "name": "F", "components": [ { "type": "Fetcher" } ] } ] })");
        fetcher = h->object("F").getComponent<Fetcher>();
        h->frames(1);
    }
    void fetch(const std::string& url) {
        // The sequence reads the address from the component, so it must be stored before the
        // sequence starts.
        fetcher->url = url;
        fetcher->startSequence(fetcher->fetch());
    }
    // Runs frames until the fetch has resumed; the bound only keeps a broken build from
    // hanging the suite.
    bool runUntilResumed() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!fetcher->resumed && std::chrono::steady_clock::now() < giveUp) {
            h->frames(1);
            // Frames advance engine time only; the sleep gives the transfer and the server's
            // threads real time to get on.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return fetcher->resumed;
    }

    // Declared before `h` so that it is destroyed after it: the engine and its transfers go while
    // the server still exists.
    LoopbackHttpServer server;
    std::unique_ptr<EngineHarness> h;
    // Not owned; it points into the scene of `h` and must not be used once the object or the
    // engine is gone.
    Fetcher* fetcher = nullptr;
};

struct AnswerCase {
    int status;
    const char* body;
};
void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.status << " \"" << c.body << "\"";
}

// WithParamInterface adds the parameter to the existing fixture, so these cases share its server,
// engine and SetUp.
class WebAnswers : public WebRequests, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(WebAnswers, ComeBackWithTheirBodyAndStatusAndAreNoNetworkError) {
    const AnswerCase c = GetParam();
    server.answer(c.status, c.body);
    fetch(server.url());
    ASSERT_TRUE(runUntilResumed());
    EXPECT_FALSE(fetcher->networkError) << fetcher->error;
    EXPECT_EQ(fetcher->body, c.body);
    EXPECT_EQ(fetcher->status, c.status);
}

// The 500 and 404 rows show that an HTTP error status is still an answer, not a network error.
// "off\n" must keep its line break, and an empty body is valid.
INSTANTIATE_TEST_SUITE_P(Table, WebAnswers,
                         ::testing::Values(AnswerCase{200, "off"}, AnswerCase{200, ""},
                                           AnswerCase{200, "off\n"},
                                           AnswerCase{500, "<!DOCTYPE html><html></html>"},
                                           AnswerCase{404, "missing"}));

TEST_F(WebRequests, SendAPlainGetWithoutBody) {
    server.answer(200, "on");
    fetch(server.url("/switch.txt"));
    ASSERT_TRUE(runUntilResumed());
    const std::string head = server.lastRequestHead();
    // rfind with position 0 can match only at the start, so this is a "starts with" test on the
    // request line.
    EXPECT_EQ(head.rfind("GET /switch.txt HTTP/1.1\r\n", 0), 0u) << head;
    EXPECT_EQ(head.find("Content-Length"), std::string::npos);
}

TEST_F(WebRequests, ResumeOnTheMainThreadAndNeverHoldTheFrame) {
    server.hold(200, "off");
    fetch(server.url());
    // No frame runs between fetch() and this wait, so the request has to leave without the help of
    // one.
    ASSERT_TRUE(server.waitForRequests(1));
    const auto frameBefore = h->engine().time().frameCount();
    // With the answer held back, 30 frames must still complete and leave the sequence suspended;
    // only then is the server released.
    h->frames(30);
    EXPECT_EQ(h->engine().time().frameCount(), frameBefore + 30);
    EXPECT_FALSE(fetcher->resumed);
    server.release();
    ASSERT_TRUE(runUntilResumed());
    EXPECT_EQ(fetcher->resumedOn, std::this_thread::get_id());
    EXPECT_EQ(fetcher->body, "off");
}

TEST_F(WebRequests, ARefusedConnectionIsANetworkErrorWithItsText) {
    fetch("http://127.0.0.1:" + std::to_string(LoopbackHttpServer::unusedPort()) + "/switch");
    ASSERT_TRUE(runUntilResumed());
    EXPECT_TRUE(fetcher->networkError);
    // Leaving out the first letter accepts both "Connect" and "connect".
    EXPECT_NE(fetcher->error.find("onnect"), std::string::npos) << fetcher->error;
    EXPECT_EQ(fetcher->body, "");
}

TEST_F(WebRequests, AServerThatNeverAnswersRunsIntoTheTimeout) {
    // The total limit is the shorter one: the loopback server accepts the connection but stays
    // silent, so the 400 ms run out, not the 1000 ms for connecting.
    start(WebClientDef{.connectTimeoutMs = 1000, .totalTimeoutMs = 400});
    server.stayQuiet();
    fetch(server.url());
    ASSERT_TRUE(runUntilResumed());
    EXPECT_TRUE(fetcher->networkError);
    EXPECT_NE(fetcher->error.find("timed out"), std::string::npos) << fetcher->error;
    EXPECT_TRUE(server.waitForClientClose(1));
}

TEST_F(WebRequests, ABodyWithoutLengthIsCutOffAtTheCap) {
    start(WebClientDef{.maxBodyBytes = 64 * 1024});
    server.sendEndlessBody();
    fetch(server.url());
    ASSERT_TRUE(runUntilResumed());
    EXPECT_TRUE(fetcher->networkError);
    // The cap of 64 * 1024 appears in the message as 65536. No part of the body received up to
    // then is handed over.
    EXPECT_EQ(fetcher->error, "The answer is larger than 65536 bytes");
    EXPECT_EQ(fetcher->body, "");
    EXPECT_TRUE(server.waitForClientClose(1));
}

TEST_F(WebRequests, ABodyWithALengthOverTheCapIsRefused) {
    start(WebClientDef{.maxBodyBytes = 10});
    // One byte over the cap of 10; together with the next test, which sends exactly 10, this fixes
    // the limit as inclusive.
    server.answer(200, std::string(11, 'x'));
    fetch(server.url());
    ASSERT_TRUE(runUntilResumed());
    EXPECT_TRUE(fetcher->networkError);
    EXPECT_EQ(fetcher->error, "The answer is larger than 10 bytes");
}

TEST_F(WebRequests, ABodyAtTheCapIsKept) {
    start(WebClientDef{.maxBodyBytes = 10});
    server.answer(200, std::string(10, 'x'));
    fetch(server.url());
    ASSERT_TRUE(runUntilResumed());
    EXPECT_FALSE(fetcher->networkError) << fetcher->error;
    EXPECT_EQ(fetcher->body, std::string(10, 'x'));
}

TEST_F(WebRequests, RedirectsMayLeadOnlyToHttps) {
    // The target is plain http on this same server, an address that may be fetched directly but
    // not through a redirect. Had it been followed, the server would have counted 2 requests.
    server.answer(302, "", "Location: " + server.url("/elsewhere") + "\r\n");
    fetch(server.url());
    ASSERT_TRUE(runUntilResumed());
    EXPECT_TRUE(fetcher->networkError);
    EXPECT_EQ(server.requestsSeen(), 1);
}

TEST_F(WebRequests, AnAddressThePlatformDoesNotFetchEndsAsANetworkError) {
    fetch("http://switch.example.com/ads.txt");
    ASSERT_TRUE(runUntilResumed());
    EXPECT_TRUE(fetcher->networkError);
    EXPECT_EQ(fetcher->error, "Plain http is fetched only from this machine; use https");
}

TEST_F(WebRequests, AreCancelledWhenTheirOwnerIsDestroyedMidTransfer) {
    server.stayQuiet();
    fetch(server.url());
    ASSERT_TRUE(server.waitForRequests(1));
    h->scenes().destroy(h->object("F"));
    h->frames(2);
    EXPECT_TRUE(server.waitForClientClose(1));
    // The suspended sequence must be gone as well, not left waiting for an answer.
    EXPECT_EQ(h->engine().scheduler().sequenceCount(), 0u);
}

TEST_F(WebRequests, AreCancelledWhenTheEngineGoesMidTransfer) {
    server.stayQuiet();
    fetch(server.url());
    ASSERT_TRUE(server.waitForRequests(1));
    // This destroys the engine, and `fetcher` with it, so only the server can be asked afterwards.
    h.reset();
    EXPECT_TRUE(server.waitForClientClose(1));
}

TEST(WebRequestObjects, ReleaseIsIdempotentAndAnUnsentRequestIsNeverFetched) {
    LoopbackHttpServer server;
    server.answer(200, "x");
    WebClient client;
    WebRequest request = client.get(server.url());
    EXPECT_FALSE(request.sent());
    EXPECT_FALSE(request.done());
    request.release();
    request.release();
    EXPECT_TRUE(request.done());
    EXPECT_TRUE(request.isNetworkError());
    EXPECT_EQ(request.error(), "No request was made");
    // An absent request cannot be waited for; the pause gives a stray one time to reach the server
    // before the count is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(server.requestsSeen(), 0);
}

} // namespace
} // namespace ah::test
