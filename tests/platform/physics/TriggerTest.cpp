/*
 * Checks that trigger volumes report each visit as one enter and one matching leave, whether the
 * visitor walks, is thrown, or is hidden, disabled or destroyed while inside. The scenes place a
 * zone and a visitor, and recorder components collect events as text such as "enter Zone", which
 * the tests compare as whole ordered lists, so a duplicate or missing event fails. The helper
 * components act or take readings from inside the enter callback. Loading a scene and shutting the
 * engine down are the exceptions, where meetings end without a leave.
 */
#include "platform/physics/Rigidbody.h"
#include "tests/platform/physics/PhysicsFixture.h"

#include <algorithm>
#include <functional>

namespace ah::test {
namespace {

using Events = std::vector<std::string>;

// Trigger events only, without the touches a walking body also hears.
Events triggerEvents(const Events& all) {
    Events out;
    // Searching backwards from position 0 can only match at the very start, so this drops the
    // lines that begin with "touch" and keeps those that merely contain it.
    std::copy_if(all.begin(), all.end(), std::back_inserter(out),
                 [](const std::string& e) { return e.rfind("touch", 0) != 0; });
    return out;
}

// Hides the object it is told to when something enters its own object's volume.
class HideOnEnter : public Component, public TriggerListener {
public:
    static void describe(TypeBuilder<HideOnEnter>& t) { t.field("target", &HideOnEnter::target); }
    Ref<SceneObject> target;
    void onTriggerEnter(Collider&) override {
        // The reference may be empty, and then entering has no effect.
        if (target) {
            target->setActive(false);
        }
    }
};

// Notes how fast and whether with gravity a thrown thing came in.
class SpeedReader : public Component, public TriggerListener {
public:
    // Stays at -1 until something with a Rigidbody enters, so a reading that never happened cannot
    // pass for a real speed.
    float speed = -1.0f;
    bool gravity = false;
    void onTriggerEnter(Collider& other) override {
        // A collider without a body gives null here and leaves the fields as they were.
        if (Rigidbody* body = other.attachedRigidbody()) {
            speed = glm::length(body->velocity());
            gravity = body->useGravity();
        }
    }
};

class TriggerTest : public PhysicsTest {
protected:
    // Scenes name components by type, so both helpers have to be registered before a test loads a
    // scene that uses them.
    TriggerTest() {
        h.engine().registry().add<HideOnEnter>("HideOnEnter");
        h.engine().registry().add<SpeedReader>("SpeedReader");
    }
    Events playerEvents() { return triggerEvents(eventsOf("Player")); }
    Events zoneEvents() { return eventsOf("Zone"); }
    // The player from test scenes: feet at x, walking along +x at 3 m/s when told to.
    static std::string player(float x, const std::string& extra = "") {
        return R"({ "name": "Player", "tag": "Player", "position": [)" + std::to_string(x) +
               R"(, 0.02, 0], "components": [
            { "type": "CharacterBody", "center": [0, 1, 0] }, { "type": "Walker" },
            { "type": "EventRecorder" } )" +
               extra + "] }";
    }
    // The volume is 1 m wide in x, 2 m high and 4 m deep. At x = 3 it reaches from 2.5 to 3.5, and
    // from -2 to 2 in z.
    static std::string zone(float x, const std::string& extra = "") {
        return R"({ "name": "Zone", "position": [)" + std::to_string(x) +
               R"(, 1, 0], "components": [
            { "type": "BoxCollider", "isTrigger": true, "size": [1, 2, 4] },
            { "type": "EventRecorder" } )" +
               extra + "] }";
    }
    void loadWalk(const std::string& zoneExtra = "") {
        h.loadScene("s", std::string(R"({ "objects": [ )") + kFloor + ", " + player(0.0f) + ", " +
                             zone(3.0f, zoneExtra) + "] }");
        // The walker exists only once the scene is loaded, so its velocity is set last.
        get<Walker>("Player").velocity = {3.0f, -10.0f, 0.0f};
    }
};

TEST_F(TriggerTest, AWalkingBodyEntersOnceAndLeavesOnceAndBothSidesHearIt) {
    loadWalk();
    // One second at 3 m/s brings the player to about x = 3, the middle of the volume, so only the
    // enter may have been heard.
    h.seconds(1.0, 0.02f); // the capsule front reaches the volume at x = 2
    EXPECT_EQ(playerEvents(), (Events{"enter Zone"}));
    EXPECT_EQ(zoneEvents(), (Events{"enter Player"}));
    h.seconds(2.0, 0.02f); // it is through by x = 4
    EXPECT_EQ(playerEvents(), (Events{"enter Zone", "leave Zone"}));
    EXPECT_EQ(zoneEvents(), (Events{"enter Player", "leave Player"}));
}

