/*
 * Checks how the player moves and looks: speed, stamina, view, footsteps and contact with loose
 * bodies, together with the stored options that shape them. Tests write settings before loading
 * where the player should start with them, then hold an axis or the run button, step frames or
 * seconds, and compare positions, rotations and values. Input stays as set until a test changes
 * it. One unit is one metre, and forward is -z.
 */
#include "game/player/FirstPersonController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/Camera.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Slider.h"
#include "tests/support/GameHarness.h"
#include "tests/support/PlayerRoom.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

using game::FirstPersonController;

class PlayerMovement : public ::testing::Test {
protected:
    void load(const std::string& extra = "") {
        h.loadScene("1", playerRoom(extra));
        h.frames(2); // started and standing on the floor
    }
    FirstPersonController& player() { return h.component<FirstPersonController>("Player"); }
    Vec3 position() { return h.object("Player").transform().position(); }
    GameHarness h;
};

// One row of the stamina table: how long the run button is held, and the stamina and speed
// expected at that moment.
struct RunCase {
    double seconds;
    float stamina; // expected, within a frame's worth
    float speed;
};

class RunningOnStamina : public PlayerMovement, public ::testing::WithParamInterface<RunCase> {};

// The button is pressed and not released, so the fall back to walking in the longer rows comes
// from the empty stamina alone. The drain is 16 per second net, so after three seconds 100 - 48 =
// 52 is left.
TEST_P(RunningOnStamina, DrainsAtTheNetRateThenFallsBackToWalking) {
    load();
    player().RunButtonDown();
    h.seconds(GetParam().seconds);
    EXPECT_NEAR(player().stamina, GetParam().stamina, 0.8f);
    EXPECT_EQ(player().currentSpeed, GetParam().speed);
}

// Full stamina lasts 100 / (25 - 9) = 6.25 s; afterwards it hovers just below 0.
INSTANTIATE_TEST_SUITE_P(Table, RunningOnStamina,
                         ::testing::Values(RunCase{1.0, 84.0f, FirstPersonController::kRunSpeed},
                                           RunCase{3.0, 52.0f, FirstPersonController::kRunSpeed},
                                           RunCase{6.0, 4.0f, FirstPersonController::kRunSpeed},
                                           RunCase{7.0, -0.2f, FirstPersonController::kWalkSpeed},
                                           RunCase{10.0, -0.2f,
                                                   FirstPersonController::kWalkSpeed}));

// The run button alone has to move the player, with both stick axes left at zero. The tolerance on
// z leaves room for the first moments of the run, while the one on x allows almost no sideways
// drift.
TEST_F(PlayerMovement, RunningWithNoStickDrivesStraightAheadAtNine) {
    load();
    const Vec3 start = position();
    player().RunButtonDown();
    h.seconds(1.0);
    const Vec3 moved = position() - start;
    EXPECT_NEAR(-moved.z, FirstPersonController::kRunSpeed, 0.4f) << "forward is -z";
    EXPECT_NEAR(moved.x, 0.0f, 0.05f);
}

TEST_F(PlayerMovement, ADiagonalStickMovesNoFasterThanAStraightOne) {
    load();
    // Sets both axes on each call, so the second measurement is not affected by the first, and
    // measures from wherever the player stands by then. The parameter is called h2 because h is
    // the harness.
    auto distanceIn1s = [&](float h2, float v) {
        h.input().setAxis("Horizontal", h2);
        h.input().setAxis("Vertical", v);
        const Vec3 start = position();
        h.seconds(1.0);
        const Vec3 moved = position() - start;
        return glm::length(Vec2(moved.x, moved.z));
    };
    const float straight = distanceIn1s(1.0f, 0.0f);
    // With both axes at 1 the raw input is about 1.41 long. Were it not limited, the diagonal
    // would cover some 41 percent more ground than the straight walk.
    const float diagonal = distanceIn1s(1.0f, 1.0f);
    EXPECT_NEAR(straight, FirstPersonController::kWalkSpeed, 0.3f);
    EXPECT_NEAR(diagonal, straight, 0.1f);
}

