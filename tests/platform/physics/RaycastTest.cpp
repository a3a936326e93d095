/*
 * Checks what ray casts and sphere casts report: which object is nearest, how far away it is and
 * which way its surface faces. A table of cases varies layer mask, length and trigger handling
 * over one row of boxes. Separate tests cover origins inside colliders, colliders that move, long
 * distances, unusable input and meshes. Each loads its scene first and then asks the physics
 * world; where an object is moved, one frame runs before the next query.
 */
#include "tests/platform/physics/PhysicsFixture.h"

#include <limits>

namespace ah::test {
namespace {

// Layer numbers, which the fixture ties to the names used in the scene text before it is loaded.
constexpr int kIgnoreRaycast = 2;
constexpr int kTrigger = 10;
constexpr int kGlass = 12;

// Along -z from the origin: a box on "Ignore Raycast", a trigger volume, a pane of glass and a
// wall, their near faces at 0.9, 1.9, 2.9 and 4.9.
const char* kRange = R"({ "objects": [
    { "name": "Ghost", "layer": "Ignore Raycast", "position": [0, 0, -1], "components": [
      { "type": "BoxCollider", "size": [1, 1, 0.2] } ] },
    { "name": "Zone", "layer": "Trigger", "position": [0, 0, -2], "components": [
      { "type": "BoxCollider", "isTrigger": true, "size": [1, 1, 0.2] } ] },
    { "name": "Pane", "layer": "Glass", "position": [0, 0, -3], "components": [
      { "type": "BoxCollider", "size": [1, 1, 0.2] } ] },
    { "name": "Wall", "position": [0, 0, -5], "components": [
      { "type": "BoxCollider", "size": [4, 4, 0.2] } ] } ] })";

// The cases name their mask by this enum because the default mask is read from a physics world,
// and none exists yet when the table is built. RaycastTest::mask() turns the name into a real mask
// during the test.
enum class Mask { All, DefaultRay, DefaultRayNoGlass, OnlyDefault, None };

// `triggers` is the setting of the single cast and `worldHitsTriggers` that of the world, which
// counts only with UseGlobal. When `expected` is empty, `distance` is not looked at.
struct RayCase {
    const char* name;
    Mask mask;
    float length;
    TriggerQuery triggers;
    bool worldHitsTriggers;
    const char* expected; // object name, or "" for no hit
    float distance;
};

class RaycastTest : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {
protected:
    RaycastTest() {
        h.engine().layers().setName(kIgnoreRaycast, "Ignore Raycast");
        h.engine().layers().setName(kTrigger, "Trigger");
        h.engine().layers().setName(kGlass, "Glass");
    }
    // Must be called after the constructor has added the physics world, since two of the cases ask
    // it for its default layers.
    LayerMask mask(Mask m) {
        switch (m) {
        case Mask::All:
            return LayerMask::all();
        case Mask::DefaultRay:
            return physics().defaultRayLayers();
        case Mask::DefaultRayNoGlass:
            return physics().defaultRayLayers().without(LayerMask::only(kGlass));
        case Mask::OnlyDefault:
            return LayerMask::only(0);
        case Mask::None:
            return LayerMask::none();
        }
        // Reached by no named value; it gives the function a result on every path.
        return LayerMask::none();
    }
};

TEST_P(RaycastTest, FirstHitFollowsMaskLengthAndTheTriggerSetting) {
    const RayCase c = GetParam();
    h.loadScene("s", kRange);
    // Set in every case, so that no row depends on the world's initial setting.
    physics().setRaysHitTriggers(c.worldHitsTriggers);
    const auto hit = physics().raycast({{0, 0, 0}, {0, 0, -1}}, c.length, mask(c.mask), c.triggers);
    if (std::string(c.expected).empty()) {
        // The message is built only if the check fails, which is when there is a hit to read the
        // name from.
        EXPECT_FALSE(hit.has_value()) << hit->object->name();
        return;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->name(), c.expected);
    EXPECT_EQ(hit->collider->object().name(), c.expected);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    // The ray starts at the origin and runs along -z, so the z of the hit is the negated distance.
    EXPECT_NEAR(hit->point.z, -c.distance, 1e-3f);
    // The normal faces back along the ray, towards +z.
    EXPECT_NEAR(hit->normal.z, 1.0f, 1e-4f);
}

