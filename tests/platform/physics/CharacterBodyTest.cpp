/*
 * Moves a capsule-shaped character through small scenes and checks where it ends up and which
 * contacts it reports. Scene text comes from playerAt(), box() and scene(). Most tests then set
 * the Walker's velocity and run frames, so that the body moves once per fixed step; a few call
 * move() directly to see the result of a single displacement. Expected positions follow from the
 * geometry: the capsule's centre stops one radius, 0.5, from a wall.
 */
#include "platform/physics/Rigidbody.h"
#include "tests/platform/physics/PhysicsFixture.h"

#include <cmath>

namespace ah::test {
namespace {

// The player's feet are at its object's position; the capsule is 2 high with radius 0.5.
std::string playerAt(Vec3 p, const std::string& extra = "") {
    return R"({ "name": "Player", "position": [)" + std::to_string(p.x) + "," +
           std::to_string(p.y) + "," + std::to_string(p.z) + R"(], "components": [
        { "type": "CharacterBody", "center": [0, 1, 0], "radius": 0.5, "height": 2,
          "stepOffset": 0.3, "slopeLimit": 45 },
        { "type": "Walker" }, { "type": "EventRecorder" } )" +
           extra + "] }";
}

// Here `extra` follows the closed collider and adds sibling components such as a Rigidbody; it
// cannot add fields to the collider. The rotation is in degrees, one angle per axis.
std::string box(const std::string& name, Vec3 p, Vec3 size, const std::string& extra = "",
                Vec3 rotation = Vec3(0.0f)) {
    return R"({ "name": ")" + name + R"(", "position": [)" + std::to_string(p.x) + "," +
           std::to_string(p.y) + "," + std::to_string(p.z) + R"(], "rotation": [)" +
           std::to_string(rotation.x) + "," + std::to_string(rotation.y) + "," +
           std::to_string(rotation.z) + R"(], "components": [
        { "type": "BoxCollider", "size": [)" +
           std::to_string(size.x) + "," + std::to_string(size.y) + "," + std::to_string(size.z) +
           "] }" + extra + "] }";
}

std::string scene(std::initializer_list<std::string> objects) {
    std::string out = R"({ "objects": [ )";
    bool first = true;
    for (const std::string& o : objects) {
        // The comma goes before each object except the first, since JSON allows none after the
        // last.
        out += (first ? "" : ", ") + o;
        first = false;
    }
    return out + "] }";
}

class CharacterBodyTest : public PhysicsTest {
protected:
    SceneObject& player() { return h.object("Player"); }
    CharacterBody& body() { return get<CharacterBody>("Player"); }
    Walker& walker() { return get<Walker>("Player"); }
    // Walks with the given horizontal velocity, pressed to the ground as the player is.
    void walk(Vec3 velocity, double seconds) {
        // The velocity stays set after this returns, so the Walker keeps moving in later frames
        // until a test changes it. The downward 10 keeps the body in contact with the floor.
        walker().velocity = velocity + Vec3(0.0f, -10.0f, 0.0f);
        h.seconds(seconds, 0.02f);
    }
};

TEST_F(CharacterBodyTest, StaysGroundedWhileWalkingOnAFloor) {
    h.loadScene("s", scene({kFloor, playerAt({0, 0.05f, 0})}));
    // Down 10 for 0.02 s is 0.2, more than the starting gap of 0.05, so the first frame already
    // lands and all 50 can count as grounded.
    walker().velocity = {3.0f, -10.0f, 0.0f};
    int groundedSteps = 0;
    for (int i = 0; i < 50; ++i) {
        h.frames(1, 0.02f);
        groundedSteps += body().isGrounded() ? 1 : 0;
    }
    EXPECT_EQ(groundedSteps, 50);
    EXPECT_EQ(body().lastFlags(), CollisionFlags::Below);
    EXPECT_NEAR(player().transform().position().y, 0.0f, 0.02f);
    // 50 frames of 0.02 s make one second, and one second at 3 gives x = 3: the floor must not
    // slow the walk.
    EXPECT_NEAR(player().transform().position().x, 3.0f, 0.05f);
    EXPECT_NEAR(body().velocity().x, 3.0f, 0.01f);
    // The body reports the motion it achieved, not the one asked for: the floor cancels the
    // downward 10.
    EXPECT_NEAR(body().velocity().y, 0.0f, 0.01f);
}

TEST_F(CharacterBodyTest, FallsOntoTheFloorAndReportsBelowOnlyThen) {
    h.loadScene("s", scene({kFloor, playerAt({0, 3.0f, 0})}));
    // move() takes a displacement, not a velocity, and acts at once, so no frame is run. From 3
    // down by 1 the feet stop at 2, still in the air.
    EXPECT_EQ(body().move({0.0f, -1.0f, 0.0f}), CollisionFlags::None);
    EXPECT_FALSE(body().isGrounded());
    EXPECT_NEAR(player().transform().position().y, 2.0f, 1e-4f);
    EXPECT_EQ(body().move({0.0f, -5.0f, 0.0f}), CollisionFlags::Below);
    EXPECT_TRUE(body().isGrounded());
    EXPECT_NEAR(player().transform().position().y, 0.0f, 0.02f);
    // A small gap above the floor is accepted, sinking into it is not.
    EXPECT_GE(player().transform().position().y, 0.0f);
}

TEST_F(CharacterBodyTest, SlidesAlongAWallItWalksIntoAtAnAngle) {
    // A wall whose face is the plane x = 2.
    h.loadScene("s",
                scene({kFloor, playerAt({0, 0.02f, 0}), box("Wall", {2.5f, 2, 0}, {1, 4, 40})}));
    walk({4.0f, 0.0f, 4.0f}, 1.0);
    const Vec3 p = player().transform().position();
    EXPECT_NEAR(p.x, 1.5f, 0.03f); // the capsule's side rests against the wall
    // Strictly less: the capsule stops just short of the wall and never overlaps it.
    EXPECT_LT(p.x, 1.5f);
    EXPECT_NEAR(p.z, 4.0f, 0.1f); // the part of the move along the wall is kept
    EXPECT_TRUE(hasFlag(body().lastFlags(), CollisionFlags::Sides));
    EXPECT_TRUE(body().isGrounded());
}

TEST_F(CharacterBodyTest, StopsUnderACeilingWhenRising) {
    // Ceiling underside at y = 2.6: the 2-high capsule has 0.6 of room.
    h.loadScene(
        "s", scene({kFloor, playerAt({0, 0.02f, 0}), box("Ceiling", {0, 3.1f, 0}, {10, 1, 10})}));
    // The move asks for 1.5 where 0.6 is free, so the ceiling has to cut it short.
    const CollisionFlags flags = body().move({0.0f, 1.5f, 0.0f});
    EXPECT_TRUE(hasFlag(flags, CollisionFlags::Above));
    EXPECT_FALSE(hasFlag(flags, CollisionFlags::Below));
    EXPECT_NEAR(player().transform().position().y, 0.6f, 0.03f);
    EXPECT_LT(player().transform().position().y, 0.6f);
}

// `height` is the ledge's height in metres, and `climbs` says whether a body with a step offset of
// 0.3 should get on top.
struct StepCase {
    float height;
    bool climbs;
};

class CharacterStepTest : public CharacterBodyTest,
                          public ::testing::WithParamInterface<StepCase> {};

TEST_P(CharacterStepTest, ClimbsLedgesUpToTheStepOffsetOnly) {
    const StepCase c = GetParam();
    // A block from x = 1.5 to x = 6.5 whose top is at the step height.
    h.loadScene("s", scene({kFloor, playerAt({0, 0.02f, 0}),
                            box("Step", {4.0f, c.height * 0.5f, 0}, {5, c.height, 10})}));
    // Unhindered, 1.5 s at 3 would reach x = 4.5, which is still on the block.
    walk({3.0f, 0.0f, 0.0f}, 1.5);
    const Vec3 p = player().transform().position();
    if (c.climbs) {
        // Less than the full 4.5 is asked for, so climbing may cost some of the distance.
        EXPECT_GT(p.x, 3.5f);
        EXPECT_NEAR(p.y, c.height, 0.03f);
    } else {
        // The block's face is at 1.5; less the radius of 0.5, the centre stops at 1.0.
        EXPECT_NEAR(p.x, 1.0f, 0.03f);
        EXPECT_NEAR(p.y, 0.0f, 0.03f);
    }
    EXPECT_TRUE(body().isGrounded());
}

// 0.25 and 0.45 lie on either side of the step offset of 0.3.
INSTANTIATE_TEST_SUITE_P(Heights, CharacterStepTest,
                         ::testing::Values(StepCase{0.1f, true}, StepCase{0.25f, true},
                                           StepCase{0.45f, false}, StepCase{1.0f, false}));

TEST_F(CharacterBodyTest, ClimbsAFlightOfStairsToTheFloorAbove) {
    // Ten 0.25 m steps, 0.3 m deep, from x = 1 to x = 4, then a landing at 2.5 m.
    std::vector<std::string> objects{kFloor, playerAt({0, 0.02f, 0})};
    // Each step is a block standing on the floor, so its centre is at half its height. Step 0
    // spans x 1.0 to 1.3 with its top at 0.25; step 9 spans 3.7 to 4.0 with its top at 2.5, level
    // with the landing.
    for (int i = 0; i < 10; ++i) {
        const float top = 0.25f * static_cast<float>(i + 1);
        objects.push_back(box("Step" + std::to_string(i),
                              {1.15f + 0.3f * static_cast<float>(i), top * 0.5f, 0},
                              {0.3f, top, 2}));
    }
    objects.push_back(box("Landing", {6.0f, 1.25f, 0}, {4, 2.5f, 2}));
    // The objects are joined here because scene() takes an initializer list, which cannot be made
    // from a vector filled in a loop.
    std::string text = R"({ "objects": [ )";
    for (std::size_t i = 0; i < objects.size(); ++i) {
        text += (i == 0 ? "" : ", ") + objects[i];
    }
    h.loadScene("s", text + "] }");
    // At most 7.5 m are covered, and the landing runs from x = 4 to x = 8, so the player cannot
    // walk off its far end.
    walk({3.0f, 0.0f, 0.0f}, 2.5);
    EXPECT_GT(player().transform().position().x, 4.5f);
    EXPECT_NEAR(player().transform().position().y, 2.5f, 0.03f);
    EXPECT_TRUE(body().isGrounded());
}

// `degrees` is the tilt of the ramp, and `climbs` says whether a body with a slope limit of 45
// should get up it.
struct SlopeCase {
    float degrees;
    bool climbs;
};

class CharacterSlopeTest : public CharacterBodyTest,
                           public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(CharacterSlopeTest, WalksUpSlopesNoSteeperThanTheLimit) {
    const SlopeCase c = GetParam();
    // A long board tilted about z, rising towards +x, its low end sunk into the floor at x = 2.
    const float a = glm::radians(c.degrees);
    // The board is 10 long, so going back 5 along its slope from the centre gives (2, -0.25), the
    // middle of its low end. Half its thickness of 0.5 then brings the top edge to just under the
    // floor, and no ledge is left to step over.
    const Vec3 centre{2.0f + 5.0f * std::cos(a), 5.0f * std::sin(a) - 0.25f, 0.0f};
    h.loadScene("s", scene({kFloor, playerAt({0, 0.02f, 0}),
                            box("Ramp", centre, {10, 0.5f, 10}, "", {0, 0, c.degrees})}));
    walk({3.0f, 0.0f, 0.0f}, 2.0);
    const float height = player().transform().position().y;
    if (c.climbs) {
        EXPECT_GT(height, 1.0f);
    } else {
        // The bound is above 0 because the capsule may ride up a little at the foot of the ramp.
        EXPECT_LT(height, 0.4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, CharacterSlopeTest,
                         ::testing::Values(SlopeCase{20.0f, true}, SlopeCase{40.0f, true},
                                           SlopeCase{55.0f, false}, SlopeCase{70.0f, false}));

TEST_F(CharacterBodyTest, ReportsWhatItWalksIntoAfterThePhysicsStep) {
    h.loadScene("s",
                scene({kFloor, playerAt({0, 0.02f, 0}), box("Wall", {2.5f, 2, 0}, {1, 4, 40})}));
    walker().velocity = {5.0f, -10.0f, 0.0f};
    // Half a second at 5 would cover 2.5 m; the wall stops the centre after 1.5 m, so contact
    // happens well before the end.
    h.frames(25, 0.02f);
    auto& events = eventsOf("Player");
    ASSERT_FALSE(events.empty());
    // The body is on the floor before it reaches the wall, so the floor is heard of first.
    EXPECT_EQ(events.front(), "touch Floor");
    const auto& touches = get<EventRecorder>("Player").touches;
    bool wall = false;
    for (const BodyTouch& t : touches) {
        if (t.collider->object().name() == "Wall") {
            wall = true;
            // The normal points from the wall back towards the player.
            EXPECT_NEAR(t.normal.x, -1.0f, 1e-3f);
            EXPECT_NEAR(t.point.x, 2.0f, 0.03f);
            // The direction includes the downward pull: (5, -10) normalised has x = 0.447, hence a
            // bound of 0.4 and not one near 1.
            EXPECT_GT(t.moveDirection.x, 0.4f);
        }
    }
    EXPECT_TRUE(wall);
}

TEST_F(CharacterBodyTest, StandingOnABodyIsGroundContactOnlyAndWalkingIntoOneIsNot) {
    const std::string crate = R"(, { "type": "Rigidbody", "mass": 1 })";
    h.loadScene("stand", scene({kFloor, playerAt({0, 1.05f, 0}),
                                box("Crate", {0, 0.5f, 0}, {2, 1, 2}, crate)}));
    walker().velocity = {0.0f, -10.0f, 0.0f};
    h.frames(5, 0.02f);
    // Compared for equality: standing on a crate must not add Sides.
    EXPECT_EQ(walker().lastFlags, CollisionFlags::Below);
    ASSERT_FALSE(get<EventRecorder>("Player").touches.empty());
    // Its collider belongs to this scene, so it is examined before the next one is loaded.
    const BodyTouch under = get<EventRecorder>("Player").touches.back();
    EXPECT_EQ(under.collider->object().name(), "Crate");
    EXPECT_NE(under.collider->attachedRigidbody(), nullptr);

    h.loadScene("walk", scene({kFloor, playerAt({0, 0.02f, 0}),
                               box("Crate", {2.0f, 0.5f, 0}, {1, 1, 1}, crate)}));
    // The crate's near face is at 1.5, so the capsule meets it at x = 1 after a third of a second,
    // well within the 25 frames.
    walker().velocity = {3.0f, -10.0f, 0.0f};
    h.frames(25, 0.02f);
    EXPECT_TRUE(hasFlag(walker().lastFlags, CollisionFlags::Sides));
    EXPECT_TRUE(hasFlag(walker().lastFlags, CollisionFlags::Below));
}

// Pushes what it walks into, as the player does: not on ground contact alone, not kinematic
// bodies, an impulse of a tenth of the velocity it ran into them with, at the contact point.
class Pusher : public Component, public BodyTouchListener {
public:
    void onBodyTouch(const BodyTouch& touch) override {
        auto* body = getComponent<CharacterBody>();
        Rigidbody* other = touch.collider->attachedRigidbody();
        // The flags describe the whole move, not this one touch. Equality matters: walking against
        // a crate while standing gives Sides and Below together, which has to get past this check.
        // Floors and walls have no Rigidbody, and that test must come before isKinematic() is
        // called.
        if (body->lastFlags() == CollisionFlags::Below || other == nullptr ||
            other->isKinematic()) {
            return;
        }
        other->addImpulseAtPoint(touch.bodyVelocity * 0.1f, touch.point);
    }
};

TEST_F(CharacterBodyTest, AListenerCanPushTheLooseBodiesItWalksIntoButNotKinematicOnes) {
    // The type must be known before the scene that names "Pusher" is loaded.
    h.engine().registry().add<Pusher>("Pusher");
    const std::string loose = R"(, { "type": "Rigidbody", "mass": 0.25 })";
    const std::string fixed = R"(, { "type": "Rigidbody", "isKinematic": true })";
    h.loadScene("s", scene({kFloor, playerAt({0, 0.02f, 0}, R"(, { "type": "Pusher" })"),
                            box("Crate", {1.5f, 0.6f, 0}, {1, 1.2f, 1}, loose),
                            box("Post", {1.5f, 0.6f, 3}, {1, 1.2f, 1}, fixed)}));
    h.frames(5, 0.02f);
    walk({3.0f, 0.0f, 0.0f}, 1.0);
    // The crate started at x = 1.5, so it must have been pushed at least 0.1.
    EXPECT_GT(h.object("Crate").transform().position().x, 1.6f);
    EXPECT_NEAR(h.object("Crate").transform().position().z, 0.0f, 0.05f);
    // Puts the player in line with the post at z = 3, clear of the crate's lane around z = 0.
    h.object("Player").transform().setPosition({0.0f, 0.02f, 3.0f});
    walk({3.0f, 0.0f, 0.0f}, 1.0);
    // Exact comparison: a kinematic body must not move at all.
    EXPECT_EQ(h.object("Post").transform().position(), Vec3(1.5f, 0.6f, 3.0f));
}

TEST_F(CharacterBodyTest, IsPushedOutOfSomethingThatMovedIntoIt) {
    h.loadScene("s",
                scene({kFloor, playerAt({0, 0.02f, 0}), box("Door", {3.0f, 1, 0}, {1, 2, 2})}));
    // The door swings 0.2 into the capsule: its face is now at x = 0.3.
    h.object("Door").transform().setPosition({0.8f, 1.0f, 0.0f});
    // Lets the physics world run a step with the door in its new place.
    h.frames(1, 0.02f);
    // The move has no sideways part, so a change in x can only come from being pushed out: 0.5 of
    // radius less 0.3 of room leaves 0.2.
    body().move({0.0f, -0.1f, 0.0f});
    EXPECT_NEAR(player().transform().position().x, -0.2f, 0.02f);
}

} // namespace
} // namespace ah::test
