/*
 * Checks how a simulated body moves in small scenes: falling, taking impulses, losing speed to
 * drag, and keeping in step with a transform that code moves. The tests load a scene from JSON
 * text, change bodies or transforms through the harness, step frames of 0.02 s, and compare
 * positions, velocities and ray hits with values worked out by hand. crateScene builds the scene
 * that many of them share, and crate() looks the body up by object name, so the scene has to be
 * loaded first.
 */
#include "platform/physics/Rigidbody.h"

#include "tests/platform/physics/PhysicsFixture.h"

namespace ah::test {
namespace {

// A 0.5 m crate at `y` over the floor, with the body values given.
std::string crateScene(float y, const std::string& body, const std::string& more = "") {
    // Both body and more are pasted in as raw JSON right behind an existing entry, so text that is
    // not empty has to begin with its own comma.
    return std::string(R"({ "objects": [ )") + kFloor + R"(,
        { "name": "Crate", "tag": "Pick", "position": [0, )" +
           std::to_string(y) + R"(, 0], "components": [
          { "type": "BoxCollider", "size": [0.5, 0.5, 0.5] },
          { "type": "Rigidbody" )" +
           body + " } ] }" + more + "] }";
}

class RigidbodyTest : public PhysicsTest {
protected:
    Rigidbody& crate() { return get<Rigidbody>("Crate"); }
    Vec3 cratePosition() { return h.object("Crate").transform().position(); }
};

TEST_F(RigidbodyTest, FallsUnderGravityAndComesToRestOnTheFloor) {
    h.loadScene("s", crateScene(3.0f, ""));
    // Five frames are 0.1 s, which gives about 0.98 m/s downwards, well past the 0.5 asked for.
    h.frames(5, 0.02f);
    EXPECT_LT(cratePosition().y, 3.0f);
    EXPECT_LT(crate().velocity().y, -0.5f);
    // The drop of 2.75 m takes about 0.75 s, and the rest is time to settle. The centre of a 0.5 m
    // crate then lies 0.25 m above the floor.
    h.seconds(3.0, 0.02f);
    EXPECT_NEAR(cratePosition().y, 0.25f, 0.02f);
    EXPECT_NEAR(glm::length(crate().velocity()), 0.0f, 0.05f);
}

TEST_F(RigidbodyTest, WithoutGravityItStaysWhereItIs) {
    h.loadScene("s", crateScene(3.0f, R"(, "useGravity": false)"));
    h.seconds(1.0, 0.02f);
    EXPECT_FLOAT_EQ(cratePosition().y, 3.0f);
}

TEST_F(RigidbodyTest, GlobalGravityIsReadAndChanged) {
    EXPECT_EQ(physics().gravity(), Vec3(0.0f, -9.81f, 0.0f));
    h.loadScene("s", crateScene(30.0f, ""));
    // Set after loading, so the change has to reach a body that already exists.
    physics().setGravity({0.0f, -20.0f, 0.0f});
    EXPECT_EQ(physics().gravity(), Vec3(0.0f, -20.0f, 0.0f));
    // The crate falls about 10 m of its 30 m in this second, so the floor does not disturb the
    // speed.
    h.frames(50, 0.02f); // one second
    EXPECT_NEAR(crate().velocity().y, -20.0f, 0.3f);
}

TEST_F(RigidbodyTest, AnImpulseChangesTheVelocityAtOnceByImpulseOverMass) {
    h.loadScene("s", crateScene(3.0f, R"(, "mass": 2, "useGravity": false)"));
    // Mass 2 turns (4, 0, -2) into a velocity of (2, 0, -1). It is read before any frame runs, so
    // the impulse may not wait for the next step.
    crate().addImpulse({4.0f, 0.0f, -2.0f});
    EXPECT_NEAR(crate().velocity().x, 2.0f, 1e-5f);
    EXPECT_NEAR(crate().velocity().z, -1.0f, 1e-5f);
    h.frames(50, 0.02f);
    EXPECT_NEAR(cratePosition().x, 2.0f, 0.01f);
    crate().setVelocity({0.0f, 1.0f, 0.0f});
    EXPECT_EQ(crate().velocity(), Vec3(0.0f, 1.0f, 0.0f));
}

TEST_F(RigidbodyTest, AnImpulseOffCentreAlsoTurnsIt) {
    h.loadScene("s", crateScene(3.0f, R"(, "useGravity": false)"));
    // The point lies at the crate's centre height but 0.25 m to the side, on its face. That arm
    // turns a push along z into a spin about the vertical axis.
    crate().addImpulseAtPoint({0.0f, 0.0f, -1.0f}, {0.25f, 3.0f, 0.0f});
    h.frames(10, 0.02f);
    EXPECT_GT(angleBetween(h.object("Crate").transform().forward(), kForward), 5.0f);
}

TEST_F(RigidbodyTest, AZeroMassBecomesATinyMassAndStaysAMovingBody) {
    h.loadScene("s", crateScene(3.0f, R"(, "mass": 0)"));
    EXPECT_FLOAT_EQ(crate().mass(), Rigidbody::kMinimumMass);
    // Half a second of falling covers about 1.2 m, so a moving body is near 1.8 by now, while a
    // static one would still be at 3.
    h.frames(25, 0.02f);
    EXPECT_LT(cratePosition().y, 2.0f); // it falls: not turned into level geometry
    crate().setMass(0.0f);
    // Gravity and the speed from the fall are cleared first, so the velocity read below comes from
    // the impulse alone: 0.001 over a mass of 0.001 gives 1 m/s.
    crate().setUseGravity(false);
    crate().setVelocity(Vec3(0.0f));
    crate().addImpulse({0.001f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(crate().mass(), Rigidbody::kMinimumMass);
    EXPECT_NEAR(crate().velocity().x, 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, DragTakesOffAShareOfTheVelocityEachStep) {
    h.loadScene("s", crateScene(3.0f, R"(, "useGravity": false, "drag": 10)"));
    crate().setVelocity({10.0f, 0.0f, 0.0f});
    // Ten steps divide the speed by 1.2 ten times, about 6.19 in all, so 10 m/s drops to about
    // 1.6.
    h.frames(10, 0.02f);
    // 1 / (1 + 10 * 0.02) kept per step.
    EXPECT_NEAR(crate().velocity().x, 10.0f * std::pow(1.0f / 1.2f, 10.0f), 0.05f);
    crate().setDrag(0.0f);
    const float before = crate().velocity().x;
    h.frames(10, 0.02f);
    EXPECT_NEAR(crate().velocity().x, before, 1e-4f);
}

TEST_F(RigidbodyTest, ATransformSetByCodeTeleportsTheBodyAtTheNextStep) {
    h.loadScene("s", crateScene(3.0f, R"(, "useGravity": false)"));
    h.object("Crate").transform().setPosition({5.0f, 2.0f, 1.0f});
    h.frames(1, 0.02f);
    EXPECT_EQ(cratePosition(), Vec3(5.0f, 2.0f, 1.0f));
    // The ray asks the physics world and not the transform, so it shows that the shape moved along
    // with the object.
    const auto hit = physics().raycast({{5.0f, 5.0f, 1.0f}, {0, -1, 0}}, 10, LayerMask::all());
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->name(), "Crate");
}

TEST_F(RigidbodyTest, ACarriedBodyFollowsTheParentItHangsUnder) {
    // The hand: the item hangs 1 m in front of a holder that walks and turns.
    h.loadScene("s", crateScene(3.0f, R"(, "useGravity": false, "drag": 10, "mass": 0)",
                                R"(, { "name": "Holder", "position": [0, 1.5, 0] })"));
    SceneObject& item = h.object("Crate");
    item.transform().setParent(&h.object("Holder").transform(), false);
    item.transform().setLocalPosition({0.0f, 0.0f, -1.0f});
    // Each frame moves the holder 0.1 m and turns it 3 degrees, ending at x = 3 after a quarter
    // turn. The drag of 10 and the tiny mass must not make the item trail behind.
    for (int i = 1; i <= 30; ++i) {
        h.object("Holder").transform().setPosition({0.1f * i, 1.5f, 0.0f});
        h.object("Holder").transform().setRotation(angleAxis(3.0f * i, kUp));
        h.frames(1, 0.02f);
    }
    const Vec3 expected = h.object("Holder").transform().transformPoint({0.0f, 0.0f, -1.0f});
    EXPECT_NEAR(glm::distance(item.transform().position(), expected), 0.0f, 0.01f);
}

TEST_F(RigidbodyTest, AKinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
    h.loadScene("push", std::string(R"({ "objects": [ )") + kFloor + R"(,
        { "name": "Crate", "position": [2, 0.26, 0], "components": [
          { "type": "BoxCollider", "size": [0.5, 0.5, 0.5] }, { "type": "Rigidbody" } ] },
        { "name": "Pusher", "position": [0, 0.5, 0], "components": [
          { "type": "BoxCollider", "size": [0.5, 1, 2] }, { "type": "Rigidbody", "isKinematic": true } ] } ] })");
    // The crate starts 1 cm above its resting height, and these frames let it settle before the
    // push.
    h.frames(10, 0.02f);
    for (int i = 1; i <= 50; ++i) {
        // Steps of 0.06 m in 0.02 s amount to 3 m/s, the velocity the kinematic body has to report
        // although nobody set it. It touches the crate at x = 1.5, where the two half widths of
        // 0.25 m close the gap to 2.
        h.object("Pusher").transform().setPosition({0.06f * i, 0.5f, 0.0f});
        h.frames(1, 0.02f);
    }
    EXPECT_NEAR(h.object("Pusher").transform().position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(get<Rigidbody>("Pusher").velocity().x, 3.0f, 0.01f);
    // The pusher's front face ends at 3.25, which puts the crate's centre at 3.5 or beyond. The
    // bound leaves 0.1 m of slack.
    EXPECT_GT(h.object("Crate").transform().position().x, 3.4f);
}

TEST_F(RigidbodyTest, AStaticColliderOnAnAnimatedObjectMovesWithIt) {
    h.loadScene("s", R"({ "objects": [ { "name": "Door", "position": [0, 1, -2], "components": [
        { "type": "BoxCollider", "size": [1, 2, 0.1] } ] } ] })");
    ASSERT_TRUE(physics().raycast({{0, 1, 0}, {0, 0, -1}}, 5, LayerMask::all()).has_value());
    // Swung open about its hinge: no longer across the doorway.
    h.object("Door").transform().setPositionAndRotation({0.5f, 1.0f, -2.5f}, angleAxis(90.0f, kUp));
    h.frames(1, 0.02f);
    EXPECT_FALSE(physics().raycast({{0, 1, 0}, {0, 0, -1}}, 5, LayerMask::all()).has_value());
    // After the quarter turn the door's thickness lies along x, from 0.45 to 0.55, so a ray coming
    // from x = 3 meets it after 2.45 m.
    const auto side = physics().raycast({{3, 1, -2.5f}, {-1, 0, 0}}, 5, LayerMask::all());
    ASSERT_TRUE(side.has_value());
    EXPECT_NEAR(side->distance, 2.45f, 1e-3f);
}

