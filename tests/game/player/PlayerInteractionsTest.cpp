/*
 * Checks what the player can do with objects in reach: pick up and throw, open doors and locks,
 * hide, and eat. Scene objects are written as JSON, the player looks at or stands in them, and the
 * canvas buttons show which action is on offer. Tests then click a button or call the player's
 * method, and read the result from the object, the player's flags and the canvas. Picking up moves
 * an item under the player's head, so its path changes while it is carried.
 */
#include "game/player/FirstPersonController.h"
#include "game/world/DoorContrScript.h"
#include "game/world/HidingCam.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/support/GameHarness.h"
#include "tests/support/PlayerRoom.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

using game::FirstPersonController;

// A shelf in front of the player at eye height with a crate on it, in reach of the view ray.
const std::string kCrateOnShelf = R"(
  { "name": "Shelf", "position": [0, 0.7, -1.8], "components": [ { "type": "BoxCollider", "size": [1.2, 1.4, 0.6] } ] },
  { "name": "Crate", "tag": "Pick", "position": [0, 1.65, -1.8],
    "components": [ { "type": "BoxCollider", "size": [0.5, 0.5, 0.5] }, { "type": "Rigidbody", "mass": 2 } ] })";

// The door's origin is its hinge edge at x = -0.5. The collider's centre offset of 0.5 puts the
// panel in the middle of the view, from x = -0.8 to 0.8. The optional lock is a child at local x
// 0.8, so it hangs at world x 0.3, and it is kinematic so that it stays put until opened.
std::string doorAhead(bool unlocked, bool withLock = false) {
    std::string lock =
        withLock ? R"(, "children": [ { "name": "Lock", "tag": "Lock", "position": [0.8, 1.65, 0],
        "components": [ { "type": "BoxCollider", "size": [0.3, 0.3, 0.3] }, { "type": "Rigidbody", "isKinematic": true },
                        { "type": "LockControl" } ] } ])"
                 : "";
    return R"({ "name": "Door", "tag": "Door", "position": [-0.5, 0, -2.5],
      "components": [ { "type": "BoxCollider", "size": [1.6, 2.1, 0.06], "center": [0.5, 1.05, 0], "navigationStatic": false },
                      { "type": "Animator", "controller": "door" },
                      { "type": "DoorContrScript", "isUnlocked": )" +
           std::string(unlocked ? "true" : "false") + " } ]" + lock + " }";
}

class PlayerActions : public ::testing::Test {
protected:
    // Five frames run before a test looks at the canvas, so targeting has found what lies ahead
    // and triggers around the start position have fired.
    void load(const std::string& extra) {
        h.loadScene("1", playerRoom(extra));
        h.frames(5);
    }
    FirstPersonController& player() { return h.component<FirstPersonController>("Player"); }
    bool shown(const std::string& path) { return h.object(path).activeSelf(); }
    GameHarness h;
};

TEST_F(PlayerActions, TakingAnItemCarriesItAtTheHoldPoint) {
    load(kCrateOnShelf);
    ASSERT_TRUE(shown("Canvas/Take")) << "the item is under the view ray";
    // The reference is taken before the click, because afterwards the crate is found as
    // Player/Head/Crate and no longer as Crate.
    Rigidbody& body = h.component<Rigidbody>("Crate");
    h.component<Button>("Canvas/Take").click();
    EXPECT_TRUE(player().isCarrying);
    EXPECT_FALSE(shown("Canvas/Take"));
    EXPECT_TRUE(shown("Canvas/Throw"));
    EXPECT_FALSE(body.useGravity());
    EXPECT_EQ(body.drag(), 10.0f);
    Transform& head = h.object("Player").transform().child(0);
    EXPECT_EQ(head.childCount(), 2u) << "hold point and item";
    // The item is given a second to come to within 5 cm of the hold point, with gravity off and
    // the drag raised to 10.
    h.seconds(1.0);
    const Vec3 hold = h.object("Player/Head/HoldPoint").transform().position();
    EXPECT_LT(glm::distance(h.object("Player/Head/Crate").transform().position(), hold), 0.05f);
}

// A hit on something that is not an interactive object must not clear the current target, so the
// button stays up and still takes the crate.
TEST_F(PlayerActions, LookingFromAnItemToAWallKeepsTheItemTargeted) {
    load(
        kCrateOnShelf +
        R"(, { "name": "Wall", "position": [2.5, 1.5, 0], "components": [ { "type": "BoxCollider", "size": [0.2, 3, 4] } ] })");
    ASSERT_TRUE(shown("Canvas/Take"));
    // Turn right, to face the wall within three metres.
    h.object("Player").transform().setRotation(angleAxis(-90.0f, kUp));
    // The look is initialised again from the turned transforms, so that its next update starts
    // from the new facing and not from the one it held before.
    player().m_MouseLook.Init(h.object("Player").transform(), h.object("Player/Head").transform());
    h.frames(2);
    EXPECT_TRUE(shown("Canvas/Take")) << "another hit changes nothing";
    h.component<Button>("Canvas/Take").click();
    EXPECT_TRUE(player().isCarrying);
    EXPECT_EQ(player().targetItem.get(), &h.object("Player/Head/Crate"));
}

