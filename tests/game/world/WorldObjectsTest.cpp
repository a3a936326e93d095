/*
 * Checks the objects placed around a level: floor zones with the minimap marks, breakable glass,
 * hiding places, doors and locks. The fixture loads a room with the objects a test needs, then
 * moves bodies by teleport or velocity and steps the simulation so that triggers and timers act.
 * The floors of the player and the enemy are shared state kept with the engine, not with the
 * scene. Zones write them, the minimap reads them, and they outlast a scene change within one
 * harness.
 */
#include "game/interface/ControlTypeScript.h"
#include "game/player/FirstPersonController.h"
#include "game/world/BreakGlassScript.h"
#include "game/world/DoorContrScript.h"
#include "game/world/HidingCam.h"
#include "game/world/LockControl.h"
#include "game/world/MinimapCameraScript.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/storage/SettingsStore.h"
#include "tests/support/GameHarness.h"
#include "tests/support/PlayerRoom.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

using game::MinimapCameraScript;

// Returns a reference to the floors of this harness's engine, so tests can write them as well as
// read them. Another harness has its own.
MinimapCameraScript::ClassWide& floors(GameHarness& game) {
    return MinimapCameraScript::classWide(game.engine());
}

// The three frames after loading let components start and let triggers around the player's start
// position fire before a test looks.
class World : public ::testing::Test {
protected:
    void load(const std::string& extra) {
        h.loadScene("1", playerRoom(extra));
        h.frames(3);
    }
    GameHarness h;
};

// --- Floor zones and the minimap -----------------------------------------------------------

const std::string kZones = R"(
  { "name": "Zone1", "position": [0, 1, 0], "components": [ { "type": "BoxCollider", "size": [4, 2, 4], "isTrigger": true }, { "type": "CurFloorScript", "floor": 1 } ] },
  { "name": "Zone2", "position": [10, 1, 0], "components": [ { "type": "BoxCollider", "size": [4, 2, 4], "isTrigger": true }, { "type": "CurFloorScript", "floor": 2 } ] },
  { "name": "Zone3", "position": [20, 1, 0], "components": [ { "type": "BoxCollider", "size": [4, 2, 4], "isTrigger": true }, { "type": "CurFloorScript", "floor": 3 } ] },
  { "name": "Walker", "tag": "Enemy", "position": [30, 0.5, 0],
    "components": [ { "type": "BoxCollider", "size": [0.5, 1, 0.5] }, { "type": "Rigidbody", "isKinematic": true } ],
    "children": [ { "name": "EnemyArrow", "position": [0, 2, 0] } ] },
  { "name": "MapCamera", "components": [ { "type": "MinimapCameraScript", "higherFloorMark": "Higher", "lowerFloorMark": "Lower", "height": 50 } ] },
  { "name": "Higher" }, { "name": "Lower" })";

// Zones are four metres wide and ten apart, and the walker begins at x = 30, outside them. Moving
// it to 20 reaches zone 3, and moving the player to 10 reaches zone 2. Entering is what writes the
// floor, and it is written for the one who entered.
TEST_F(World, FloorZonesSetTheFloorOfWhoeverEntersLast) {
    load(kZones);
    EXPECT_EQ(floors(h).playerFloor, 1) << "the player starts in zone 1";
    h.object("Walker").transform().setPosition({20, 0.5f, 0});
    h.frames(2);
    EXPECT_EQ(floors(h).enemyFloor, 3);
    EXPECT_EQ(floors(h).playerFloor, 1);
    h.object("Player").transform().setPosition({10, 0.02f, 0});
    h.frames(2);
    EXPECT_EQ(floors(h).playerFloor, 2);
    // z = 8 is outside zone 1, which ends at z = 2, so this leaves zone 2 without entering
    // another.
    h.object("Player").transform().setPosition({0, 0.02f, 8});
    h.frames(2);
    EXPECT_EQ(floors(h).playerFloor, 2) << "leaving a zone changes nothing";
}