// The rows peel the scene layer by layer: Ghost, Zone, Pane, then Wall. The wall's face is at 4.9,
// so lengths of 4.95 and 4.85 test the limit from both sides. Wall names no layer and is found
// with a mask of layer 0 alone.
INSTANTIATE_TEST_SUITE_P(
    Table, RaycastTest,
    ::testing::Values(RayCase{"AllLayersStopAtTheFirstBox", Mask::All, 10, TriggerQuery::UseGlobal,
                              true, "Ghost", 0.9f},
                      RayCase{"DefaultLayersPassIgnoreRaycast", Mask::DefaultRay, 10,
                              TriggerQuery::UseGlobal, true, "Zone", 1.9f},
                      RayCase{"TriggersOffInTheWorld", Mask::DefaultRay, 10,
                              TriggerQuery::UseGlobal, false, "Pane", 2.9f},
                      RayCase{"TriggersIgnoredByTheCast", Mask::DefaultRay, 10,
                              TriggerQuery::Ignore, true, "Pane", 2.9f},
                      RayCase{"TriggersHitByTheCastDespiteTheWorld", Mask::DefaultRay, 10,
                              TriggerQuery::Collide, false, "Zone", 1.9f},
                      RayCase{"MaskedGlass", Mask::DefaultRayNoGlass, 10, TriggerQuery::Ignore,
                              true, "Wall", 4.9f},
                      RayCase{"OnlyDefaultReachesTheWall", Mask::OnlyDefault, 4.95f,
                              TriggerQuery::UseGlobal, true, "Wall", 4.9f},
                      RayCase{"TooShortForTheWall", Mask::OnlyDefault, 4.85f,
                              TriggerQuery::UseGlobal, true, "", 0},
                      RayCase{"TooShortForAnything", Mask::All, 0.85f, TriggerQuery::UseGlobal,
                              true, "", 0},
                      RayCase{"NoLayers", Mask::None, 10, TriggerQuery::UseGlobal, true, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ARayStartingInsideAColliderSeesPastIt) {
    // The camera sits inside the player's capsule and looks out at a wall.
    h.loadScene("s", R"({ "objects": [
        { "name": "Player", "components": [ { "type": "CharacterBody", "center": [0, 1, 0] } ] },
        { "name": "Crate", "position": [0, 1.6, -0.2], "components": [
          { "type": "BoxCollider", "size": [0.3, 0.3, 0.3] } ] },
        { "name": "Wall", "position": [0, 1, -3], "components": [
          { "type": "BoxCollider", "size": [4, 4, 0.2] } ] } ] })");
    // The origin is also the very centre of Crate, so two colliders contain it and both must be
    // passed over before the wall counts.
    const auto hit = physics().raycast({{0, 1.6f, -0.2f}, {0, 0, -1}}, 10, LayerMask::all());
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->name(), "Wall");
    // From outside, the same capsule stops the ray.
    const auto outside = physics().raycast({{0, 1, 3}, {0, 0, -1}}, 10, LayerMask::all());
    ASSERT_TRUE(outside.has_value());
    EXPECT_EQ(outside->object->name(), "Player");
    // From z = 3 the ray meets the capsule's side at z = 0.5.
    EXPECT_NEAR(outside->distance, 2.5f, 0.005f);
}

TEST_F(PhysicsTest, AStaticColliderMovedWithItsParentIsHitWhereItNowIs) {
    // A door leaf under its frame: code moves the frame, the leaf's collider goes with it.
    h.loadScene("s", R"({ "objects": [ { "name": "Frame", "children": [
        { "name": "Leaf", "position": [0, 1, -3], "components": [
          { "type": "BoxCollider", "size": [1, 2, 0.1] } ] } ] } ] })");
    const Ray ray{{5, 1, 5}, {0, 0, -1}};
    // The leaf is still around x = 0 and only 1 wide, so a ray at x = 5 misses it.
    EXPECT_FALSE(physics().raycast(ray, 20, LayerMask::all()).has_value());
    h.object("Frame").transform().setPosition({5, 0, 0});
    // One frame lets the physics world take up the new position before the next cast.
    h.frames(1, 0.02f);
    const auto hit = physics().raycast(ray, 20, LayerMask::all());
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->name(), "Leaf");
    // The leaf's near face is at z = -2.95, and the ray starts at z = 5.
    EXPECT_NEAR(hit->distance, 7.95f, 0.005f);
}