TEST_F(PlayerMovement, StaminaRecoversAndTheBarHidesWhenFull) {
    load();
    SceneObject& bar = h.object("Canvas/StaminaBar");
    EXPECT_FALSE(bar.activeSelf()) << "hidden at start";
    player().RunButtonDown();
    // Seven seconds is longer than the 6.25 s that full stamina lasts, so recovery starts from
    // about zero.
    h.seconds(7.0);
    EXPECT_TRUE(bar.activeSelf());
    player().RunButtonUp();
    h.seconds(5.0);
    EXPECT_NEAR(player().stamina, 45.0f, 1.0f) << "9 per second";
    // 11.5 s of recovery at 9 per second would give 103.5, so stamina has reached its top and been
    // held there. That is why the next check can be exact, and why the bar is hidden again.
    h.seconds(6.5);
    EXPECT_EQ(player().stamina, FirstPersonController::staminaMax);
    EXPECT_FALSE(bar.activeSelf());
}

// Sets the field directly to 125, as if a full bar had received another 25. The limit is applied
// in the frame update, so one frame has to pass before the value is read.
TEST_F(PlayerMovement, StaminaAboveTheTopIsBroughtBackNextFrame) {
    load();
    player().stamina = 125.0f;
    h.frames(1);
    EXPECT_EQ(player().stamina, 100.0f);
    EXPECT_FALSE(h.object("Canvas/StaminaBar").activeSelf());
}

TEST_F(PlayerMovement, StoredSensitivitySetsTheLookAndSwipesTurnByATwentieth) {
    h.engine().system<SettingsStore>().setFloat("Sensitivity", 4.9f);
    load();
    EXPECT_FLOAT_EQ(player().m_MouseLook.XSensitivity, 4.9f);
    // Up and down get a share of the stored sensitivity, while left and right use it in full.
    EXPECT_FLOAT_EQ(player().m_MouseLook.YSensitivity, 4.9f * FirstPersonController::kPitchShare);
    const Quat before = h.object("Player").transform().rotation();
    h.input().setTouchAxis("Horizontal1", 1.0f);
    h.frames(1);
    // The swipe is put back to zero after one frame, so that exactly one frame's turn is measured:
    // 4.9 / 20 = 0.245 degrees.
    h.input().setTouchAxis("Horizontal1", 0.0f);
    const Quat after = h.object("Player").transform().rotation();
    // The inverse of the old rotation times the new one is the turn itself. Its angle carries no
    // sign, so the direction is checked separately by turning the forward vector and looking at
    // its x.
    const float turned = glm::degrees(glm::angle(glm::inverse(before) * after));
    EXPECT_NEAR(turned, 4.9f / 20.0f, 1e-3f);
    EXPECT_GT((glm::inverse(before) * after * kForward).x, 0.0f) << "...and to the right (+x)";
}

TEST_F(PlayerMovement, InvertedLookTurnsTheViewDownForAnUpwardSwipe) {
    h.engine().system<SettingsStore>().setFloat("Sensitivity", 20.0f);
    // The scene is loaded afresh for each setting, so the option is read again at the start and
    // the view begins level. The high sensitivity and the large swipe tilt it well clear of the
    // horizon, and the sign of y is enough to tell up from down.
    for (const int invert : {0, 1}) {
        h.engine().system<SettingsStore>().setInt("InvertLook", invert);
        load();
        h.input().setTouchAxis("Vertical1", 10.0f);
        h.frames(1);
        h.input().setTouchAxis("Vertical1", 0.0f);
        const Vec3 view = h.object("Player/Head").transform().forward();
        EXPECT_EQ(view.y > 0.0f, invert == 0) << "invert " << invert;
    }
}

// The value must already be on the head's camera after loading, without the options being opened
// or applied.
TEST_F(PlayerMovement, TheStoredFieldOfViewIsTheCamerasFromTheStart) {
    h.engine().system<SettingsStore>().setFloat("FieldOfView", 85.0f);
    load();
    EXPECT_FLOAT_EQ(h.component<Camera>("Player/Head").fieldOfView, 85.0f);
}

// With nothing stored, the sensitivity reads as zero and no default takes its place. The swipe is
// then multiplied by zero, so the rotation must be exactly the same after three frames.
TEST_F(PlayerMovement, AMissingSensitivityStopsTheViewTurning) {
    load();
    EXPECT_EQ(h.component<Slider>("Canvas/Options/Sensitivity").value(), 0.0f);
    const Quat before = h.object("Player").transform().rotation();
    h.input().setTouchAxis("Horizontal1", 20.0f);
    h.frames(3);
    EXPECT_EQ(h.object("Player").transform().rotation(), before);
}

