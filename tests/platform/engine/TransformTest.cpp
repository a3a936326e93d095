/*
 * Checks the positions, rotations and scales of objects in a tree, together with the vector
 * helpers behind them. Scenes give the starting poses; the tests then move, turn, scale or
 * reparent objects and compare world values. Several tests read a pose before changing it, because
 * a pose that was kept from an earlier reading must be worked out again after a change above it.
 */
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

// Compares each coordinate with a small tolerance, as composed rotations and scales seldom give
// exact floats.
void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, WorldPoseComposesThroughParents) {
    EngineHarness h;
    h.loadScene("s",
                R"({ "objects": [ { "name": "P", "position": [10, 0, 0], "rotation": [0, 90, 0],
        "children": [ { "name": "C", "position": [0, 0, -2] } ] } ] })");
    // Yaw 90 degrees turns -Z (forward) towards -X.
    expectNear(h.object("P/C").transform().position(), {8, 0, 0});
    expectNear(h.object("P").transform().forward(), {-1, 0, 0});
}

TEST(Transform, ReparentingKeepsTheWorldPose) {
    EngineHarness h;
    h.loadScene("s", R"({ "objects": [
        { "name": "Hand", "position": [1, 2, 3], "rotation": [10, 20, 30], "scale": [2, 2, 2] },
        { "name": "Item", "position": [5, 1, -4], "rotation": [0, 45, 0] } ] })");
    Transform& item = h.object("Item").transform();
    const Vec3 before = item.position();
    const Quat rotBefore = item.rotation();
    ASSERT_TRUE(item.setParent(&h.object("Hand").transform()));
    expectNear(item.position(), before);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // ignored and a size near 1 means they are equal.
    EXPECT_GT(std::abs(glm::dot(item.rotation(), rotBefore)), 0.9999f);
    // The new parent has a scale of 2, so the item's own scale must be halved for its world scale
    // to stay 1.
    expectNear(item.lossyScale(), {1, 1, 1});
    item.setParent(nullptr);
    // Going back to a root must undo the adjustment as well, not leave the local pose from under
    // the hand.
    expectNear(item.position(), before);
}

// Counts what it is told.
struct MoveCounter final : TransformWatcher {
    void transformMoved(Transform&) override { ++told; }
    int told = 0;
};

TEST(Transform, AKeptWorldPoseFollowsEveryChangeOfItselfAndItsAncestors) {
    EngineHarness h;
    h.loadScene("s", R"({ "objects": [ { "name": "A", "children": [ { "name": "B",
        "position": [1, 0, 0], "children": [ { "name": "C", "position": [0, 0, -1] } ] } ] },
        { "name": "D", "position": [0, 5, 0] } ] })");
    Transform& a = h.object("A").transform();
    Transform& b = h.object("A/B").transform();
    Transform& c = h.object("A/B/C").transform();
    // This first reading makes C keep its world pose. Without it the later checks would not show
    // whether changes to A and B reach a pose already kept.
    expectNear(c.position(), {1, 0, -1});
    a.setPosition({0, 2, 0});
    expectNear(c.position(), {1, 2, -1});
    b.setLocalRotation(glm::angleAxis(glm::radians(90.0f), kUp));
    // B is at (1, 2, 0), and its quarter turn swings C's offset from (0, 0, -1) to (-1, 0, 0),
    // which gives (0, 2, 0).
    expectNear(c.position(), {0, 2, 0});
    expectNear(c.forward(), {-1, 0, 0});
    a.setLocalScale(Vec3{2.0f});
    // The position stays the same although both parts changed: B moves out to (2, 2, 0) and C's
    // offset grows to (-2, 0, 0).
    expectNear(c.position(), {0, 2, 0});
    expectNear(c.lossyScale(), {2, 2, 2});
    // With false the local pose is kept instead of the world pose, so C lands at D's (0, 5, 0)
    // plus its own (0, 0, -1).
    c.setParent(&h.object("D").transform(), false);
    expectNear(c.position(), {0, 5, -1});
}

TEST(Transform, AWatcherIsToldOfAMoveOnceUntilThePoseIsReadAgain) {
    EngineHarness h;
    h.loadScene("s",
                R"({ "objects": [ { "name": "Parent", "children": [ { "name": "Child" } ] } ] })");
    Transform& parent = h.object("Parent").transform();
    Transform& child = h.object("Parent/Child").transform();
    MoveCounter watcher;
    child.setWatcher(&watcher);
    // Reading the pose gets the watcher ready to be told; after a move it stays quiet until the
    // next reading.
    child.position();
    parent.setPosition({1, 0, 0});
    parent.setPosition({2, 0, 0});
    EXPECT_EQ(watcher.told, 1) << "told of the parent's move, once while nobody read the pose";
    // This reading checks the second move, which was not told separately, and also lets the next
    // change be told.
    expectNear(child.position(), {2, 0, 0});
    child.setLocalPosition({0, 1, 0});
    EXPECT_EQ(watcher.told, 2);
    // The watcher is destroyed before the harness, as it was declared later. The child must let go
    // of it first, or it would keep a pointer to an object that is gone.
    child.setWatcher(nullptr);
}

TEST(Transform, RefusesToBecomeItsOwnDescendant) {
    EngineHarness h;
    h.loadScene("s", R"({ "objects": [ { "name": "A", "children": [ { "name": "B" } ] } ] })");
    // Accepting this would make a loop in the tree. The refusal must also leave the existing
    // parent in place.
    EXPECT_FALSE(h.object("A").transform().setParent(&h.object("A/B").transform()));
    EXPECT_EQ(h.object("A/B").transform().parent(), &h.object("A").transform());
}

TEST(Transform, MovingUnderAnInactiveParentDeactivates) {
    EngineHarness h;
    h.loadScene("s",
                R"({ "objects": [ { "name": "Off", "active": false }, { "name": "Thing" } ] })");
    SceneObject& thing = h.object("Thing");
    thing.transform().setParent(&h.object("Off").transform());
    // The object's own active flag was not touched; being under an inactive parent is what turns
    // it off.
    EXPECT_FALSE(thing.activeInHierarchy());
}

TEST(Math, EulerRoundTrip) {
    const Vec3 e{20.0f, -35.0f, 10.0f};
    const Vec3 back = toEulerDegrees(fromEulerDegrees(e));
    // Other angles can describe the same rotation, but these are small enough to come back as they
    // went in.
    expectNear(back, e);
}

TEST(Math, AngleBetweenAndPlaneProjection) {
    EXPECT_NEAR(angleBetween({1, 0, 0}, {0, 0, -1}), 90.0f, 1e-4f);
    // A vector without length has no direction, so the angle is given as 0 instead of a division
    // by zero.
    EXPECT_EQ(angleBetween({0, 0, 0}, {1, 0, 0}), 0.0f);
    expectNear(projectOnPlane({1, -1, 0}, {0, 1, 0}), {1, 0, 0});
    // A normal of zero describes no plane, so the vector comes back unchanged.
    expectNear(projectOnPlane({1, -1, 0}, {0, 0, 0}), {1, -1, 0});
    // A length of 1e-6 already counts as zero; scaling it up to 1 would turn rounding noise into a
    // direction.
    expectNear(normalizedOrZero({1e-6f, 0, 0}), {0, 0, 0});
}

} // namespace
} // namespace ah::test