// One row of the mark table: the two floors, and which of the two marks should be visible.
struct MarkCase {
    int player;
    int enemy;
    bool higher;
    bool lower;
};

class MinimapMarks : public World, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(MinimapMarks, ShowWhetherTheEnemyIsAboveOrBelow) {
    load(kZones);
    // Puts the walker somewhere outside the zones, away from its starting place, so that a mark
    // found on the arrow must have been moved there. The arrow is a child two metres above it, at
    // (40, 2.5, 5).
    h.object("Walker").transform().setPosition({40, 0.5f, 5});
    // Written straight into the shared state after loading. The player still stands in zone 1, but
    // staying there writes nothing, so the values hold for the next frame.
    floors(h).playerFloor = GetParam().player;
    floors(h).enemyFloor = GetParam().enemy;
    h.frames(1);
    EXPECT_EQ(h.object("Higher").activeSelf(), GetParam().higher);
    EXPECT_EQ(h.object("Lower").activeSelf(), GetParam().lower);
    const Vec3 arrow = h.object("Walker/EnemyArrow").transform().position();
    if (GetParam().higher) {
        EXPECT_EQ(h.object("Higher").transform().position(), arrow) << "the mark sits on the arrow";
    }
    if (GetParam().lower) {
        EXPECT_EQ(h.object("Lower").transform().position(), arrow);
    }
}

// The mark compares the enemy's floor with the player's: 2 against 1 shows the higher mark, 1
// against 3 the lower one, and equal floors show neither.
INSTANTIATE_TEST_SUITE_P(Table, MinimapMarks,
                         ::testing::Values(MarkCase{1, 1, false, false},
                                           MarkCase{1, 2, true, false},
                                           MarkCase{3, 1, false, true}));

TEST_F(World, TheMinimapFollowsThePlayerFromAboveWithoutTurning) {
    load(kZones);
    const Quat rotation = h.object("MapCamera").transform().rotation();
    // Moves and turns the player at once: the camera must take over the position and ignore the 70
    // degrees.
    h.object("Player").transform().setPositionAndRotation({3, 0.02f, -4}, angleAxis(70.0f, kUp));
    h.frames(1);
    // The camera's height of 50 comes from the scene data. The comparison uses the player's
    // position after the frame, so any settling on the floor is included.
    EXPECT_EQ(h.object("MapCamera").transform().position(),
              h.object("Player").transform().position() + Vec3(0, 50, 0));
    EXPECT_EQ(h.object("MapCamera").transform().rotation(), rotation);
}

// A level with a minimap and no floor zones.
const std::string kNoZones =
    R"({ "name": "Higher" }, { "name": "Lower" }, { "name": "EnemyArrow", "position": [7, 2, 7] },
    { "name": "MapCamera", "components": [ { "type": "MinimapCameraScript", "higherFloorMark": "Higher", "lowerFloorMark": "Lower" } ] })";

// The second level has no zones, so nothing overwrites the player's floor 1 and the enemy's floor
// 3, and the higher mark shows from the start. It sits at (7, 2, 7), where that level's own arrow
// stands.
TEST_F(World, WithinARunANewLevelShowsTheFloorsTheLastOneLeftUntilAZoneIsEntered) {
    load(kZones);
    h.object("Walker").transform().setPosition({20, 0.5f, 0});
    h.frames(2);
    ASSERT_EQ(floors(h).enemyFloor, 3) << "the level ends with the enemy two floors up";
    // Loads into the same harness on purpose, since the engine and the floors kept with it must
    // carry over.
    h.loadScene("2", playerRoom(kNoZones));
    h.frames(3);
    EXPECT_TRUE(h.object("Higher").activeSelf());
    EXPECT_EQ(h.object("Higher").transform().position(), Vec3(7, 2, 7));
    EXPECT_FALSE(h.object("Lower").activeSelf());
}

