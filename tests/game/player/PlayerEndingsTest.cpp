/*
 * Checks how a level ends for the player: won by collecting pages, or lost by being caught. The
 * fixture loads a generated room into a harness, teleports the player onto page triggers or calls
 * WinGame and GameOver directly, then steps simulated time and reads the canvas objects, the
 * player's flags and the stored progress. Both endings are delayed, so the tests look just before
 * and just after the window is due. The last test plays a level that has no canvas.
 */
#include "game/interface/UIController.h"
#include "game/player/FirstPersonController.h"
#include "platform/engine/Time.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"
#include "tests/support/GameHarness.h"
#include "tests/support/PlayerRoom.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

using game::FirstPersonController;

// Pages in a row to the north, one every four metres; the player walks through them.
std::string pagesAhead(int count) {
    // Entries are joined by commas with none before the first or after the last, so the result can
    // be passed on as the extra objects of a room. Page i sits at z = -4 * i, which puts the third
    // page at -12.
    std::string out;
    for (int i = 1; i <= count; ++i) {
        out +=
            (i > 1 ? ", " : "") + std::string(R"({ "name": "Page)") + std::to_string(i) +
            R"(", "tag": "Take", "position": [0, 1, )" + std::to_string(-4 * i) +
            R"(], "components": [ { "type": "BoxCollider", "size": [1, 2, 1], "isTrigger": true } ] })";
    }
    return out;
}

class PlayerEndings : public ::testing::Test {
protected:
    // The scene name doubles as the level number, which the first test checks by loading "2" and
    // reading levelNumber. Settings that must be present when the player starts have to be stored
    // before this call.
    void load(const std::string& scene, const std::string& extra) {
        h.loadScene(scene, playerRoom(extra));
        h.frames(2);
    }
    FirstPersonController& player() { return h.component<FirstPersonController>("Player"); }
    std::string pagesText() { return h.component<Text>("Canvas/Pages").text(); }
    // Places the player on page i without walking, using the same -4 * i spacing as pagesAhead.
    // The two frames afterwards give the trigger time to report the contact before a test reads
    // the result.
    void walkToPage(int i) {
        h.object("Player").transform().setPosition({0.0f, 0.02f, -4.0f * static_cast<float>(i)});
        h.frames(2);
    }
    GameHarness h;
};

// Page i is reached with i - 1 already taken, so the counter reads 1/3, 2/3, 3/3, and the win and
// the stored level 2 come with the third page, not with the window.
TEST_F(PlayerEndings, PagesCountUpToTheWinAndTheWindowFollowsFiveSecondsLater) {
    load("2", pagesAhead(3));
    EXPECT_EQ(player().levelNumber, 2);
    walkToPage(1);
    EXPECT_EQ(pagesText(), "1/3");
    EXPECT_TRUE(h.object("Canvas/Notice").activeSelf());
    walkToPage(2);
    EXPECT_EQ(pagesText(), "2/3");
    EXPECT_FALSE(player().isGameWon);
    walkToPage(3);
    EXPECT_EQ(pagesText(), "3/3");
    EXPECT_TRUE(player().isGameWon);
    EXPECT_EQ(h.engine().system<SettingsStore>().getInt("CompletedLevels"), 2);
    // 4.8 s and then 0.3 s more bracket the five-second delay: the window must still be closed at
    // the first look and open by 5.1 s.
    h.seconds(4.8);
    EXPECT_FALSE(h.object("Canvas/LevelComplete").activeSelf());
    h.seconds(0.3);
    EXPECT_TRUE(h.object("Canvas/LevelComplete").activeSelf());
}

// The counter is not capped at the required number, so the fourth page gives 4/3. Progress still
// reads 3, the level that was won, because it follows the level and not the pages.
TEST_F(PlayerEndings, APageBeyondTheRequiredNumberWinsAgainWithoutChangingProgress) {
    load("3", pagesAhead(4));
    for (int i = 1; i <= 4; ++i) {
        walkToPage(i);
    }
    EXPECT_EQ(pagesText(), "4/3");
    EXPECT_EQ(h.engine().system<SettingsStore>().getInt("CompletedLevels"), 3);
}

// One row of the progress table: the stored value beforehand, the scene to load, and the stored
// value expected after the win.
struct ProgressCase {
    int storedBefore;
    const char* level;
    int storedAfter;
};

class CompletedLevels : public PlayerEndings, public ::testing::WithParamInterface<ProgressCase> {};

// Calls WinGame directly, so no pages are needed and the outcome depends on the stored value and
// the level alone.
TEST_P(CompletedLevels, OnlyEverGrow) {
    h.engine().system<SettingsStore>().setInt("CompletedLevels", GetParam().storedBefore);
    load(GetParam().level, "");
    player().WinGame();
    EXPECT_EQ(h.engine().system<SettingsStore>().getInt("CompletedLevels"), GetParam().storedAfter);
}

// The expected value is the larger of the two: 5 against level 2 stays 5, 2 against level 3
// becomes 3, and an equal pair stays as it is.
INSTANTIATE_TEST_SUITE_P(Table, CompletedLevels,
                         ::testing::Values(ProgressCase{0, "1", 1}, ProgressCase{5, "2", 5},
                                           ProgressCase{2, "3", 3}, ProgressCase{3, "3", 3}));

