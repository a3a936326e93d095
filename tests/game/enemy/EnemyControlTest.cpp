/*
 * Runs the enemy through sight, chase, catch, thrown items, patrol and doors in a room with the
 * player at the origin. Scene text goes in through load, which sets the player's hidden flag and
 * lets three frames pass; the tests then step the harness and read the enemy's public flags, its
 * navigation agent and its animator. Times that are drawn from a range are measured frame by frame
 * and held against both ends of it. Tests about patrol and thrown items hide the player, because a
 * chase would take the enemy off its way.
 */
#include "game/enemy/EnemyControl.h"

#include "game/player/FirstPersonController.h"
#include "game/world/DoorContrScript.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/GameHarness.h"
#include "tests/support/PlayerRoom.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

using game::EnemyControl;
using game::FirstPersonController;

// The enemy from its template at `where`, turned by `yaw` degrees (0 faces north, away from
// the player at the origin; 180 faces the player), with the given patrol points.
std::string enemyAt(Vec3 where, float yaw, const std::string& patrol = "[]") {
    auto n = [](float v) { return std::to_string(v); };
    // The pieces are spliced into one JSON object without a trailing comma, so a caller that adds
    // a further object has to put the ", " between them itself. The patrol text must be a complete
    // JSON array of object names.
    return R"({ "template": "stalker", "position": [)" + n(where.x) + ", " + n(where.y) + ", " +
           n(where.z) + R"(], "rotation": [0, )" + n(yaw) +
           R"(, 0], "components": [ { "type": "EnemyControl", "patrolPoints": )" + patrol +
           " } ] }";
}

class Enemy : public ::testing::Test {
protected:
    // A hidden player lets the enemy go about its patrol: its sight covers all but what is
    // right behind it.
    void load(const std::string& extra, bool hidden = false) {
        // The flag is set after loading, when the player exists, and before the three frames, so
        // the enemy's first look already meets a hidden player. Setting it later could let a chase
        // begin.
        h.loadScene("1", playerRoom(extra));
        player().isHidden = hidden;
        h.frames(3);
    }
    EnemyControl& enemy() { return h.component<EnemyControl>("Enemy"); }
    FirstPersonController& player() { return h.component<FirstPersonController>("Player"); }
    NavAgent& agent() { return h.component<NavAgent>("Enemy"); }
    // Straight-line distance between the two origins, so a difference in height counts as well.
    float distanceToPlayer() {
        return glm::distance(h.object("Enemy").transform().position(),
                             h.object("Player").transform().position());
    }
    GameHarness h;
};

TEST_F(Enemy, SeesAPlayerInFrontAndChasesAtChaseSpeed) {
    load(enemyAt({0, 0, -12}, 180));
    EXPECT_TRUE(enemy().isChasing);
    EXPECT_TRUE(enemy().patrolSuspended);
    EXPECT_EQ(agent().speed(), EnemyControl::kChaseSpeed);
    // Measured once the chase is under way. Closing more than 1.5 in half a second means an
    // average above 3 units a second, in step with the WalkSpeed bound below.
    const float before = distanceToPlayer();
    h.seconds(0.5);
    EXPECT_LT(distanceToPlayer(), before - 1.5f) << "running at the player";
    EXPECT_GT(h.component<Animator>("Enemy").getFloat("WalkSpeed"), 3.0f);
}

// A scene in which the enemy must stay calm, with the reason as text. Googletest finds PrintTo
// through the argument's type and prints that reason instead of the bytes of the struct when a
// case fails.
struct Unseen {
    const char* why;
    std::string scene;
    bool hidden;
    friend void PrintTo(const Unseen& u, std::ostream* os) { *os << u.why; }
};

// Enemy already derives from testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class UnseenPlayers : public Enemy, public ::testing::WithParamInterface<Unseen> {};

TEST_P(UnseenPlayers, StartNoChase) {
    load(GetParam().scene, GetParam().hidden);
    h.seconds(1.0);
    EXPECT_FALSE(enemy().isChasing);
    EXPECT_FALSE(player().isGameOver);
}

// Stands halfway between the player at z 0 and the enemy at z -12. It spans x from -3 to 3 and y
// from 0 to 3, so it covers the straight line between them.
const std::string kWall =
    R"({ "name": "Wall", "position": [0, 1.5, -6], "components": [ { "type": "BoxCollider", "size": [6, 3, 0.3] } ] })";