TEST_F(World, ANewRunStartsWithThePlayerAndTheEnemyOnTheFirstFloor) {
    load(kZones);
    h.object("Walker").transform().setPosition({20, 0.5f, 0});
    h.frames(2);
    ASSERT_EQ(floors(h).enemyFloor, 3);
    // A second harness brings a new engine. The enemy's floor 3 remains with the first one, so
    // here both floors are equal and neither mark shows.
    GameHarness next;
    next.loadScene("1", playerRoom(kNoZones));
    next.frames(3);
    EXPECT_FALSE(next.object("Higher").activeSelf());
    EXPECT_FALSE(next.object("Lower").activeSelf());
}

// --- Breakable glass -------------------------------------------------------------------------

const std::string kPane = R"({ "name": "Pane", "position": [0, 1.5, -4],
    "components": [ { "type": "BoxCollider", "size": [2, 1.5, 0.6], "isTrigger": true },
                    { "type": "AudioSource", "clip": "glass_break" }, { "type": "BreakGlassScript" } ],
    "children": [ { "name": "Whole" }, { "name": "Broken" } ] })";

// Builds one small sphere with a body, named Item. Gravity is a parameter because the glass uses
// it to tell a loose item from a carried one, and the tag because it must be an item at all.
std::string itemAt(Vec3 p, bool gravity, const std::string& tag = "Pick") {
    auto n = [](float v) { return std::to_string(v); };
    return R"({ "name": "Item", "tag": ")" + tag + R"(", "position": [)" + n(p.x) + ", " + n(p.y) +
           ", " + n(p.z) +
           R"(], "components": [ { "type": "SphereCollider", "radius": 0.1 }, { "type": "Rigidbody", "useGravity": )" +
           (gravity ? "true" : "false") + " } ] }";
}

// One row of the glass table: the item's speed, gravity and tag, and whether the pane should
// break.
struct GlassCase {
    const char* what;
    float speed;
    bool gravity;
    const char* tag;
    bool breaks;
    // GoogleTest finds this function through the type of its argument and uses it to show the row
    // by its description. Without it the struct would be printed as raw bytes.
    friend void PrintTo(const GlassCase& c, std::ostream* os) { *os << c.what; }
};

class Glass : public World, public ::testing::WithParamInterface<GlassCase> {};

// The item starts 1.1 m in front of the pane's volume, counted from its surface, and flies towards
// -z. At 3 m/s it needs about 0.37 s to get there, so 0.6 s is enough for the slow row too.
TEST_P(Glass, BreaksForAFallingItemWhateverItsSpeed) {
    load(kPane + ", " + itemAt({0, 1.6f, -2.5f}, GetParam().gravity, GetParam().tag));
    EXPECT_FALSE(h.object("Pane/Broken").activeSelf()) << "the broken pane waits hidden";
    h.component<Rigidbody>("Item").setVelocity({0, 0, -GetParam().speed});
    h.seconds(0.6);
    auto& glass = h.component<game::BreakGlassScript>("Pane");
    EXPECT_EQ(glass.isBroken, GetParam().breaks);
    // Whole and broken swap places: exactly one of them is active, whatever the outcome.
    EXPECT_EQ(h.object("Pane/Whole").activeSelf(), !GetParam().breaks);
    EXPECT_EQ(h.object("Pane/Broken").activeSelf(), GetParam().breaks);
    EXPECT_EQ(h.component<AudioSource>("Pane").isPlaying(), GetParam().breaks);
}

// Any item tagged "Pick" with its gravity on breaks the pane, fast or slow; a carried one
// (gravity off) and anything else do not.
INSTANTIATE_TEST_SUITE_P(Table, Glass,
                         ::testing::Values(GlassCase{"fast throw", 8.0f, true, "Pick", true},
                                           GlassCase{"slow push", 3.0f, true, "Pick", true},
                                           GlassCase{"carried", 8.0f, false, "Pick", false},
                                           GlassCase{"not an item", 8.0f, true, "Untagged",
                                                     false}));

