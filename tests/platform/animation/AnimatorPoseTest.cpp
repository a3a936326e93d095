/*
 * Plays the game's door and enemy controllers on bare objects and measures the transforms they
 * produce. Each test loads a scene, sets parameters on the Animator, steps time and reads local
 * rotations or positions, mostly against a pose recorded earlier in the same test. The bounds are
 * loose where a clip is under way and tight where it has come to rest, so small changes to a
 * clip's curve need not break them.
 */
#include "tests/platform/animation/AnimationFixture.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

// Signed yaw of a rotation relative to another, in degrees.
float yawBetween(Quat rest, Quat now) {
    // The product is the turn made since rest. A yaw of t about +Y carries the X axis to (cos t,
    // 0, -sin t), hence the negated z: a quarter turn gives (0, 0, -1) and atan2(1, 0), which is
    // 90 degrees.
    const Vec3 f = glm::inverse(rest) * now * Vec3(1.0f, 0.0f, 0.0f);
    return glm::degrees(std::atan2(-f.z, f.x));
}

// The door is placed with a yaw of 90 degrees of its own, so the test passes only if the clip's
// turn is added to the placed rotation instead of replacing it.
TEST(DoorAnimation, ReachesItsOpenPoseWithinTheClipAndKeepsItsPlace) {
    AnimationHarness h;
    h.loadScene("door",
                R"({ "objects": [ )" +
                    doorObject("Door", R"("position": [4, 0, -2], "rotation": [0, 90, 0])") +
                    " ] }");
    SceneObject& door = h.object("Door");
    const Quat rest = door.transform().localRotation();
    h.frames(2);
    EXPECT_NEAR(yawBetween(rest, door.transform().localRotation()), 0.0f, 0.01f);

    Animator& a = h.animator("Door");
    a.setBool("OpenDoor", true);
    h.seconds(0.6);
    const float halfway = yawBetween(rest, door.transform().localRotation());
    EXPECT_LT(halfway, -20.0f);
    EXPECT_GT(halfway, -90.0f) << "still swinging halfway through";

    h.seconds(0.6); // the clip lasts 1.2 s
    EXPECT_NEAR(yawBetween(rest, door.transform().localRotation()), -94.0f, 0.5f);
    h.seconds(1.0);
    EXPECT_NEAR(yawBetween(rest, door.transform().localRotation()), -94.0f, 0.5f) << "holds open";
    EXPECT_EQ(door.transform().localPosition(), Vec3(4, 0, -2))
        << "the hinge stays where it was placed";

    a.setBool("OpenDoor", false);
    // Swinging shut takes as long as opening; once it is over the state moves on from Closing to
    // Closed by itself.
    h.seconds(1.2);
    EXPECT_EQ(a.currentState(), "Closed");
    EXPECT_NEAR(yawBetween(rest, door.transform().localRotation()), 0.0f, 0.01f);
}

TEST(DoorAnimation, StandsStillWhileTheGameIsPaused) {
    AnimationHarness h;
    h.loadScene("pause",
                R"({ "objects": [ )" + doorObject("Door", R"("position": [0, 0, 0])") + " ] }");
    SceneObject& door = h.object("Door");
    h.animator("Door").setBool("OpenDoor", true);
    h.seconds(0.3);
    // At 0.3 s of a 1.2 s clip the door is in mid-swing, so any time leaking through the pause
    // would change the rotation. That is why exact equality is a fair test here.
    const Quat before = door.transform().localRotation();
    h.engine().time().setTimeScale(0.0f);
    h.seconds(1.0);
    EXPECT_EQ(door.transform().localRotation(), before);
    h.engine().time().setTimeScale(1.0f);
    h.seconds(0.3);
    EXPECT_NE(door.transform().localRotation(), before);
}