TEST_F(PhysicsTest, LongRaysFindTheNearestThingAnywhereAlongTheirWay) {
    // A large slab below the whole path, a far post and a near post on the diagonal, and a
    // crate that is moved onto the path later; all well away from the origin.
    h.loadScene("s", R"({ "objects": [
        { "name": "Slab", "position": [-60, -1, -60], "components": [
          { "type": "BoxCollider", "size": [120, 1, 120] } ] },
        { "name": "Far", "position": [-20, 1, -20], "components": [
          { "type": "BoxCollider", "size": [1, 4, 1] } ] },
        { "name": "Near", "position": [-70, 1, -70], "components": [
          { "type": "SphereCollider", "radius": 0.5 } ] },
        { "name": "Crate", "position": [0, 50, 0], "components": [
          { "type": "BoxCollider", "size": [1, 1, 1] }, { "type": "Rigidbody", "useGravity": false } ] } ] })");
    // The direction is normalised so that distances come out in metres. The ray runs at y = 1,
    // while the slab's top is at -0.5, so the slab lies under the whole path without being
    // touched.
    const Ray diagonal{{-100, 1, -100}, glm::normalize(Vec3(1, 0, 1))};
    auto hit = physics().raycast(diagonal, 200, LayerMask::all());
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->name(), "Near");
    // From -100 to -70 on both axes is 30 times the root of 2, about 42.43; less the sphere's
    // radius, 41.93.
    EXPECT_NEAR(hit->distance, std::sqrt(2.0f) * 30.0f - 0.5f, 1e-3f);
    // No frame runs after this: an inactive object must drop out of the very next query.
    h.object("Near").setActive(false);
    hit = physics().raycast(diagonal, 200, LayerMask::all());
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->name(), "Far");
    // Puts the crate between the start and Far, so it has to become the nearest hit. Without
    // gravity it has waited at its height until now.
    h.object("Crate").transform().setPosition({-45, 1, -45});
    h.frames(1, 0.02f);
    hit = physics().raycast(diagonal, 200, LayerMask::all());
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->name(), "Crate");
    // Straight down onto the slab, far from everything else.
    hit = physics().raycast({{-110, 30, -5}, {0, -1, 0}}, 100, LayerMask::all());
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->name(), "Slab");
    // From y = 30 down to the slab's top at -0.5.
    EXPECT_NEAR(hit->distance, 30.5f, 1e-3f);
}

TEST_F(PhysicsTest, AHugeGroundIsHitAnywhereAndBrokenRaysHitNothing) {
    h.loadScene("s", R"({ "objects": [ { "name": "Plain", "position": [0, -0.5, 0], "components": [
        { "type": "BoxCollider", "size": [10000, 1, 10000] } ] } ] })");
    // The plain reaches 5000 from its centre in x and z, so the second point is close to a corner.
    // A very large box must not cost precision there.
    for (const Vec3 at : {Vec3(0, 5, 0), Vec3(4900, 5, -4900), Vec3(-2500, 5, 1234)}) {
        const auto hit = physics().raycast({at, {0, -1, 0}}, 10, LayerMask::all());
        ASSERT_TRUE(hit.has_value());
        EXPECT_NEAR(hit->distance, 5.0f, 1e-3f);
    }
    // Each cast below has one unusable value: a NaN in the origin or direction, a direction of
    // zero length, or a negative length. The result must be empty although the plain lies
    // underneath.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(physics().raycast({{nan, 5, 0}, {0, -1, 0}}, 10, LayerMask::all()).has_value());
    EXPECT_FALSE(physics().raycast({{0, 5, 0}, {0, nan, 0}}, 10, LayerMask::all()).has_value());
    EXPECT_FALSE(physics().raycast({{0, 5, 0}, {0, 0, 0}}, 10, LayerMask::all()).has_value());
    EXPECT_FALSE(physics().raycast({{0, 5, 0}, {0, -1, 0}}, -1, LayerMask::all()).has_value());
    EXPECT_FALSE(
        physics().sphereCast({nan, 5, 0}, 0.5f, {0, -1, 0}, 10, LayerMask::all()).has_value());
}

