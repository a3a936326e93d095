/*
 * Checks the game clock and the random numbers without an engine around them. Time is fed frame
 * lengths through beginFrame, which returns how many fixed steps to run. Random is seeded with
 * fixed numbers, so its tests give the same draws on each run.
 */
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

namespace ah {
namespace {

TEST(Time, RunsOneFixedStepPerFixedStepOfGameTime) {
    Time t;
    int steps = 0;
    for (int i = 0; i < 60; ++i) {
        steps += t.beginFrame(1.0f / 60.0f);
    }
    // Sixty frames of 1/60 second make one second, which holds 50 fixed steps of 0.02.
    EXPECT_EQ(steps, 50);
    EXPECT_NEAR(t.gameTime(), 1.0, 1e-5);
    // The first frame has number 0, so sixty frames end at 59.
    EXPECT_EQ(t.frameCount(), 59);
}

TEST(Time, ALongStallRunsABoundedNumberOfSteps) {
    Time t;
    EXPECT_EQ(t.beginFrame(10.0f), Time::kMaxFixedStepsPerFrame);
    // A frame of about 0.0167 seconds is shorter than a step of 0.02, so any sizeable remainder of
    // the stall would cause a step here.
    EXPECT_EQ(t.beginFrame(1.0f / 60.0f), 0) << "the backlog was dropped, not carried";
}

TEST(Time, ScaleZeroStopsGameTimeButNotUnscaledTime) {
    Time t;
    t.setTimeScale(0.0f);
    EXPECT_EQ(t.beginFrame(0.1f), 0);
    EXPECT_EQ(t.gameTime(), 0.0);
    EXPECT_EQ(t.deltaTime(), 0.0f);
    EXPECT_NEAR(t.unscaledTime(), 0.1, 1e-6);
    t.setTimeScale(-3.0f);
    // A negative scale is held at zero, so game time cannot run backwards.
    EXPECT_EQ(t.timeScale(), 0.0f);
}

TEST(Time, DeltaInsideAFixedStepIsTheFixedStep) {
    Time t;
    t.beginFrame(0.05f);
    t.setInFixedStep(true);
    // Code that reads deltaTime gets the step length inside a fixed step and the frame length
    // outside it, without having to know where it runs.
    EXPECT_FLOAT_EQ(t.deltaTime(), Time::kFixedStep);
    t.setInFixedStep(false);
    EXPECT_FLOAT_EQ(t.deltaTime(), 0.05f);
}

TEST(Random, FloatDrawsCoverBothEndsAndStayInside) {
    Random r(7);
    // Both start beyond the opposite end of the range, so the first draw replaces them.
    float lo = 10.0f;
    float hi = -10.0f;
    for (int i = 0; i < 200000; ++i) {
        const float v = r.range(1.1f, 5.2f);
        ASSERT_GE(v, 1.1f);
        ASSERT_LE(v, 5.2f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // The range is 4.1 wide, so 200,000 even draws put about five within 0.0001 of each end.
    EXPECT_LT(lo, 1.1001f);
    EXPECT_GT(hi, 5.1999f);
}

TEST(Random, IntegerDrawsNeverReachTheUpperEnd) {
    Random r(3);
    std::vector<int> seen(4, 0);
    for (int i = 0; i < 10000; ++i) {
        const int v = r.range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        ++seen[static_cast<std::size_t>(v)];
    }
    for (int count : seen) {
        // An even spread gives about 2,500 of each, which leaves room for chance.
        EXPECT_GT(count, 2000);
    }
    // An empty range gives its lower end.
    EXPECT_EQ(r.range(5, 5), 5);
}

TEST(Random, TheSameSeedGivesTheSameDraws) {
    Random a(42);
    Random b(42);
    Random c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const float x = a.range(0.0f, 1.0f);
        EXPECT_EQ(x, b.range(0.0f, 1.0f));
        // One differing draw is enough, since two seeds may agree on a single number.
        differs = differs || x != c.range(0.0f, 1.0f);
    }
    EXPECT_TRUE(differs);
}

} // namespace
} // namespace ah
