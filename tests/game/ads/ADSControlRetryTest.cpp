/*
 * Checks how long ADSControl waits before it repeats a failed Zorvo load, and how it counts the
 * failures. The tests fail a pending load through the scripted network, then advance game time
 * until the same load appears again in the network's call list. A fill resets the count, each
 * placement has its own, and the wait doubles from 2 s up to 64 s. Each measurement leaves a new
 * load pending, so the next failure can follow directly.
 */
#include "tests/game/ads/AdsFixture.h"

#include <climits>

namespace game::test {
namespace {

class ADSControlRetries : public AdsFixture {
protected:
    // Counts whole call strings, so "load inter" does not take in calls for other placements.
    int loadsOf(const std::string& placement) const {
        return callsOf(zorvo->calls(), "load " + placement);
    }
    // Fails the pending load and measures, on game time in steps of a tenth of a second, how
    // long the controller waits before it loads the placement again.
    double failAndTimeTheRetry(const std::string& placement) {
        // Read before the failure, so a reload made at once inside the failure callback would also
        // be noticed, as a wait of zero.
        const int before = loadsOf(placement);
        EXPECT_TRUE(zorvo->failLoad(placement, ah::ZorvoError::NoFill, "none"));
        const double failedAt = h->engine().time().gameTime();
        // At normal time scale the bound is 100 s of game time, enough for the longest wait of 64
        // s while still ending if no retry comes.
        for (int tenths = 0; tenths < 1000 && loadsOf(placement) == before; ++tenths) {
            h->seconds(0.1);
        }
        EXPECT_EQ(loadsOf(placement), before + 1);
        return h->engine().time().gameTime() - failedAt;
    }
};

TEST(ADSControlRetryDelays, DoubleFromTwoSecondsAndStopAtSixtyFour) {
    // The wait is 2 to the power of the failure count: 5 gives 32 and 6 gives 64, while 7 would
    // give 128 and is held at 64. The INT_MAX row shows that a huge count yields the cap too.
    const std::pair<int, float> table[] = {{1, 2.0f},  {2, 4.0f},    {3, 8.0f},
                                           {4, 16.0f}, {5, 32.0f},   {6, 64.0f},
                                           {7, 64.0f}, {100, 64.0f}, {INT_MAX, 64.0f}};
    for (const auto& [failures, seconds] : table) {
        EXPECT_EQ(ADSControl::retryDelay(failures), seconds) << failures;
    }
}

TEST_F(ADSControlRetries, WaitTwoFourEightUpToSixtyFourSecondsOfGameTime) {
    start();
    const double expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (double seconds : expected) {
        // A retry can be noticed up to one 0.1 s step late; the tolerance is that step plus a
        // little for rounding.
        EXPECT_NEAR(failAndTimeTheRetry(kInter), seconds, 0.11);
    }
    // The count goes on past the sixth failure although the wait no longer grows.
    EXPECT_EQ(ads().zorvoInterRetries, 8);
}

TEST_F(ADSControlRetries, StartAgainFromTwoSecondsAfterASuccessfulLoad) {
    start();
    EXPECT_NEAR(failAndTimeTheRetry(kReward), 2, 0.11);
    EXPECT_NEAR(failAndTimeTheRetry(kReward), 4, 0.11);
    EXPECT_NEAR(failAndTimeTheRetry(kReward), 8, 0.11);
    ASSERT_TRUE(zorvo->fill(kReward));
    EXPECT_EQ(ads().zorvoRewardRetries, 0);
    // The fill used up the pending load, so a new one is needed before there is anything to fail.
    ads().LoadZorvoRewardAd();
    EXPECT_NEAR(failAndTimeTheRetry(kReward), 2, 0.11);
}

TEST_F(ADSControlRetries, AreCountedApartForEachPlacement) {
    start();
    EXPECT_NEAR(failAndTimeTheRetry(kInter), 2, 0.11);
    EXPECT_NEAR(failAndTimeTheRetry(kInter), 4, 0.11);
    EXPECT_NEAR(failAndTimeTheRetry(kReward), 2, 0.11);
    EXPECT_EQ(ads().zorvoInterRetries, 2);
    EXPECT_EQ(ads().zorvoRewardRetries, 1);
}

TEST_F(ADSControlRetries, StandStillWhileTheGameIsPaused) {
    start();
    ASSERT_TRUE(zorvo->failLoad(kInter, ah::ZorvoError::NoFill, "none"));
    // The wait runs on game time: at scale 0 ten seconds of frames bring no retry, and once the
    // scale is back the full 2 s still have to pass.
    h->engine().time().setTimeScale(0.0f);
    h->seconds(10.0);
    EXPECT_EQ(loadsOf(kInter), 1);
    h->engine().time().setTimeScale(1.0f);
    h->seconds(2.1);
    EXPECT_EQ(loadsOf(kInter), 2);
}

TEST_F(ADSControlRetries, KeepOneRetryPendingWhenMoreLoadsOfThePlacementFail) {
    start();
    ASSERT_TRUE(zorvo->failLoad(kInter, ah::ZorvoError::NoFill, "none"));
    // A skipped rewarded ad loads the interstitial again while its retry waits.
    ads().ShowRewardedVideo();
    ASSERT_TRUE(zorvo->completeShow(kReward, ah::ZorvoCompletion::Skipped));
    ASSERT_TRUE(zorvo->failLoad(kInter, ah::ZorvoError::NoFill, "none"));
    // The second failure replaces the waiting retry instead of adding another. Two chains would
    // show up below as two loads within the 30 s.
    EXPECT_EQ(h->engine().scheduler().invocationCount(), 1u);
    const int before = loadsOf(kInter);
    h->seconds(30.0);
    // One chain: the 4 s retry, then (its load unanswered) nothing more.
    EXPECT_EQ(loadsOf(kInter), before + 1);
}

TEST_F(ADSControlRetries, SaturateTheirCountInsteadOfOverflowing) {
    start();
    // One more increment of INT_MAX would be signed overflow, which is undefined behaviour, so the
    // count has to stay where it is.
    ads().zorvoInterRetries = INT_MAX;
    EXPECT_NEAR(failAndTimeTheRetry(kInter), 64, 0.11);
    EXPECT_EQ(ads().zorvoInterRetries, INT_MAX);
}

} // namespace
} // namespace game::test