TEST_F(PlayerMovement, TheOptionsHalveTheListenerVolume) {
    h.engine().system<SettingsStore>().setFloat("Volume", 0.8f);
    load();
    auto& audio = h.engine().system<AudioSystem>();
    EXPECT_FLOAT_EQ(audio.listenerVolume(), 0.8f);
    // Applying the options sets the listener to half of the stored value, 0.8 / 2 = 0.4, and
    // leaves the store untouched, so the halving does not build up there.
    player().UpdateSensitOptions();
    EXPECT_FLOAT_EQ(audio.listenerVolume(), 0.4f);
    EXPECT_FLOAT_EQ(h.engine().system<SettingsStore>().getFloat("Volume"), 0.8f);
}

TEST_F(PlayerMovement, TheFootstepDrawNeverRepeatsTheLastClip) {
    load();
    h.input().setAxis("Vertical", 1.0f);
    std::vector<const AudioClip*> played;
    // Looks after each single frame, so no step is missed. Slot 0 holds the clip played last, and
    // a change in it is counted as a new step. A repeated clip would leave the slot unchanged and
    // shorten the list, which the minimum length would reveal.
    for (int i = 0; i < 180; ++i) {
        h.frames(1);
        const AudioClip* last = player().m_FootstepSounds[0].get();
        if (played.empty() || played.back() != last) {
            played.push_back(last);
        }
    }
    // Three seconds of walking (12 m, still on the floor) sound about seven steps, each one
    // differing from the one before.
    EXPECT_GE(played.size(), 6u);
    // At least three different clips rules out a draw that merely swaps back and forth between
    // two.
    std::set<const AudioClip*> distinct(played.begin(), played.end());
    EXPECT_GE(distinct.size(), 3u);
}

TEST_F(PlayerMovement, WalkingIntoALooseBodyPushesIt) {
    load(R"({ "name": "Crate", "position": [0, 0.4, -1.6],
              "components": [ { "type": "BoxCollider", "size": [0.8, 0.8, 0.8] }, { "type": "Rigidbody", "mass": 2 } ] })");
    // Half a second or so for the crate to come to rest, so that its starting position is not
    // mistaken for a push.
    h.frames(30);
    const Vec3 crate = h.object("Crate").transform().position();
    h.input().setAxis("Vertical", 1.0f);
    h.seconds(1.0);
    // A nudge at each first contact, as hard as the player ran in; a blocked move adds none.
    EXPECT_LT(h.object("Crate").transform().position().z, crate.z - 0.01f) << "shoved ahead";
}

// The raft is 0.2 thick, so its top is at 0.2 and the player is set down just above it at 0.25. It
// reaches from z = 1 to -7, which keeps the player on it for the whole walk. Standing contact must
// not push, unlike walking into a body from the side.
TEST_F(PlayerMovement, WalkingOnALooseBodyDoesNotShoveIt) {
    load(R"({ "name": "Raft", "position": [0, 0.1, -3],
              "components": [ { "type": "BoxCollider", "size": [8, 0.2, 8] }, { "type": "Rigidbody", "mass": 5 } ] })");
    h.object("Player").transform().setPosition({0.0f, 0.25f, 0.0f});
    // Lets the player land and the raft settle before its position is recorded.
    h.seconds(0.5);
    const Vec3 raft = h.object("Raft").transform().position();
    h.input().setAxis("Vertical", 1.0f);
    h.seconds(0.5);
    EXPECT_LT(h.object("Player").transform().position().z, -2.5f) << "walked across it";
    EXPECT_LT(glm::distance(h.object("Raft").transform().position(), raft), 0.01f);
}

TEST_F(PlayerMovement, ACaughtPlayerNoLongerMoves) {
    load();
    player().GameOver();
    h.input().setAxis("Vertical", 1.0f);
    const Vec3 start = position();
    // The stick is held for a full second, and both the speed and the distance along the floor
    // must stay at zero. Height is ignored.
    h.seconds(1.0);
    EXPECT_EQ(player().currentSpeed, 0.0f);
    EXPECT_NEAR(glm::length(Vec2(position().x - start.x, position().z - start.z)), 0.0f, 0.01f);
}

} // namespace
} // namespace ah::test
