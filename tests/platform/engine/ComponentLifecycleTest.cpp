/*
 * Checks when the engine calls a component's hooks: small scenes are loaded, a set number of
 * frames is run, and the journal that probes write is compared line by line. The journal belongs
 * to the probe class, not to one probe, so all of them write to the same list and their relative
 * order shows. Tests clear it midway to look only at what follows. The frame length matters: 0.02
 * s brings one fixed step, while 0 s runs the frame hooks without any.
 */
#include "tests/support/EngineHarness.h"
#include "tests/support/LifecycleProbe.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

using Journal = std::vector<std::string>;

class ComponentLifecycle : public ::testing::Test {
protected:
    // The harness member is built before this runs, so the clear drops whatever was noted during
    // that, as well as lines left by an earlier test.
    void SetUp() override { LifecycleProbe::journal().clear(); }
    Journal& journal() { return LifecycleProbe::journal(); }
    EngineHarness h;
};

TEST_F(ComponentLifecycle, HooksRunInTheDocumentedOrderWithinAFrame) {
    h.loadScene("s", R"({ "objects": [ { "name": "A", "components": [
        { "type": "LifecycleProbe", "label": "a" } ] } ] })");
    // Loading alone creates and activates; the start waits for the first frame.
    EXPECT_EQ(journal(), (Journal{"a.created", "a.activated"}));
    journal().clear();
    h.frames(1, 0.02f); // exactly one fixed step
    EXPECT_EQ(journal(), (Journal{"a.started", "a.fixed", "a.frame", "a.late"}));
}

// Overrides one per-frame hook only, and notes each call of it.
class LateOnly : public Component {
public:
    int late = 0;

protected:
    void onLateFrame() override { ++late; }
};

TEST_F(ComponentLifecycle, EachHookRunsOnlyOnComponentsWhoseClassOverridesItInTheOrderTheyCame) {
    h.loadScene("s", R"({ "objects": [ { "name": "A", "components": [
        { "type": "LifecycleProbe", "label": "a" } ] } ] })");
    LateOnly& lateOnly = h.object("A").addComponent<LateOnly>();
    // Overrides no hook at all, to show below that such a component is still marked as started.
    Component& idle = h.object("A").addComponent<Component>();
    // The label is set after the probe was added, so its first lines carry the default label; the
    // clear below removes them.
    h.engine().scenes().createObject("B").addComponent<LifecycleProbe>().label = "b";
    h.frames(3, 0.02f);
    journal().clear();
    h.frames(2, 0.02f);
    // Calls are grouped by hook, not by component: both probes finish one hook before either gets
    // the next.
    EXPECT_EQ(journal(), (Journal{"a.fixed", "b.fixed", "a.frame", "b.frame", "a.late", "b.late",
                                  "a.fixed", "b.fixed", "a.frame", "b.frame", "a.late", "b.late"}));
    // Clearing the journal doesn't touch this counter, so it covers all 3 + 2 frames.
    EXPECT_EQ(lateOnly.late, 5);
    EXPECT_TRUE(idle.started());
    // A removed component is called no more, and the others go on as before.
    h.engine().scenes().destroy(h.object("B"));
    // The removal waits for the end of a frame, so B still runs in this one; its last lines are
    // cleared before the frame that is compared.
    h.frames(1, 0.02f);
    journal().clear();
    h.frames(1, 0.02f);
    EXPECT_EQ(journal(), (Journal{"a.fixed", "a.frame", "a.late"}));
    EXPECT_EQ(lateOnly.late, 7);
}

TEST_F(ComponentLifecycle, AllObjectsOfASceneAreCreatedBeforeAnyStarts) {
    h.loadScene("s", R"({ "objects": [
        { "name": "A", "components": [ { "type": "LifecycleProbe", "label": "a" } ] },
        { "name": "B", "components": [ { "type": "LifecycleProbe", "label": "b" } ] } ] })");
    h.frames(1, 0.0f);
    // Creation goes object by object, but no start comes before the last object is activated, so a
    // start hook can look up any object of its scene.
    EXPECT_EQ(journal(),
              (Journal{"a.created", "a.activated", "b.created", "b.activated", "a.started",
                       "b.started", "a.frame", "b.frame", "a.late", "b.late"}));
}

TEST_F(ComponentLifecycle, AnInactiveObjectIsCreatedWhenFirstShown) {
    h.loadScene("s", R"({ "objects": [ { "name": "A", "active": false, "components": [
        { "type": "LifecycleProbe", "label": "a" } ] } ] })");
    h.frames(2, 0.0f);
    EXPECT_TRUE(journal().empty());
    h.object("A").setActive(true);
    // Noted without a frame in between: setActive itself calls these hooks.
    EXPECT_EQ(journal(), (Journal{"a.created", "a.activated"}));
    journal().clear();
    h.object("A").setActive(false);
    h.object("A").setActive(true);
    // Showing it a second time activates it but doesn't create it again.
    EXPECT_EQ(journal(), (Journal{"a.deactivated", "a.activated"}));
}

