#include "platform/camerafx/HeadBob.h"

#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class HeadBobTest : public ::testing::Test {
protected:
    HeadBobTest() : camera(h.scenes().createObject("Camera")) {
        camera.transform().setLocalPosition(rest);
    }
    EngineHarness h;
    SceneObject& camera;
    const Vec3 rest{0.0f, 0.8f, 0.1f};
};

TEST_F(HeadBobTest, PhaseRunsWithFrameTimeTimesSpeedOverTheBaseInterval) {
    HeadBob bob;
    // A straight ramp of slope 1 over 2 units, so the offset reads the phase directly.
    bob.bobCurve = Curve({{0.0f, 0.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 1.0f, 1.0f}});
    bob.horizontalRange = 1.0f;
    bob.verticalRange = 1.0f;
    bob.verticalToHorizontalRatio = 0.5f;
    bob.setUp(camera.transform(), 4.0f);
    EXPECT_EQ(bob.position(2.0f, 1.0f), rest) << "the first position is the current phase, 0";
    // Phase 0.5 horizontally, 0.25 vertically after 1 s at speed 2 over base 4.
    const Vec3 p = bob.position(2.0f, 1.0f);
    EXPECT_NEAR(p.x, rest.x + 0.5f, 1e-5f);
    EXPECT_NEAR(p.y, rest.y + 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(p.z, rest.z) << "the bob never moves the camera along its view";
    EXPECT_NEAR(bob.position(2.0f, 1.5f).x, rest.x + 1.0f, 1e-5f); // then on by 0.75
    EXPECT_NEAR(bob.position(2.0f, 1.0f).x, rest.x + 1.75f, 1e-5f);
    EXPECT_NEAR(bob.position(2.0f, 1.0f).x, rest.x + 0.25f, 1e-5f)
        << "past the curve's end it starts over";
}

TEST_F(HeadBobTest, SwaysWithinItsRangesWhileWalking) {
    HeadBob bob;
    bob.setUp(camera.transform(), 5.0f);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int i = 0; i < 600; ++i) {
        const Vec3 p = bob.position(6.0f, kFrame);
        minX = std::min(minX, p.x - rest.x);
        maxX = std::max(maxX, p.x - rest.x);
        minY = std::min(minY, p.y - rest.y);
        maxY = std::max(maxY, p.y - rest.y);
    }
    EXPECT_NEAR(maxX, bob.horizontalRange, 0.005f);
    EXPECT_NEAR(minX, -bob.horizontalRange, 0.005f);
    EXPECT_NEAR(maxY, bob.verticalRange, 0.005f);
    EXPECT_NEAR(minY, -bob.verticalRange, 0.005f);
}

TEST_F(HeadBobTest, ReturnsToRestWhenThePlayerStopsWithoutAJump) {
    HeadBob bob;
    bob.setUp(camera.transform(), 5.0f);
    Vec3 last = rest;
    float largestWalkingStep = 0.0f;
    // 0.7 s of walking leaves the head well off to one side.
    for (int i = 0; i < 42; ++i) {
        const Vec3 p = bob.position(6.0f, kFrame);
        largestWalkingStep = std::max(largestWalkingStep, glm::length(p - last));
        last = p;
    }
    ASSERT_GT(glm::length(last - rest), 0.02f);
    for (int i = 0; i < 60; ++i) {
        const Vec3 p = bob.position(0.0f, kFrame);
        // A jump would be the size of the sway itself; gliding moves about as fast as walking.
        EXPECT_LE(glm::length(p - last), 2.0f * largestWalkingStep) << "frame " << i << " jumped";
        last = p;
    }
    EXPECT_LT(glm::length(last - rest), 1e-3f) << "one second after stopping the head is at rest";
    // Walking on starts the sway from rest, again without a jump.
    const Vec3 first = bob.position(6.0f, kFrame);
    EXPECT_LT(glm::length(first - rest), 1e-3f);
    EXPECT_LE(glm::length(bob.position(6.0f, kFrame) - first), 2.0f * largestWalkingStep);
}

TEST_F(HeadBobTest, AZeroBaseIntervalHoldsTheCameraStill) {
    HeadBob bob;
    bob.setUp(camera.transform(), 0.0f);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(bob.position(6.0f, kFrame), rest);
    }
}

} // namespace
} // namespace ah::test