TEST_F(PhysicsTest, MeshCollidersAreHitFromEitherSide) {
    h.loadScene("s", R"({ "objects": [ { "name": "Ground", "position": [0, 1, 0], "components": [
        { "type": "MeshCollider", "mesh": {
          "vertices": [[-5, 0, -5], [5, 0, -5], [5, 0, 5], [-5, 0, 5]],
          "triangles": [0, 2, 1, 0, 3, 2] } } ] } ] })");
    // The point (1, 1) is on the diagonal shared by the two triangles, so the ray must not slip
    // through between them.
    const auto down = physics().raycast({{1, 3, 1}, {0, -1, 0}}, 10, LayerMask::all());
    ASSERT_TRUE(down.has_value());
    EXPECT_NEAR(down->point.y, 1.0f, 1e-4f);
    EXPECT_NEAR(down->normal.y, 1.0f, 1e-4f);
    const auto up = physics().raycast({{1, -3, 1}, {0, 1, 0}}, 10, LayerMask::all());
    ASSERT_TRUE(up.has_value());
    EXPECT_NEAR(up->distance, 4.0f, 1e-4f);
    // The triangles are wound to face up, yet from below the normal is -1: it is turned towards
    // the side the ray comes from.
    EXPECT_NEAR(up->normal.y, -1.0f, 1e-4f);
    // The mesh ends at x = 5, so a ray at x = 7 passes it by.
    EXPECT_FALSE(physics().raycast({{7, 3, 1}, {0, -1, 0}}, 10, LayerMask::all()).has_value());
}

class SphereCastTest : public PhysicsTest {
protected:
    // A player standing on a floor, a tilted board beside it and a trigger at its feet.
    void SetUp() override {
        // Runs before each test body, when the fixture's constructor has already registered the
        // component types. The floor's text is shared with the other physics tests.
        h.loadScene("s", std::string(R"({ "objects": [ )") + kFloor + R"(,
            { "name": "Player", "position": [0, 0.01, 0], "components": [
              { "type": "CharacterBody", "center": [0, 1, 0], "radius": 0.5, "height": 2 } ] },
            { "name": "Zone", "position": [0, 0.1, 0], "components": [
              { "type": "BoxCollider", "isTrigger": true, "size": [3, 0.2, 3] } ] },
            { "name": "Ramp", "position": [10, 0, 0], "rotation": [0, 0, 30], "components": [
              { "type": "BoxCollider", "size": [6, 0.2, 6] } ] } ] })");
    }
};

TEST_F(SphereCastTest, DownwardCastFromTheBodyFindsTheGroundAndNotTheBodyOrTriggers) {
    // As the player does: from the capsule's centre, its radius, half its height down.
    const auto hit = physics().sphereCast({0, 1.01f, 0}, 0.5f, {0, -1, 0}, 1.0f, LayerMask::all(),
                                          TriggerQuery::Ignore);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->name(), "Floor");
    // The distance is how far the sphere travels, not how far its centre is from the floor: its
    // lowest point starts at 1.01 - 0.5 = 0.51.
    EXPECT_NEAR(hit->distance, 0.51f, 0.01f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f);
    const auto withTriggers = physics().sphereCast({0, 1.01f, 0}, 0.5f, {0, -1, 0}, 1.0f,
                                                   LayerMask::all(), TriggerQuery::Collide);
    ASSERT_TRUE(withTriggers.has_value());
    // The zone's top is at 0.2, so the sphere meets it before the floor once triggers count.
    EXPECT_EQ(withTriggers->object->name(), "Zone");
}

TEST_F(SphereCastTest, GivesTheNormalOfASlopeAndNothingOutOfReach) {
    const auto hit = physics().sphereCast({10, 3, 0}, 0.5f, {0, -1, 0}, 5.0f, LayerMask::all(),
                                          TriggerQuery::Ignore);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->name(), "Ramp");
    EXPECT_NEAR(hit->normal.y, std::cos(glm::radians(30.0f)), 1e-3f);
    // A board turned by 30 degrees about z has the normal (-sin 30, cos 30), which leans towards
    // -x.
    EXPECT_NEAR(hit->normal.x, -0.5f, 1e-3f);
    // At x = 5 there is only floor below. The sphere would need 3 - 0.5 = 2.5 to touch it, so a
    // reach of 2.4 finds nothing.
    EXPECT_FALSE(
        physics()
            .sphereCast({5, 3, 0}, 0.5f, {0, -1, 0}, 2.4f, LayerMask::all(), TriggerQuery::Ignore)
            .has_value());
}

} // namespace
} // namespace ah::test