TEST_F(RigidbodyTest, ALockSwitchedFromKinematicToSimulatedFallsFromWhereItHung) {
    h.loadScene("s", std::string(R"({ "objects": [ )") + kFloor + R"(,
        { "name": "Door", "position": [0, 1, 0], "components": [
          { "type": "BoxCollider", "size": [1, 2, 0.1] } ], "children": [
          { "name": "Lock", "position": [0.3, 0.2, 0.2], "components": [
            { "type": "BoxCollider", "size": [0.1, 0.1, 0.1] },
            { "type": "Rigidbody", "isKinematic": true } ] } ] } ] })");
    h.frames(20, 0.02f);
    SceneObject& lock = h.object("Door/Lock");
    EXPECT_NEAR(lock.transform().position().y, 1.2f, 1e-5f);
    // Keeping the world position matters here: the lock has to start its fall from y = 1.2 and not
    // from its local 0.2. It hangs at z = 0.2, clear of the door, and comes to rest at half its
    // height, 0.05.
    lock.transform().setParent(nullptr, true);
    lock.getComponent<Rigidbody>()->setKinematic(false);
    h.seconds(2.0, 0.02f);
    EXPECT_NEAR(lock.transform().position().y, 0.05f, 0.02f);
    EXPECT_NEAR(lock.transform().position().x, 0.3f, 0.1f);
}

