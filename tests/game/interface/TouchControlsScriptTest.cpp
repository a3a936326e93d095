/*
 * Checks when the on-screen touch controls are concealed and when they answer. They start out of
 * sight, a first touch brings them up without moving the player, and keyboard play conceals them
 * again once the last touch is long past. The tests touch the move stick through the scripted
 * pointer and read the result from the input axis.
 */
#include "game/interface/TouchControlsScript.h"

#include "platform/input/InputNames.h"
#include "platform/ui/Concealable.h"
#include "platform/ui/Graphic.h"
#include "tests/game/interface/LevelInterface.h"

namespace game::test {
namespace {

class TouchControls : public LevelInterface {
protected:
    bool concealed() {
        return object("HUD/TouchControls").getComponent<ah::Concealable>()->concealed();
    }
    // Whether a finger on the move stick moves the player's axis.
    bool stickAnswers() {
        game.engine().system<ah::UiSystem>().layout();
        const ah::Rect r =
            object("HUD/TouchControls/MoveJoystick").getComponent<ah::UiRect>()->screenRect();
        // The finger lands in the middle of the stick, is dragged 80 to the right a frame later
        // and is lifted at the end. Each step gets its own frame, and the lift keeps one call from
        // leaving a finger down for the next.
        const ah::Vec2 at{r.x + r.width / 2, r.y + r.height / 2};
        script().setPointer(kFinger, at, true);
        game.frames(1);
        script().setPointer(kFinger, at + ah::Vec2{80, 0}, true);
        game.frames(1);
        const bool moved = input().axis(ah::input::kHorizontal) > 0.3f;
        script().liftPointer(kFinger);
        game.frames(1);
        return moved;
    }
};

TEST_F(TouchControls, WaitOutOfSightOnADesktopUntilTheFirstTouch) {
    EXPECT_TRUE(concealed());
    game.engine().system<ah::UiSystem>().layout();
    for (const ah::UiDrawItem& item : game.engine().system<ah::UiSystem>().drawItems()) {
        EXPECT_EQ(item.graphic->object().path().find("TouchControls"), std::string::npos)
            << item.graphic->object().path() << " is drawn";
    }
    EXPECT_FALSE(stickAnswers()) << "the first touch only brings them up";
    EXPECT_FALSE(concealed());
    EXPECT_TRUE(stickAnswers());
}

TEST_F(TouchControls, GoAgainAfterAWhileOfKeyboardPlayButNotWhileFingersPlay) {
    // Called for its touch alone: it brings the controls up and starts the time since the last
    // touch.
    stickAnswers();
    ASSERT_FALSE(concealed());
    // One second more than the hiding time, so the time alone cannot be enough: the controls go
    // when a key is used after it.
    game.seconds(TouchControlsScript::kHideAfter + 1.0);
    EXPECT_FALSE(concealed()) << "nothing else was used: a phone player resting";
    script().tapKey("w");
    game.frames(1);
    EXPECT_TRUE(concealed()) << "the keyboard took over long after the last touch";
}

TEST_F(TouchControls, TheRunKeyRunsWhileTheyAreOutOfSight) {
    ASSERT_TRUE(concealed());
    script().press(ah::input::kRun);
    game.frames(1);
    EXPECT_TRUE(player().runHeld);
    script().release(ah::input::kRun);
    game.frames(1);
    EXPECT_FALSE(player().runHeld);
}

} // namespace
} // namespace game::test