TEST_F(World, BrokenGlassIsClearedAfterEightSecondsAndASecondItemDoesNothing) {
    load(kPane + ", " + itemAt({0, 1.6f, -2.5f}, true));
    h.component<Rigidbody>("Item").setVelocity({0, 0, -8});
    h.seconds(0.6);
    ASSERT_TRUE(h.component<game::BreakGlassScript>("Pane").isBroken);
    // Silences the first break by hand, so that a sound heard after the second throw could only
    // come from a second break.
    h.component<AudioSource>("Pane").stop();
    h.object("Item").transform().setPosition({0, 1.6f, -2.5f});
    h.component<Rigidbody>("Item").setVelocity({0, 0, -8});
    h.seconds(0.6);
    EXPECT_FALSE(h.component<AudioSource>("Pane").isPlaying()) << "no second break";
    // 0.6 + 0.6 + 7.0 = 8.2 s have passed since the first throw. The item took about 0.14 s to
    // reach the pane at 8 m/s, so the break is a little over eight seconds old.
    h.seconds(7.0);
    EXPECT_EQ(h.scenes().findByName("Pane/Broken"), nullptr);
    EXPECT_NE(h.scenes().findByName("Pane"), nullptr) << "the pane's own object stays";
}

// The volume surrounds the player's start position, so the contact happens during load. The player
// is not a loose item, and the pane must stay whole.
TEST_F(World, ThePlayerWalkingIntoTheGlassVolumeDoesNothing) {
    load(R"({ "name": "Pane", "position": [0, 1, 0],
      "components": [ { "type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true }, { "type": "BreakGlassScript" } ],
      "children": [ { "name": "Whole" }, { "name": "Broken" } ] })");
    EXPECT_FALSE(h.component<game::BreakGlassScript>("Pane").isBroken);
}

// --- Hiding places ---------------------------------------------------------------------------

const std::string kLocker = R"({ "name": "Locker", "tag": "Bed", "position": [0, 1, 0],
    "components": [ { "type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true }, { "type": "HidingCam" } ],
    "children": [ { "name": "View", "rotation": [0, 30, 0], "components": [ { "type": "Camera", "depth": 5 } ] } ] })";

// The sideways angle of the view in degrees, relative to the locker. It gets smaller as the view
// turns right.
float viewYaw(GameHarness& h) {
    return toEulerDegrees(h.object("Locker/View").transform().localRotation()).y;
}

TEST_F(World, AHidingPlaceShowsItsViewAsPlacedAndTurnsItBySensitivity) {
    h.engine().system<SettingsStore>().setFloat("Sensitivity", 4.9f);
    load(kLocker);
    auto& place = h.component<game::HidingCam>("Locker");
    EXPECT_FALSE(h.object("Locker/View").activeSelf());
    // The swipe stays on from here until the joystick part, so the frame after activation turns
    // the view by exactly one step.
    h.input().setTouchAxis("Horizontal1", 1.0f);
    h.frames(1);
    EXPECT_NEAR(viewYaw(h), 30.0f, 1e-3f) << "before the first use the view does not turn";
    place.ActivateHideCamera();
    EXPECT_TRUE(h.object("Locker/View").activeSelf());
    // The sensitivity is copied from the store when the view is switched on.
    EXPECT_FLOAT_EQ(place.lookSensitivity, 4.9f);
    h.frames(1);
    EXPECT_NEAR(viewYaw(h), 30.0f - 0.245f, 1e-3f) << "swipe: 4.9 / 20 degrees, to the right";
    // The control type is shared per engine, like the floors, so setting it here affects the
    // hiding place at once, with no new activation.
    game::ControlTypeScript::classWide(h.engine()).currentControlType =
        game::ControlTypeScript::kJoystick;
    // Swipe and stick are separate inputs under the same axis name. The swipe is cleared so that
    // the next frame's turn comes from the stick alone, which uses the full 4.9 degrees and not a
    // twentieth of it.
    h.input().setTouchAxis("Horizontal1", 0.0f);
    h.input().setAxis("Horizontal1", 1.0f);
    h.frames(1);
    EXPECT_NEAR(viewYaw(h), 30.0f - 0.245f - 4.9f, 1e-3f) << "joystick: 4.9 degrees";
}

// A change in the store does not reach a view that is already on: the copy stays at 4.9 until the
// place is left and entered again, and then becomes 10.
TEST_F(World, AChangedSensitivityTakesEffectAtTheNextActivation) {
    h.engine().system<SettingsStore>().setFloat("Sensitivity", 4.9f);
    load(kLocker);
    auto& place = h.component<game::HidingCam>("Locker");
    place.ActivateHideCamera();
    h.engine().system<SettingsStore>().setFloat("Sensitivity", 10.0f);
    EXPECT_FLOAT_EQ(place.lookSensitivity, 4.9f);
    place.DisActivateHideCamera();
    EXPECT_FALSE(h.object("Locker/View").activeSelf());
    place.ActivateHideCamera();
    EXPECT_FLOAT_EQ(place.lookSensitivity, 10.0f);
}

// --- Doors and locks -------------------------------------------------------------------------

TEST_F(World, OpeningAnOpenDoorChangesNothingAndALockWithoutADoorStaysALock) {
    load(R"({ "name": "Door", "tag": "Door", "position": [5, 0, 5],
        "components": [ { "type": "Animator", "controller": "door" }, { "type": "DoorContrScript" } ] },
      { "name": "LoneLock", "tag": "Lock", "position": [-5, 1, 5],
        "components": [ { "type": "BoxCollider", "size": [0.2, 0.2, 0.2] }, { "type": "Rigidbody", "isKinematic": true },
                        { "type": "LockControl" } ] })");
    auto& door = h.component<game::DoorContrScript>("Door");
    // Called twice to show that OpenDoor sets a state and does not toggle it, so the door is still
    // open afterwards.
    door.OpenDoor();
    door.OpenDoor();
    EXPECT_TRUE(door.isOpen);
    EXPECT_TRUE(h.component<Animator>("Door").getBool("OpenDoor"));
    door.CloseDoor();
    EXPECT_FALSE(door.isOpen);
    auto& lock = h.component<game::LockControl>("LoneLock");
    // This lock has no door as its parent, so opening it must have no effect. Five seconds is
    // longer than an opened lock remains in the scene, so its tag, its kinematic body and the
    // object itself are checked after that time.
    lock.OpenLock();
    h.seconds(5.0);
    EXPECT_EQ(h.object("LoneLock").tag(), "Lock");
    EXPECT_TRUE(h.component<Rigidbody>("LoneLock").isKinematic());
}