TEST_F(TriggerTest, AThrownBodyEntersOnceAndLeavesOnceAndCanBeReadOnEntry) {
    h.loadScene("s", std::string(R"({ "objects": [ )") + kFloor + ", " +
                         zone(3.0f, R"(, { "type": "SpeedReader" })") + R"(,
        { "name": "Item", "tag": "Pick", "position": [0, 1.2, 0], "components": [
          { "type": "SphereCollider", "radius": 0.15 }, { "type": "Rigidbody", "mass": 1 },
          { "type": "EventRecorder" } ] } ] })");
    // With mass 1 the item leaves at 8 m/s forwards and 2 m/s upwards. It reaches the volume after
    // about 0.3 s at a height near 1.4 m, still inside the 2 m the volume covers.
    get<Rigidbody>("Item").addImpulse({8.0f, 2.0f, 0.0f});
    h.seconds(2.0, 0.02f);
    EXPECT_EQ(zoneEvents(), (Events{"enter Item", "leave Item"}));
    EXPECT_EQ(eventsOf("Item"), (Events{"enter Zone", "leave Zone"}));
    // Gravity alters only the vertical part, so the speed on entry is still about 8 m/s. The bound
    // also rules out the initial -1.
    EXPECT_GT(get<SpeedReader>("Zone").speed, 6.0f);
    EXPECT_TRUE(get<SpeedReader>("Zone").gravity);
}

TEST_F(TriggerTest, TwoStaticCollidersNeverMeetEvenWhenCodeMovesOne) {
    h.loadScene("s", std::string(R"({ "objects": [ )") + zone(3.0f) + R"(,
        { "name": "Door", "position": [0, 1, 0], "components": [
          { "type": "BoxCollider", "size": [1, 2, 0.1] }, { "type": "EventRecorder" } ] } ] })");
    // The door passes right through the middle of the zone at x = 3, with two frames at each stop
    // for an event to show up. Neither object has a Rigidbody.
    for (float x : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f}) {
        h.object("Door").transform().setPosition({x, 1.0f, 0.0f});
        h.frames(2, 0.02f);
    }
    EXPECT_TRUE(zoneEvents().empty());
    EXPECT_TRUE(eventsOf("Door").empty());
}

// One way for the visitor to stop taking part. An empty bringBack also tells the test that the
// object was destroyed, which needs a frame to take effect.
struct GoneCase {
    const char* name;
    std::function<void(EngineHarness&)> takeAway;
    std::function<void(EngineHarness&)> bringBack; // empty when it cannot come back
};