// One row of the gauge table: how many frames the throw button is held and what the slider should
// then show.
struct GaugeCase {
    int framesHeld;
    float value;
};

class ThrowGauge : public PlayerActions, public ::testing::WithParamInterface<GaugeCase> {};

// Taken from the player's own constants so the expected values follow them. The frame counts in
// the table still rely on the top being reached at the 66th step.
constexpr float kStep = FirstPersonController::kThrowForceStep;
constexpr float kTop = FirstPersonController::kThrowForceMax;

// The row with zero frames checks that pressing the button alone leaves the gauge at zero.
TEST_P(ThrowGauge, ClimbsAndFallsOneStepAFrame) {
    load(kCrateOnShelf);
    h.component<Button>("Canvas/Take").click();
    player().DropButtonDown();
    h.frames(GetParam().framesHeld);
    EXPECT_NEAR(h.component<Slider>("Canvas/ThrowForce").value(), GetParam().value, 1e-3f);
}

// The gauge swings between zero and the top with a period of 132 frames. Frame 66 is the top and
// 67 is one step below it. Frame 131 has come down 131 - 66 = 65 steps, 132 is back at zero, and
// 133 climbs again.
INSTANTIATE_TEST_SUITE_P(Table, ThrowGauge,
                         ::testing::Values(GaugeCase{0, 0.0f}, GaugeCase{1, kStep},
                                           GaugeCase{65, 65 * kStep}, GaugeCase{66, kTop},
                                           GaugeCase{67, kTop - kStep},
                                           GaugeCase{131, kTop - 65 * kStep}, GaugeCase{132, 0.0f},
                                           GaugeCase{133, kStep}));

TEST_F(PlayerActions, AFullGaugeThrowsHardAndAnAtOnceReleaseJustDrops) {
    load(kCrateOnShelf);
    Rigidbody& body = h.component<Rigidbody>("Crate");
    h.component<Button>("Canvas/Take").click();
    // Pressed and released with no frame in between, so the gauge has had no time to climb and the
    // force stays zero.
    player().DropButtonDown();
    player().DropButtonUp();
    EXPECT_EQ(player().throwForce, 0.0f);
    EXPECT_TRUE(body.useGravity());
    h.frames(1);
    // Height is left out of the speed, since gravity is back on and the crate is already falling.
    EXPECT_LT(glm::length(Vec2(body.velocity().x, body.velocity().z)), 0.1f) << "no push";

    // Back on the shelf, and taken again.
    h.object("Crate").transform().setPosition({0.0f, 1.65f, -1.8f});
    // Clears the speed gained in the drop, so the crate is still in the view ray when the next two
    // frames look for a target.
    body.setVelocity(Vec3{0.0f});
    h.frames(2);
    h.component<Button>("Canvas/Take").click();
    ASSERT_TRUE(player().isCarrying);
    player().DropButtonDown();
    // 66 frames is the peak of the gauge; one more would already throw with less.
    h.frames(66);
    player().DropButtonUp();
    // The force can be read after the release, so letting go does not reset it.
    EXPECT_FLOAT_EQ(player().throwForce, FirstPersonController::kThrowForceMax);
    h.frames(2);
    EXPECT_GT(glm::length(body.velocity()), 15.0f) << "ten times the force forward";
    EXPECT_FALSE(shown("Canvas/Throw"));
}

// One button both opens and shuts: the click acts on the door's current state, and the animator's
// flag goes along with it on opening.
TEST_F(PlayerActions, TheDoorButtonOpensAndShutsAnUnlockedDoor) {
    load(doorAhead(true));
    ASSERT_TRUE(shown("Canvas/Door"));
    auto& door = h.component<game::DoorContrScript>("Door");
    Button& button = h.component<Button>("Canvas/Door");
    button.click();
    EXPECT_TRUE(door.isOpen);
    EXPECT_TRUE(h.component<Animator>("Door").getBool("OpenDoor"));
    h.frames(1);
    button.click();
    EXPECT_FALSE(door.isOpen);
    // The door stays targeted over several frames and two clicks, yet the action must be attached
    // just once. A second listener would run it twice for a single click.
    EXPECT_EQ(button.listenerCount(), 1u) << "attached once per stretch of targeting";
}

// Targeting a locked door attaches the action but keeps the button hidden, so the two have to be
// checked separately.
TEST_F(PlayerActions, ALockedDoorOffersNoButtonButTheActionIsAttached) {
    load(doorAhead(false));
    EXPECT_FALSE(shown("Canvas/Door"));
    EXPECT_EQ(h.component<Button>("Canvas/Door").listenerCount(), 1u);
}

