/*
 * Checks that the counter writes its rate as text once half a second of unscaled frame time has
 * been counted.
 */
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiHarness.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

TEST(FrameRateCounter, CountsTheFramesOfEachHalfSecondAlsoWhilePaused) {
    UiHarness ui;
    ui.load(
        canvasScene(widget("Fps", {0, 0, 100, 20},
                           R"({ "type": "Text", "text": "" }, { "type": "FrameRateCounter" })")));
    Text& label = *ui.object("Canvas/Fps").getComponent<Text>();
    ui.engine().frames(10, 1.0f / 60.0f);
    EXPECT_EQ(label.text(), "") << "not yet half a second";
    // Now 50 frames have run, 50 / 60 = 0.83 s, so one half second of 30 frames is complete.
    ui.engine().frames(40, 1.0f / 60.0f);
    EXPECT_EQ(label.text(), "60 fps");
    ui.engine().engine().time().setTimeScale(0.0f);
    ui.engine().frames(20, 1.0f / 30.0f);
    EXPECT_EQ(label.text(), "30 fps");
}

} // namespace
} // namespace ah::test