class TriggerGoneTest : public TriggerTest, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(TriggerGoneTest, SomethingThatStopsTakingPartInsideLeavesAtOnceAndEntersAgainOnReturn) {
    h.loadScene("s", std::string(R"({ "objects": [ )") + kFloor + ", " + player(3.0f) + ", " +
                         zone(3.0f) + "] }");
    // The player starts inside the volume, so it enters without having to walk in.
    h.frames(2, 0.02f);
    ASSERT_EQ(zoneEvents(), (Events{"enter Player"}));
    // When the body is disabled or hidden, the leave has to arrive within this call, because no
    // frame runs before the check.
    GetParam().takeAway(h);
    if (!GetParam().bringBack) {
        h.frames(1, 0.02f); // a destroy is carried out at the end of the frame
    }
    EXPECT_EQ(zoneEvents(), (Events{"enter Player", "leave Player"}));
    // Further frames must not repeat the leave or let the absent player enter again.
    h.frames(3, 0.02f);
    EXPECT_EQ(zoneEvents(), (Events{"enter Player", "leave Player"}));
    if (GetParam().bringBack) {
        GetParam().bringBack(h);
        h.frames(1, 0.02f);
        EXPECT_EQ(zoneEvents(), (Events{"enter Player", "leave Player", "enter Player"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerGoneTest,
    ::testing::Values(
        GoneCase{"BodyDisabled",
                 [](EngineHarness& h) {
                     h.object("Player").getComponent<CharacterBody>()->setEnabled(false);
                 },
                 [](EngineHarness& h) {
                     h.object("Player").getComponent<CharacterBody>()->setEnabled(true);
                 }},
        GoneCase{"ObjectHidden", [](EngineHarness& h) { h.object("Player").setActive(false); },
                 [](EngineHarness& h) { h.object("Player").setActive(true); }},
        GoneCase{"ObjectDestroyed",
                 [](EngineHarness& h) { h.scenes().destroy(h.object("Player")); }, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, AVolumeThatGoesAwayTellsWhatWasInsideThatItLeft) {
    h.loadScene("s", std::string(R"({ "objects": [ )") + kFloor + ", " + player(3.0f) + ", " +
                         zone(3.0f) + "] }");
    h.frames(2, 0.02f);
    // No frame follows, so the player has to hear the leave while the zone is being hidden.
    h.object("Zone").setActive(false);
    EXPECT_EQ(playerEvents(), (Events{"enter Zone", "leave Zone"}));
}

TEST_F(TriggerTest, AHandlerThatHidesTheVisitorStillGivesItAMatchingLeave) {
    // The player is hidden from within the delivery of its own enter. The pair still has to come
    // out once each and in order, without a second leave when the frame goes on.
    loadWalk(R"(, { "type": "HideOnEnter", "target": "Player" })");
    h.seconds(2.0, 0.02f);
    EXPECT_FALSE(h.object("Player").activeSelf());
    EXPECT_EQ(zoneEvents(), (Events{"enter Player", "leave Player"}));
}

TEST_F(TriggerTest, EachColliderOfAnObjectEntersAndLeavesOnItsOwn) {
    // A kinematic body with two trigger volumes one above the other, moved by its transform.
    h.loadScene("s", std::string(R"({ "objects": [ )") + zone(3.0f) + R"(,
        { "name": "Enemy", "tag": "Enemy", "position": [0, 1, 0], "components": [
          { "type": "Rigidbody", "isKinematic": true },
          { "type": "SphereCollider", "isTrigger": true, "radius": 0.3 },
          { "type": "SphereCollider", "isTrigger": true, "radius": 0.3, "center": [0, 0, 3] } ] } ] })");
    h.frames(2, 0.02f);
    EXPECT_TRUE(zoneEvents().empty());
    // The second sphere sits 3 m further along z, so the centres are now at z = -4 and z = -1, and
    // the zone begins at -2.
    h.object("Enemy").transform().setPosition({3.0f, 1.0f, -4.0f});
    h.frames(1, 0.02f);
    EXPECT_EQ(zoneEvents(), (Events{"enter Enemy"})); // only the second sphere is inside
    // The centres are now at -1 and 2. The second sphere still overlaps the edge at z = 2 with its
    // radius of 0.3, so the first one enters and nothing leaves.
    h.object("Enemy").transform().setPosition({3.0f, 1.0f, -1.0f});
    h.frames(1, 0.02f);
    EXPECT_EQ(zoneEvents(), (Events{"enter Enemy", "enter Enemy"}));
    // The centres are now at 1.5 and 4.5, so only the second sphere has left.
    h.object("Enemy").transform().setPosition({3.0f, 1.0f, 1.5f});
    h.frames(1, 0.02f);
    EXPECT_EQ(zoneEvents(), (Events{"enter Enemy", "enter Enemy", "leave Enemy"}));
}

TEST_F(TriggerTest, LoadingASceneEndsMeetingsSilentlyAndWhatSurvivesMeetsTheNewScene) {
    h.loadScene("first", std::string(R"({ "objects": [ )") + zone(3.0f) + R"(,
        { "name": "Keeper", "position": [3, 1, 0], "components": [
          { "type": "Rigidbody", "isKinematic": true },
          { "type": "SphereCollider", "isTrigger": true, "radius": 0.3 },
          { "type": "EventRecorder" } ] } ] })");
    // Has to come before the second load, which would otherwise remove the keeper along with the
    // first scene.
    h.scenes().keepAcrossLoads(h.object("Keeper"));
    h.frames(2, 0.02f);
    ASSERT_EQ(eventsOf("Keeper"), (Events{"enter Zone"}));
    h.loadScene("second", std::string(R"({ "objects": [ )") + zone(3.0f) + "] }");
    // The old zone is gone, but no leave is reported. The second enter below comes from the new
    // zone, whose own recorder starts out empty.
    EXPECT_EQ(eventsOf("Keeper"), (Events{"enter Zone"}));
    h.frames(2, 0.02f);
    EXPECT_EQ(eventsOf("Keeper"), (Events{"enter Zone", "enter Zone"}));
    EXPECT_EQ(zoneEvents(), (Events{"enter Keeper"}));
}

// Keeps what it hears beyond its own life.
class Witness : public Component, public TriggerListener {
public:
    static std::vector<std::string>& heard() {
        // A static list outlives the engine and its components, so it can still be read after
        // shutdown. It is shared by the whole process, which is why the test clears it first.
        static std::vector<std::string> lines;
        return lines;
    }
    void onTriggerEnter(Collider& other) override {
        heard().push_back("enter " + other.object().name());
    }
    void onTriggerLeave(Collider& other) override {
        heard().push_back("leave " + other.object().name());
    }
};

TEST(TriggerShutdown, ShuttingTheEngineDownTellsNoOneThatTheyLeft) {
    Witness::heard().clear();
    {
        // The harness lives in this inner block so that the engine is torn down before the last
        // check. The fixture is not used, so the physics system and its components are added by
        // hand.
        EngineHarness h;
        h.engine().addSystem<PhysicsWorld>(h.engine());
        registerPhysicsComponents(h.engine().registry());
        h.engine().registry().add<Witness>("Witness");
        // Neither object has a position, so the two volumes overlap from the start.
        h.loadScene("s", R"({ "objects": [
            { "name": "Zone", "components": [ { "type": "BoxCollider", "isTrigger": true },
                                              { "type": "Witness" } ] },
            { "name": "Keeper", "components": [ { "type": "Rigidbody", "isKinematic": true },
                                                { "type": "SphereCollider", "isTrigger": true } ] } ] })");
        h.frames(2, 0.02f);
        ASSERT_EQ(Witness::heard(), (Events{"enter Keeper"}));
    }
    EXPECT_EQ(Witness::heard(), (Events{"enter Keeper"}));
}

} // namespace
} // namespace ah::test
