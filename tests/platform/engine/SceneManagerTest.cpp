/*
 * Checks how scenes replace each other, how objects are looked up and how templates are copied
 * while the game runs. The fixture registers two scenes as text and puts "first" in play with
 * loadNow, which acts at once, whereas load waits for the end of the frame. The probes write to a
 * journal shared by all of them, and the tests read it to see which components were removed.
 */
#include "tests/support/EngineHarness.h"
#include "tests/support/LifecycleProbe.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        // The journal is static and outlives a test, so entries from an earlier test would
        // otherwise still be in it.
        LifecycleProbe::journal().clear();
        // The order gives the build indexes: first is 0 and second is 1.
        h.scenes().setBuildList({"first", "second"});
        h.scenes().addSceneText("first", R"({ "objects": [
            { "name": "Old", "components": [ { "type": "LifecycleProbe", "label": "old" } ] },
            { "name": "Keeper", "components": [ { "type": "LifecycleProbe", "label": "keeper" } ] } ] })");
        h.scenes().addSceneText("second", R"({ "objects": [
            { "name": "New", "tag": "Door", "components": [ { "type": "LifecycleProbe", "label": "new" } ] } ] })");
        ASSERT_EQ(h.scenes().loadNow("first"), "");
    }
    EngineHarness h{1, fixturesDir()};
};

TEST_F(Scenes, LoadIsDeferredToTheEndOfTheFrame) {
    h.scenes().load("second");
    // Nothing has changed yet right after load, so code that asks for a new scene can go on using
    // its own objects until the frame ends.
    EXPECT_EQ(h.scenes().activeName(), "first");
    EXPECT_NE(h.scenes().findByName("Old"), nullptr);
    h.frames(1);
    EXPECT_EQ(h.scenes().activeName(), "second");
    EXPECT_EQ(h.scenes().activeIndex(), 1);
    EXPECT_EQ(h.scenes().findByName("Old"), nullptr);
    EXPECT_TRUE(h.engine().log().contains("Loaded scene \"second\" (build index 1)"));
}

TEST_F(Scenes, LoadEndsTheOldComponentsAndKeepsSurvivors) {
    h.scenes().keepAcrossLoads(h.object("Keeper"));
    h.frames(1);
    // Emptied just before the load, so that the removals found below can only come from it.
    LifecycleProbe::journal().clear();
    // Loads by build index this time; 1 is "second".
    h.scenes().load(1);
    h.frames(1);
    const auto& j = LifecycleProbe::journal();
    EXPECT_NE(std::find(j.begin(), j.end(), "old.removed"), j.end());
    // The kept object must not merely exist afterwards: its component must never have been
    // removed, which a rebuilt copy would not satisfy.
    EXPECT_EQ(std::find(j.begin(), j.end(), "keeper.removed"), j.end());
    EXPECT_NE(h.scenes().findByName("Keeper"), nullptr);
    EXPECT_NE(h.scenes().findByName("New"), nullptr);
}

TEST_F(Scenes, ASceneThatFailsToLoadLeavesTheSceneInPlay) {
    h.scenes().addSceneText(
        "broken", R"({ "objects": [ { "name": "X", "components": [ { "type": "Nope" } ] } ] })");
    // The load is deferred, so there is no error to return to the caller. The failure shows up as
    // an error line, the last one in the log.
    h.scenes().load("broken");
    h.frames(1);
    EXPECT_EQ(h.scenes().activeName(), "first");
    EXPECT_NE(h.scenes().findByName("Old"), nullptr);
    EXPECT_EQ(h.engine().log().lines().back().level, LogLevel::Error);
}

TEST_F(Scenes, FindByTagAndNameSkipInactiveObjects) {
    ASSERT_EQ(h.scenes().loadNow("second"), "");
    SceneObject* door = h.scenes().findByTag("Door");
    ASSERT_NE(door, nullptr);
    door->setActive(false);
    EXPECT_EQ(h.scenes().findByTag("Door"), nullptr);
    // The object is still in the scene; being inactive is enough to hide it from the lookups by
    // tag and by name.
    EXPECT_EQ(h.scenes().findByName("New"), nullptr);
    EXPECT_TRUE(h.scenes().findAllByTag("Door").empty());
}

TEST_F(Scenes, FindByNameFollowsAPathFromARoot) {
    h.loadScene("tree", R"({ "objects": [ { "name": "Canvas", "children": [
        { "name": "HUD", "children": [ { "name": "Pages" } ] } ] } ] })");
    SceneObject* pages = h.scenes().findByName("Canvas/HUD/Pages");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->path(), "Canvas/HUD/Pages");
    // HUD is not a root, so a path that begins with it finds nothing, although the objects exist
    // further down.
    EXPECT_EQ(h.scenes().findByName("HUD/Pages"), nullptr);
}

TEST_F(Scenes, TemplateCopiesAreBuiltAtRunTimeWithTheirOwnComponents) {
    std::string error;
    // The template is looked up once and copied twice. The error text is filled in when the lookup
    // gives nothing.
    auto tpl = h.scenes().findTemplate("probe_box", error);
    ASSERT_TRUE(tpl) << error;
    SceneObject* a = h.scenes().instantiate(*tpl, {1, 2, 3}, kIdentity);
    SceneObject* b = h.scenes().instantiate(*tpl, {4, 5, 6}, kIdentity);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Two calls must give two separate objects, each placed at its own position.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->transform().position(), Vec3(1, 2, 3));
    EXPECT_EQ(a->name(), "Box") << "the copy keeps the outer template's keys";
    ASSERT_NE(a->getComponent<LifecycleProbe>(), nullptr);
    EXPECT_EQ(a->transform().child(0).object().getComponent<LifecycleProbe>()->label, "lid");
}

TEST_F(Scenes, UnknownTemplateIsAnError) {
    std::string error;
    // A name that contains a path is refused for its form, with another message than a plain name
    // that has no template.
    EXPECT_FALSE(h.scenes().findTemplate("../secrets", error));
    EXPECT_NE(error.find("not a plain name"), std::string::npos);
    EXPECT_FALSE(h.scenes().findTemplate("missing_one", error));
    EXPECT_NE(error.find("no template 'missing_one'"), std::string::npos);
}

} // namespace
} // namespace ah::test