TEST_F(World, AnOpenedLockFallsFreeOfItsDoor) {
    load(R"({ "name": "Door", "tag": "Door", "position": [5, 0, 5],
        "components": [ { "type": "Animator", "controller": "door" }, { "type": "DoorContrScript", "isUnlocked": false } ],
        "children": [ { "name": "Lock", "tag": "Lock", "position": [0.8, 1.2, 0],
          "components": [ { "type": "BoxCollider", "size": [0.2, 0.2, 0.2] }, { "type": "Rigidbody", "isKinematic": true },
                          { "type": "LockControl" } ] } ] })");
    // Kept as a reference because the path Door/Lock no longer leads to the object once it has
    // been detached.
    SceneObject& lockObject = h.object("Door/Lock");
    const Vec3 before = lockObject.transform().position();
    lockObject.getComponent<game::LockControl>()->OpenLock();
    EXPECT_TRUE(h.component<game::DoorContrScript>("Door").isUnlocked);
    EXPECT_EQ(lockObject.transform().parent(), nullptr);
    // No frame has run since OpenLock, so gravity has not moved the lock yet and the positions can
    // be compared exactly. This shows that detaching keeps the world position and not the local
    // one.
    EXPECT_EQ(lockObject.transform().position(), before) << "detached where it was";
    EXPECT_EQ(lockObject.tag(), "Untagged");
    // Half a second is enough for a freely falling body to drop well over 0.3 m, so the check
    // fails if the lock is still held in place.
    h.seconds(0.5);
    EXPECT_LT(lockObject.transform().position().y, before.y - 0.3f) << "falling";
}

} // namespace
} // namespace ah::test