// The cup floats at eye height with gravity off, so it stays in the view ray until PickUpItem is
// called. Carrying makes it a child of the head, which is why it is later looked up as
// Player/Head/Cup.
TEST_F(PlayerEndings, BeingCaughtHidesTheControlsAndTheCarriedItemThenShowsGameOver) {
    load("1", R"({ "name": "Cup", "tag": "Pick", "position": [0, 1.65, -1.2],
        "components": [ { "type": "BoxCollider", "size": [0.3, 0.3, 0.3] }, { "type": "Rigidbody", "useGravity": false } ] })");
    h.frames(2);
    player().PickUpItem();
    ASSERT_TRUE(player().isCarrying);
    player().GameOver();
    EXPECT_TRUE(player().isGameOver);
    for (const char* o : {"Hud1", "Hud2", "Hud3", "Hud4", "Hud5", "Hud6", "Hud7", "Hide"}) {
        EXPECT_FALSE(h.object(std::string("Canvas/") + o).activeSelf()) << o;
    }
    EXPECT_FALSE(h.object("Player/Head/Cup").activeSelf());
    EXPECT_EQ(h.engine().time().timeScale(), 1.0f) << "the game goes on";
    // The window is due somewhere between 3.4 s and 3.6 s after the catch, sooner than the five
    // seconds after a win.
    h.seconds(3.4);
    EXPECT_FALSE(h.object("Canvas/GameOver").activeSelf());
    h.seconds(0.2);
    EXPECT_TRUE(h.object("Canvas/GameOver").activeSelf());
}

// The controls that the catch takes away, and the ones that might be up at the time.
const char* const kControls[] = {"Hud1", "Hud2",       "Hud3", "Hud4", "Hud5", "Hud6", "Hud7",
                                 "Hide", "StaminaBar", "Door", "Lock", "Take", "Eat",  "KeyIcon"};

TEST_F(PlayerEndings, CaughtThePlayerNeitherLooksNorMovesAndNoControlStaysUnderTheWindow) {
    load("1", "");
    // Switches on every control in the list first, so that finding them hidden at the end shows
    // they were taken away, not that they had never been up.
    for (const char* o : kControls) {
        h.object(std::string("Canvas/") + o).setActive(true);
    }
    player().stamina = 10.0f; // the stamina bar would show
    player().GameOver();
    // The facing is recorded after GameOver and before any input, so a turn from the swipe during
    // the next four seconds would show up as a difference.
    const Quat facing = h.object("Player").transform().rotation();
    h.input().setTouchAxis("Horizontal1", 20.0f);
    h.input().setAxis("Vertical", 1.0f);
    h.seconds(4.0);
    ASSERT_TRUE(h.object("Canvas/GameOver").activeSelf());
    EXPECT_EQ(h.object("Player").transform().rotation(), facing) << "the look stopped too";
    for (const char* o : kControls) {
        EXPECT_FALSE(h.object(std::string("Canvas/") + o).activeSelf()) << o;
    }
}

TEST_F(PlayerEndings, WonThePlayerKeepsTheControlsUntilTheWindowThenNotUnderIt) {
    load("2", pagesAhead(3));
    for (int i = 1; i <= 3; ++i) {
        walkToPage(i);
    }
    ASSERT_TRUE(player().isGameWon);
    h.input().setAxis("Vertical", 1.0f);
    const Vec3 won = h.object("Player").transform().position();
    // One second of walking, then 4.5 s standing still, adds up to 5.5 s and passes the
    // five-second delay, so the window is open when the second half begins.
    h.seconds(1.0);
    EXPECT_LT(h.object("Player").transform().position().z, won.z - 3.0f) << "still walking";
    h.input().setAxis("Vertical", 0.0f);
    h.seconds(4.5);
    ASSERT_TRUE(h.object("Canvas/LevelComplete").activeSelf());
    const Vec3 atWindow = h.object("Player").transform().position();
    const Quat facing = h.object("Player").transform().rotation();
    h.input().setAxis("Vertical", 1.0f);
    h.input().setTouchAxis("Horizontal1", 20.0f);
    h.seconds(1.0);
    // Compares x and z and leaves height out, so a small vertical settling does not count as
    // movement.
    const Vec3 moved = h.object("Player").transform().position() - atWindow;
    EXPECT_NEAR(glm::length(Vec2(moved.x, moved.z)), 0.0f, 0.01f);
    EXPECT_EQ(h.object("Player").transform().rotation(), facing);
    for (const char* o : {"Hud1", "Hud5", "Hud6", "Hud7", "StaminaBar"}) {
        EXPECT_FALSE(h.object(std::string("Canvas/") + o).activeSelf()) << o;
    }
}

// Passing false to playerRoom leaves the canvas out. Taking the page at z = -4, eating and being
// caught must then work without the objects they would otherwise update, and the four seconds run
// past the time at which the game-over window would open.
TEST(PlayerWithoutInterface, PlaysOnWhenTheLevelHasNoCanvas) {
    GameHarness h;
    h.loadScene("1", playerRoom(pagesAhead(1), false));
    h.input().setAxis("Vertical", 1.0f);
    h.seconds(1.5);
    auto& player = h.component<FirstPersonController>("Player");
    EXPECT_LT(h.object("Player").transform().position().z, -5.0f) << "walked past the page";
    EXPECT_EQ(h.scenes().findByName("Page1"), nullptr) << "the page was still taken";
    player.EatFood();
    player.GameOver();
    h.seconds(4.0);
    EXPECT_TRUE(player.isGameOver);
}

} // namespace
} // namespace ah::test