TEST_F(RigidbodyTest, LayersThatDoNotCollidePassThroughEachOther) {
    // The name has to exist before the scene is loaded, because the crate refers to its layer by
    // name.
    h.engine().layers().setName(13, "Items");
    physics().setLayersCollide(13, 0, false);
    // The pair was switched off as (13, 0) and is asked for as (0, 13), so the order of the two
    // layers must not matter.
    EXPECT_FALSE(physics().layersCollide(0, 13));
    h.loadScene("s", std::string(R"({ "objects": [ )") + kFloor + R"(,
        { "name": "Crate", "layer": "Items", "position": [0, 1, 0], "components": [
          { "type": "BoxCollider", "size": [0.5, 0.5, 0.5] }, { "type": "Rigidbody" } ] },
        { "name": "Player", "position": [3, 0.02, 0], "components": [
          { "type": "CharacterBody", "center": [0, 1, 0] } ] } ] })");
    h.seconds(1.0, 0.02f);
    EXPECT_LT(h.object("Crate").transform().position().y, -1.0f);
    // Characters pass through them too.
    h.object("Crate").transform().setPosition({2.0f, 1.0f, 0.0f});
    get<Rigidbody>("Crate").setUseGravity(false);
    h.frames(1, 0.02f);
    // The path from x = 3 to x = 1 leads straight through the crate at x = 2. A blocked character
    // would stop short of 1.
    get<CharacterBody>("Player").move({-2.0f, 0.0f, 0.0f});
    EXPECT_NEAR(h.object("Player").transform().position().x, 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, ABodyWithoutAnySolidColliderKeepsItsValuesButIsNotSimulated) {
    h.loadScene("s", R"({ "objects": [ { "name": "Crate", "position": [0, 3, 0], "components": [
        { "type": "Rigidbody", "mass": 2 } ] } ] })");
    // Impulse 2 over mass 2 is stored as 1 m/s. Ten frames later neither gravity nor motion has
    // touched the velocity or the position.
    crate().addImpulse({2.0f, 0.0f, 0.0f});
    h.frames(10, 0.02f);
    EXPECT_EQ(crate().velocity(), Vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(h.object("Crate").transform().position(), Vec3(0.0f, 3.0f, 0.0f));
}

} // namespace
} // namespace ah::test
