/*
 * Steps a jump bob by hand, 0.02 s at a time, and compares its offset with a dip that is linear
 * both down and up. Calling start begins a dip or turns a rising one back down, and only step
 * moves it on.
 */
#include "platform/camerafx/JumpBob.h"

#include <gtest/gtest.h>

namespace ah {
namespace {

constexpr float kStep = 0.02f;

TEST(JumpBob, DipsToItsAmountAndBackOverTwiceItsDuration) {
    JumpBob bob;
    bob.bobAmount = 0.1f;
    bob.bobDuration = 0.2f;
    bob.start();
    struct Point {
        int steps;
        float offset;
    };
    // A duration of 0.2 s is ten steps, each worth 0.1 / 10 = 0.01: down to 0.1 at step 10, back
    // to 0 at step 20, and resting there at step 30.
    const Point shape[] = {{0, 0.0f},   {1, 0.01f},  {5, 0.05f},  {9, 0.09f}, {10, 0.1f},
                           {11, 0.09f}, {15, 0.05f}, {19, 0.01f}, {20, 0.0f}, {30, 0.0f}};
    // Kept across the points, so the bob is stepped on from one to the next, never restarted.
    int done = 0;
    for (const Point& p : shape) {
        for (; done < p.steps; ++done) {
            bob.step(kStep);
        }
        EXPECT_NEAR(bob.offset(), p.offset, 1e-5f) << "after " << p.steps << " steps";
    }
    EXPECT_FALSE(bob.dipping());
}

TEST(JumpBob, StaysAtRestUntilStarted) {
    JumpBob bob;
    for (int i = 0; i < 5; ++i) {
        bob.step(kStep);
    }
    EXPECT_EQ(bob.offset(), 0.0f);
    EXPECT_FALSE(bob.dipping());
}

TEST(JumpBob, ALandingDuringTheRiseTurnsBackDownFromWhereItIs) {
    JumpBob bob;
    bob.bobAmount = 0.1f;
    bob.bobDuration = 0.2f;
    bob.start();
    for (int i = 0; i < 14; ++i) {
        bob.step(kStep);
    }
    const float before = bob.offset();
    // Ten steps down and four back up: 0.1 - 4 * 0.01 = 0.06. A dip restarted from zero would show
    // 0.01 after the next step, not 0.07.
    ASSERT_NEAR(before, 0.06f, 1e-5f);
    bob.start();
    EXPECT_NEAR(bob.offset(), before, 1e-5f);
    bob.step(kStep);
    EXPECT_NEAR(bob.offset(), 0.07f, 1e-5f) << "going down again";
}

TEST(JumpBob, ADipWithoutDurationDoesNothing) {
    JumpBob bob;
    bob.bobDuration = 0.0f;
    bob.start();
    bob.step(kStep);
    EXPECT_EQ(bob.offset(), 0.0f);
    EXPECT_FALSE(bob.dipping());
}

} // namespace
} // namespace ah
