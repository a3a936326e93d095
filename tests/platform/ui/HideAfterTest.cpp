/*
 * Checks that a notice hides itself after its set seconds, counted afresh at each showing and in
 * unscaled time.
 */
#include "platform/ui/HideAfter.h"

#include "platform/engine/Time.h"
#include "tests/platform/ui/UiHarness.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

class HideAfterNotice : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override {
        ui.load(canvasScene(widget("Notice", {10, 10, 200, 40},
                                   R"({ "type": "Text", "text": "Page found" },
                                      { "type": "HideAfter", "seconds": 2 })")));
        notice = &ui.object("Canvas/Notice");
        ui.engine().engine().time().setTimeScale(GetParam());
    }
    UiHarness ui;
    SceneObject* notice = nullptr;
};

TEST_P(HideAfterNotice, StaysForItsSecondsThenHides) {
    // 1.9 s falls just short of the 2 s count and 0.2 s more passes it, which leaves room for the
    // length of a frame.
    ui.engine().seconds(1.9);
    EXPECT_TRUE(notice->activeSelf());
    ui.engine().seconds(0.2);
    EXPECT_FALSE(notice->activeSelf());
}

TEST_P(HideAfterNotice, CountsAfreshEachTimeItIsShownAgain) {
    ui.engine().seconds(2.1);
    ASSERT_FALSE(notice->activeSelf());
    ui.engine().seconds(5.0);
    notice->setActive(true);
    ui.engine().seconds(1.9);
    EXPECT_TRUE(notice->activeSelf()) << "the time it spent hidden does not count";
    ui.engine().seconds(0.2);
    EXPECT_FALSE(notice->activeSelf());
}

TEST_P(HideAfterNotice, RestartsWhenHiddenAndShownBeforeItsTimeRanOut) {
    ui.engine().seconds(1.5);
    // No frame runs between the two calls, so the restart must come from the switch itself;
    // counting on from 1.5 s would hide the notice 0.5 s later.
    notice->setActive(false);
    notice->setActive(true);
    ui.engine().seconds(1.9);
    EXPECT_TRUE(notice->activeSelf());
    ui.engine().seconds(0.2);
    EXPECT_FALSE(notice->activeSelf());
}

// Paused (time scale 0) the notice goes all the same: it counts unscaled time.
INSTANTIATE_TEST_SUITE_P(AtEveryTimeScale, HideAfterNotice, ::testing::Values(1.0f, 0.0f, 3.0f));

TEST(HideAfter, HidesAtTheFirstFrameWithANegativeCount) {
    UiHarness ui;
    ui.load(canvasScene(
        widget("Notice", {10, 10, 200, 40}, R"({ "type": "HideAfter", "seconds": -1 })")));
    // A negative count is already over when the first frame looks at it, so no waiting happens.
    ui.frame();
    EXPECT_FALSE(ui.object("Canvas/Notice").activeSelf());
}

} // namespace
} // namespace ah::test