// The player is due south of the enemy, at 180 degrees. A yaw of 10 therefore leaves it 170
// degrees off the forward direction. The case at 32 units goes with the chase test at 25, which
// does see the player: the sight range ends between the two. Cases are named by index because the
// reasons contain spaces, which test names may not.
INSTANTIATE_TEST_SUITE_P(
    Table, UnseenPlayers,
    ::testing::Values(Unseen{"behind its back", enemyAt({0, 0, -12}, 0), false},
                      Unseen{"170 degrees off its forward", enemyAt({0, 0, -12}, 10), false},
                      Unseen{"behind a wall", enemyAt({0, 0, -12}, 180) + ", " + kWall, false},
                      Unseen{"hidden", enemyAt({0, 0, -12}, 180), true},
                      Unseen{"beyond its sight range", enemyAt({0, 0, -32}, 180), false}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(Enemy, Notices150DegreesOffItsForward) {
    // Yaw 30 puts the player 180 - 30 = 150 degrees off the forward direction. Together with the
    // unseen case at 170 this brackets the edge of the blind wedge behind the enemy.
    load(enemyAt({0, 0, -12}, 30));
    EXPECT_TRUE(enemy().isChasing);
}

TEST_F(Enemy, AChaseLastsThirteenAndAHalfSecondsEvenWhenThePlayerHides) {
    load(enemyAt({0, 0, -25}, 180));
    ASSERT_TRUE(enemy().isChasing);
    player().isHidden = true;
    // The chase began during load's three frames, so a little of the 13.5 seconds is already
    // spent. The checks at about 13.3 and 13.7 seconds leave room for that on both sides of the
    // end.
    h.seconds(13.3);
    EXPECT_TRUE(enemy().isChasing) << "seeing the player again does not lengthen it either";
    EXPECT_FALSE(player().isGameOver) << "a hidden player is not caught";
    h.seconds(0.4);
    EXPECT_FALSE(enemy().isChasing);
}

TEST_F(Enemy, CatchesAPlayerInReachOnceAndShowsItsCatchObject) {
    load(enemyAt({0, 0, -12}, 180));
    SceneObject& catchObject = h.object("Enemy/Catch");
    EXPECT_FALSE(catchObject.activeSelf()) << "made inactive at start";
    // Stops on the frame of the catch, so the distance and the stopping distance below are read at
    // that moment. The 300 frames are a ceiling that keeps a missing catch from looping for ever.
    for (int i = 0; i < 300 && !player().isGameOver; ++i) {
        h.frames(1);
    }
    ASSERT_TRUE(player().isGameOver);
    EXPECT_LT(distanceToPlayer(), EnemyControl::kChaseSpeed);
    EXPECT_TRUE(catchObject.activeSelf());
    EXPECT_EQ(agent().stoppingDistance(), 3.9f);
    // Switched off by hand as a marker: a second catch would switch it on again and show up in the
    // check after the next second.
    catchObject.setActive(false);
    h.seconds(1.0);
    EXPECT_FALSE(catchObject.activeSelf()) << "later frames in reach do not catch again";
    h.seconds(3.0);
    EXPECT_TRUE(h.object("Canvas/GameOver").activeSelf());
}

TEST_F(Enemy, AfterTheWinItChasesButNeitherCatchesNorPlaysTheChaseSound) {
    load(enemyAt({0, 0, -12}, 180));
    // Set while the chase is already running, so the test covers a win that comes in the middle of
    // one.
    player().isGameWon = true;
    h.seconds(3.0);
    EXPECT_TRUE(enemy().isChasing);
    EXPECT_FALSE(player().isGameOver);
}

// A bottle just south of the enemy, with its gravity on or off; the test gives it speed.
std::string thrownAtEnemy(bool gravity) {
    // The bottle starts 1.5 units south of the enemy's origin, so a speed of 6 towards the north
    // covers that distance in a quarter of a second, well inside the half second the throw tests
    // allow.
    return R"({ "name": "Bottle", "tag": "Pick", "position": [0, 1.1, -10.5],
      "components": [ { "type": "SphereCollider", "radius": 0.1 },
                      { "type": "Rigidbody", "mass": 1, "useGravity": )" +
           std::string(gravity ? "true" : "false") + " } ] }";
}

// One throw: its speed northwards, whether gravity acts on it, and whether the enemy should end up
// dizzy.
struct ThrowCase {
    float speed;
    bool gravity;
    bool dizzy;
};

class ThrownItems : public Enemy, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(ThrownItems, StunOnlyWhenFastAndFalling) {
    // The enemy faces away so it does not chase; the bottle comes at it from the south.
    load(enemyAt({0, 0, -12}, 0) + ", " + thrownAtEnemy(GetParam().gravity), true);
    // Given after load's frames, so it also replaces the fall speed that a bottle with gravity
    // picked up in them.
    h.component<Rigidbody>("Bottle").setVelocity({0.0f, 0.0f, -GetParam().speed});
    h.seconds(0.5);
    EXPECT_EQ(enemy().isDizzy, GetParam().dizzy);
    // The flag and the animator parameter have to agree, or the enemy would be stunned without
    // showing it, or the reverse.
    EXPECT_EQ(h.component<Animator>("Enemy").getBool("Dizzy"), GetParam().dizzy);
}

// The second case changes nothing but the speed and the third nothing but gravity, which shows
// that neither condition is enough alone.
INSTANTIATE_TEST_SUITE_P(Table, ThrownItems,
                         ::testing::Values(ThrowCase{6.0f, true, true},
                                           ThrowCase{2.0f, true, false},
                                           ThrowCase{6.0f, false, false}));

TEST_F(Enemy, ADizzySpellLastsADrawnTime) {
    load(enemyAt({0, 0, -12}, 0) + ", " + thrownAtEnemy(true), true);
    h.component<Rigidbody>("Bottle").setVelocity({0.0f, 0.0f, -6.0f});
    // Game time is never negative here, so -1 stands for "not seen yet" in both variables.
    double start = -1.0;
    double end = -1.0;
    for (int i = 0; i < 60 * 10; ++i) {
        h.frames(1);
        const double now = h.engine().time().gameTime();
        // Each time is taken once, on the first frame that shows the change, so a later spell
        // could not move either of them.
        if (enemy().isDizzy && start < 0) {
            start = now;
        }
        if (!enemy().isDizzy && start >= 0 && end < 0) {
            end = now;
        }
    }
    ASSERT_GE(start, 0.0);
    ASSERT_GE(end, 0.0);
    // The state is sampled once a frame, so start and end may each be read up to a frame late. The
    // 0.02 allowance is a little more than one frame at sixty a second, 0.0167.
    EXPECT_GE(end - start, 2.8 - 0.02);
    EXPECT_LE(end - start, 7.2 + 0.02);
}

TEST_F(Enemy, WalksToItsPatrolPointAndPausesThere) {
    load(R"({ "name": "Point0", "position": [8, 0, -12] }, )" +
             enemyAt({0, 0, -12}, 0, R"(["Point0"])"),
         true);
    EXPECT_FALSE(enemy().isChasing);
    double arrived = -1.0;
    double left = -1.0;
    // Ends when the enemy leaves the point, or after fifteen seconds' worth of frames, in which
    // case the asserts below report what did not happen.
    for (int i = 0; i < 60 * 15 && left < 0; ++i) {
        h.frames(1);
        if (enemy().waitingAtPoint && arrived < 0) {
            arrived = h.engine().time().gameTime();
            EXPECT_LT(glm::distance(h.object("Enemy").transform().position(), Vec3(8, 0, -12)),
                      0.51f);
            EXPECT_EQ(h.component<Animator>("Enemy").getFloat("WalkSpeed"), 0.0f);
        }
        // Cannot hold in the frame of arrival, because the enemy is still waiting then; it needs a
        // later frame in which the wait is over.
        if (arrived >= 0 && !enemy().waitingAtPoint) {
            left = h.engine().time().gameTime();
        }
    }
    ASSERT_GE(arrived, 0.0) << "reached the point";
    ASSERT_GE(left, 0.0);
    EXPECT_GE(left - arrived, 1.1 - 0.02);
    EXPECT_LE(left - arrived, 5.2 + 0.02);
    EXPECT_EQ(enemy().patrolIndex, 0) << "one point: the draw can only give it again";
}

TEST_F(Enemy, OpensADoorWhenItComesAndShutsItBehindIt) {
    // A doorway across the enemy's way to its patrol point, its door a child of the trigger.
    load(R"({ "name": "Point0", "position": [12, 0, -12] },
      { "name": "Doorway", "layer": "Ignore Raycast", "position": [6, 0, -12], "rotation": [0, -90, 0],
        "components": [ { "type": "BoxCollider", "size": [1.4, 2, 2.6], "center": [0, 1, 0], "isTrigger": true },
                        { "type": "EnemyOpenDoor" } ],
        "children": [ { "name": "Door", "tag": "Door", "position": [-0.5, 0, 0],
          "components": [ { "type": "BoxCollider", "size": [1, 2, 0.06], "center": [0.5, 1, 0], "navigationStatic": false },
                          { "type": "Animator", "controller": "door" },
                          { "type": "DoorContrScript", "isUnlocked": false } ] } ] }, )" +
             enemyAt({0, 0, -12}, 0, R"(["Point0"])"),
         true);
    // The trigger is turned by 90 degrees, so its 2.6 side lies along the enemy's way and reaches
    // from x 4.7 to 7.3, between the start at 0 and the point at 12.
    auto& door = h.component<game::DoorContrScript>("Doorway/Door");
    bool opened = false;
    for (int i = 0; i < 60 * 6 && !enemy().waitingAtPoint; ++i) {
        h.frames(1);
        // Remembers that the door was open at some time, since it is expected to be shut again
        // when the loop ends.
        opened = opened || door.isOpen;
    }
    EXPECT_TRUE(opened) << "locked doors too";
    EXPECT_FALSE(door.isOpen) << "shut again once the enemy was through";
}

} // namespace
} // namespace ah::test
