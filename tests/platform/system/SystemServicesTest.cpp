#include "platform/system/SystemServices.h"

#include "tests/support/EngineHarness.h"
#include "tests/support/TempDir.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <thread>

namespace ah::test {
namespace {

// A stand-in for the desktop's opener, alone on PATH: it adds the arguments it was given,
// one a line after their count, then a "done" mark, and exits with FAKE_OPENER_STATUS.
// Shell built-ins only, as PATH holds nothing else.
std::string fakeOpener(const std::filesystem::path& dir) {
    return "#!/bin/sh\n"
           "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } >> '" +
           (dir / "seen").string() + "'\n: > '" + (dir / "done").string() +
           "'\nexit \"${FAKE_OPENER_STATUS:-0}\"\n";
}

class OpeningUrls : public ::testing::Test {
protected:
    void SetUp() override {
        const char* path = std::getenv("PATH");
        oldPath_ = path != nullptr ? path : "";
        std::ofstream(bin / "xdg-open") << fakeOpener(bin.path());
        std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
        setenv("PATH", bin.path().c_str(), 1);
        services = &h.engine().addSystem<SystemServices>(h.engine());
    }
    void TearDown() override {
        setenv("PATH", oldPath_.c_str(), 1);
        unsetenv("FAKE_OPENER_STATUS");
    }
    // Runs frames until `done` holds; gives up after a generous while so a broken opener
    // fails the test instead of hanging it.
    template <class Done> bool frameUntil(Done done) {
        for (int i = 0; i < 1000 && !done(); ++i) {
            h.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }
    std::string seen() const {
        std::ifstream in(bin / "seen");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TempDir bin;
    EngineHarness h;
    SystemServices* services = nullptr;

private:
    std::string oldPath_;
};

TEST_F(OpeningUrls, TheAddressReachesTheOpenerAsOneUntouchedArgument) {
    const std::string url = "https://example.com/?a=1&b=$(id);c='d'*e#f";
    ASSERT_TRUE(services->openUrl(url));
    ASSERT_TRUE(frameUntil([&] { return std::filesystem::exists(bin / "done"); }));
    EXPECT_EQ(seen(), "1\n" + url + "\n");
    EXPECT_TRUE(h.engine().log().lines().empty());
}

TEST_F(OpeningUrls, ARefusedAddressIsLoggedAndNeverReachesTheOpener) {
    EXPECT_FALSE(services->openUrl("file:///etc/passwd"));
    EXPECT_TRUE(h.engine().log().contains(
        "Not opening \"file:///etc/passwd\": only http and https addresses are opened"));
    // The opener adds to what it saw; only the good address that follows may show up.
    ASSERT_TRUE(services->openUrl("https://example.com"));
    ASSERT_TRUE(frameUntil([&] { return std::filesystem::exists(bin / "done"); }));
    EXPECT_EQ(seen(), "1\nhttps://example.com\n");
}

TEST_F(OpeningUrls, AMissingOpenerIsLoggedAndReportedAtOnce) {
    std::filesystem::remove(bin / "xdg-open");
    EXPECT_FALSE(services->openUrl("https://example.com"));
    EXPECT_TRUE(h.engine().log().contains("Cannot open \"https://example.com\": starting xdg-open "
                                          "failed: No such file or directory"));
}

TEST_F(OpeningUrls, AnOpenerThatFailsIsLoggedWhenItEnds) {
    setenv("FAKE_OPENER_STATUS", "4", 1);
    ASSERT_TRUE(services->openUrl("https://example.com"));
    const std::string line = "Cannot open \"https://example.com\": the opener ended with status 4";
    EXPECT_TRUE(frameUntil([&] { return h.engine().log().contains(line); }));
}

TEST(SystemServicesQuit, QuittingEndsTheEngineRun) {
    EngineHarness h;
    SystemServices& services = h.engine().addSystem<SystemServices>(h.engine());
    EXPECT_FALSE(h.engine().quitRequested());
    services.quit();
    EXPECT_TRUE(h.engine().quitRequested());
}

} // namespace
} // namespace ah::test