TEST_F(PlayerActions, ALockOpensOnlyOnceTheKeyIsTaken) {
    load(doorAhead(false, true) + R"(, { "name": "Key", "position": [5, 1, 5],
        "components": [ { "type": "BoxCollider", "size": [0.5, 0.5, 0.5], "isTrigger": true } ] })");
    // The lock sits by the door's right edge; look at it.
    h.object("Player").transform().setPosition({0.3f, 0.02f, 0.0f});
    h.frames(2);
    EXPECT_FALSE(shown("Canvas/Lock")) << "no key yet";
    // Walk onto the key.
    h.object("Player").transform().setPosition({5.0f, 0.02f, 5.0f});
    // The key counts as held within two frames of the touch, although its object stays in the
    // scene a little longer.
    h.frames(2);
    EXPECT_TRUE(player().hasKey);
    EXPECT_TRUE(shown("Canvas/KeyIcon"));
    h.seconds(0.4);
    EXPECT_EQ(h.scenes().findByName("Key"), nullptr) << "taken 0.3 s after touching it";
    // x = 0.3 lines the view up with the lock, which hangs at -0.5 + 0.8. From x = 0 the ray would
    // meet the door panel beside it.
    h.object("Player").transform().setPosition({0.3f, 0.02f, 0.0f});
    h.frames(2);
    ASSERT_TRUE(shown("Canvas/Lock"));
    h.component<Button>("Canvas/Lock").click();
    EXPECT_TRUE(h.component<game::DoorContrScript>("Door").isUnlocked);
    h.frames(2);
    EXPECT_FALSE(shown("Canvas/Lock")) << "the lock lost its tag at once";
    // The unlocked lock is no longer held and drops; until it has left the view ray it can still
    // stand between the player and the door.
    h.seconds(0.6);
    EXPECT_TRUE(shown("Canvas/Door"))
        << "once the falling lock is out of the way, the unlocked door";
    h.seconds(5.0);
    EXPECT_EQ(h.scenes().findByName("Lock"), nullptr) << "gone 4.7 s after opening";
}

// The trigger is a two-metre cube around the player's start position, so the player is inside it
// as soon as the scene runs and needs no walking.
const std::string kLocker = R"({ "name": "Locker", "tag": "Bed", "position": [0, 1, 0],
    "components": [ { "type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true }, { "type": "HidingCam" } ],
    "children": [ { "name": "View", "position": [0, 0.5, 0.5], "components": [ { "type": "Camera", "depth": 5 } ] } ] })";

TEST_F(PlayerActions, HidingSwitchesTheViewAndHidesTheInPlayGroups) {
    load(kLocker);
    ASSERT_TRUE(shown("Canvas/Hide"));
    EXPECT_FALSE(shown("Locker/View")) << "the view waits inside";
    player().Hide();
    EXPECT_TRUE(player().isHidden);
    EXPECT_TRUE(shown("Locker/View"));
    for (const char* group : {"Hud1", "Hud2", "Hud3", "Hud4", "Hud5", "Hud7"}) {
        EXPECT_FALSE(shown(std::string("Canvas/") + group)) << group;
    }
    EXPECT_TRUE(shown("Canvas/Hud6")) << "the page counter stays";
    EXPECT_TRUE(shown("Canvas/Leave"));
    EXPECT_FALSE(shown("Canvas/Hide"));
    player().UnHide();
    EXPECT_FALSE(player().isHidden);
    EXPECT_FALSE(shown("Locker/View"));
    EXPECT_TRUE(shown("Canvas/Hud1"));
    EXPECT_FALSE(shown("Canvas/Leave"));
    // The player never left the trigger, so no new entry has happened that could bring the button
    // back.
    EXPECT_FALSE(shown("Canvas/Hide")) << "it comes back only on entering again";
}

// With no hiding place around the player, Hide must leave both the flag and the in-play groups as
// they were.
TEST_F(PlayerActions, HideAndUnHideDoNothingOutsideAHidingPlace) {
    load("");
    player().Hide();
    EXPECT_FALSE(player().isHidden);
    EXPECT_TRUE(shown("Canvas/Hud1"));
}

// The apple lies at the start position and is eaten from stock later: entering its trigger during
// load removes it from the scene and raises the count to 1.
TEST_F(PlayerActions, FoodIsCountedAndEatingTheLastLeavesNoNumber) {
    load(R"({ "name": "Apple", "tag": "Food", "position": [0, 1, 0],
              "components": [ { "type": "BoxCollider", "size": [0.4, 0.4, 0.4], "isTrigger": true } ] })");
    EXPECT_EQ(player().foodCount, 1);
    EXPECT_TRUE(shown("Canvas/Eat"));
    EXPECT_EQ(h.component<Text>("Canvas/Eat/Count").text(), "1");
    EXPECT_EQ(h.scenes().findByName("Apple"), nullptr);
    // No frame runs from here on, so recovery cannot change the stamina and the exact comparison
    // holds: 50 + 25 = 75, and the second call with a count of 0 adds nothing.
    player().stamina = 50.0f;
    player().EatFood();
    EXPECT_EQ(player().stamina, 75.0f);
    EXPECT_EQ(player().foodCount, 0);
    EXPECT_EQ(h.component<Text>("Canvas/Eat/Count").text(), "");
    EXPECT_FALSE(shown("Canvas/Eat"));
    player().EatFood();
    EXPECT_EQ(player().stamina, 75.0f) << "nothing to eat";
}

} // namespace
} // namespace ah::test