TEST_F(ComponentLifecycle, HidingAParentDeactivatesTheChildrenAndStopsTheirFrames) {
    h.loadScene("s", R"({ "objects": [ { "name": "P", "children": [ { "name": "C",
        "components": [ { "type": "LifecycleProbe", "label": "c" } ] } ] } ] })");
    h.frames(1, 0.0f);
    journal().clear();
    h.object("P").setActive(false);
    EXPECT_FALSE(h.object("P/C").activeInHierarchy());
    // The child's own flag stays set; only the hierarchy value takes the hidden parent into
    // account.
    EXPECT_TRUE(h.object("P/C").activeSelf());
    h.frames(1, 0.0f);
    EXPECT_EQ(journal(), (Journal{"c.deactivated"}));
}

TEST_F(ComponentLifecycle, DisabledComponentIsCreatedButNotActivated) {
    h.loadScene("s", R"({ "objects": [ { "name": "A", "components": [
        { "type": "LifecycleProbe", "label": "a", "enabled": false } ] } ] })");
    h.frames(1, 0.0f);
    // A full frame has passed, yet a disabled component gets neither a start nor any frame hook.
    EXPECT_EQ(journal(), (Journal{"a.created"}));
    journal().clear();
    h.object("A").getComponent<LifecycleProbe>()->setEnabled(true);
    h.frames(1, 0.0f);
    EXPECT_EQ(journal(), (Journal{"a.activated", "a.started", "a.frame", "a.late"}));
}

TEST_F(ComponentLifecycle, DestroyRunsAtTheEndOfTheFrameAndCallsRemoved) {
    h.loadScene("s", R"({ "objects": [ { "name": "A", "components": [
        { "type": "LifecycleProbe", "label": "a" } ] } ] })");
    h.frames(1, 0.0f);
    // A Ref turns false once its object is gone, so it can still be asked after the destroy, when
    // a plain reference would dangle.
    Ref<SceneObject> a = &h.object("A");
    journal().clear();
    h.scenes().destroy(*a);
    EXPECT_TRUE(a); // still there until the frame ends
    h.frames(1, 0.0f);
    EXPECT_FALSE(a);
    // The object still gets its whole last frame, and only then the two closing hooks.
    EXPECT_EQ(journal(), (Journal{"a.frame", "a.late", "a.deactivated", "a.removed"}));
}

TEST_F(ComponentLifecycle, DestroyAfterADelayWaitsForGameTime) {
    h.loadScene("s", R"({ "objects": [ { "name": "A" } ] })");
    Ref<SceneObject> a = &h.object("A");
    h.scenes().destroy(*a, 0.5f);
    // 0.45 s falls just short of the 0.5 s delay. The 2 s at time scale 0 add nothing, and the
    // last 0.1 s brings game time to 0.55 s.
    h.seconds(0.45);
    EXPECT_TRUE(a);
    h.engine().time().setTimeScale(0.0f);
    h.seconds(2.0);
    EXPECT_TRUE(a) << "game time stood still";
    h.engine().time().setTimeScale(1.0f);
    h.seconds(0.1);
    EXPECT_FALSE(a);
}

TEST_F(ComponentLifecycle, ComponentAddedToALiveObjectIsCreatedAtOnce) {
    SceneObject& o = h.scenes().createObject("Made");
    auto& probe = o.addComponent<LifecycleProbe>();
    // No frame has run: addComponent calls both hooks itself. "probe" is the label a probe has
    // until another is set.
    EXPECT_EQ(journal(), (Journal{"probe.created", "probe.activated"}));
    EXPECT_NE(probe.type(), nullptr) << "registered types are known when added from code";
}

TEST_F(ComponentLifecycle, ComponentsAreFoundOnSelfChildrenAndParents) {
    h.loadScene("s", R"({ "objects": [ { "name": "Root", "children": [
        { "name": "Mid", "children": [ { "name": "Leaf", "active": false,
          "components": [ { "type": "LifecycleProbe", "label": "leaf" } ] } ] } ] } ] })");
    SceneObject& root = h.object("Root");
    // The leaf is inactive, so the plain search skips it; passing true includes inactive objects.
    EXPECT_EQ(root.getComponentInChildren<LifecycleProbe>(), nullptr);
    ASSERT_NE(root.getComponentInChildren<LifecycleProbe>(true), nullptr);
    EXPECT_EQ(root.getComponentInChildren<LifecycleProbe>(true)->label, "leaf");
    // The search upwards begins at the object itself, so the leaf finds its own probe although it
    // is inactive, while Mid has none on itself or above.
    EXPECT_NE(h.object("Root/Mid/Leaf").getComponentInParent<LifecycleProbe>(), nullptr);
    EXPECT_EQ(h.object("Root/Mid").getComponentInParent<LifecycleProbe>(), nullptr);
}

} // namespace
} // namespace ah::test