// Both enemies enter Walk under the same frames, so their state times differ only by the playing
// speed: a WalkSpeed of 4 against 2 must give twice the time.
TEST(EnemyAnimation, WalkPaceFollowsWalkSpeed) {
    AnimationHarness h;
    h.loadScene("pace", R"({ "objects": [ )" + enemySkeleton("Slow") + ", " +
                            enemySkeleton("Fast", 3.0f) + " ] }");
    Animator& slow = h.animator("Slow");
    Animator& fast = h.animator("Fast");
    slow.setFloat("WalkSpeed", 2.0f);
    fast.setFloat("WalkSpeed", 4.0f);
    h.seconds(1.0);
    ASSERT_EQ(slow.currentState(), "Walk");
    ASSERT_EQ(fast.currentState(), "Walk");
    EXPECT_NEAR(fast.stateTime(), 2.0f * slow.stateTime(), 1e-3f);
    // Without this the ratio above would also hold for two clips standing at 0.
    EXPECT_GT(slow.stateTime(), 0.5f);
}

TEST(EnemyAnimation, SwingsTheLegsWhileWalkingAndNotWhileStanding) {
    AnimationHarness h;
    h.loadScene("legs", R"({ "objects": [ )" + enemySkeleton("Enemy") + " ] }");
    Transform& leg = h.object("Enemy/Body/LegL").transform();
    // Returns the range of the leg's pitch in degrees over the given time, sampled every frame
    // because a single look could catch the leg in mid-stride. A leg hanging straight down has
    // pitch 0, and a 20 degree turn about X gives 20. The starting bounds are reversed so that the
    // first sample sets both.
    auto legSwing = [&](double seconds) {
        float least = 180.0f;
        float most = -180.0f;
        for (double t = 0.0; t < seconds; t += EngineHarness::kFrame) {
            h.frames(1);
            const Vec3 foot = leg.localRotation() * Vec3(0, -1, 0);
            const float pitch = glm::degrees(std::atan2(-foot.z, -foot.y));
            least = std::min(least, pitch);
            most = std::max(most, pitch);
        }
        return most - least;
    };
    EXPECT_LT(legSwing(2.0), 1.0f);
    h.animator("Enemy").setFloat("WalkSpeed", 3.0f);
    EXPECT_GT(legSwing(2.0), 40.0f);
    EXPECT_EQ(h.object("Enemy").transform().localPosition(), Vec3(0.0f))
        << "the root is the navigation agent's to move";
}

TEST(EnemyAnimation, ReelingMovesTheBodyOffItsRestPose) {
    AnimationHarness h;
    h.loadScene("reel", R"({ "objects": [ )" + enemySkeleton("Enemy") + " ] }");
    Transform& body = h.object("Enemy/Body").transform();
    h.seconds(0.5);
    // Taken after half a second of standing, so the comparison is with the idle pose and not with
    // the placement in the scene.
    const Vec3 standing = body.localPosition();
    h.animator("Enemy").setBool("Dizzy", true);
    h.seconds(0.9);
    EXPECT_GT(glm::length(body.localPosition() - standing), 0.03f);
    // The absolute value is used because the sway may lean to either side at this moment.
    EXPECT_GT(std::abs(toEulerDegrees(body.localRotation()).z), 3.0f) << "it sways sideways";
}

TEST(EnemyAnimation, AMissingLimbIsReportedAndTheRestStillMoves) {
    AnimationHarness h;
    h.loadScene("limbless", R"({ "objects": [ { "name": "Enemy",
        "components": [ { "type": "Animator", "controller": "enemy" } ],
        "children": [ { "name": "Body", "position": [0, 1, 0] } ] } ] })");
    h.animator("Enemy").setFloat("WalkSpeed", 3.0f);
    h.seconds(0.5);
    // The walk runs for half a second of frames, but the missing leg is logged once and not per
    // frame. The Body check that follows shows that the other tracks are still applied.
    EXPECT_EQ(h.logMentions("no object 'Body/LegL' under it"), 1);
    EXPECT_NE(h.object("Enemy/Body").transform().localPosition(), Vec3(0, 1, 0));
}

} // namespace
} // namespace ah::test
