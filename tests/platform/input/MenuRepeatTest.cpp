#include "platform/input/MenuRepeat.h"

#include "platform/input/InputNames.h"

#include <gtest/gtest.h>

namespace ah {
namespace {

using namespace ah::input;

// Frames of 1/16 s with the down arrow held from the first one: which frames step.
TEST(MenuRepeat, StepsAtOnceThenAfterAPauseThenSteadily) {
    MenuRepeat repeat;
    std::vector<int> steps;
    for (int frame = 0; frame < 16; ++frame) {
        InputSource mapped;
        mapped.setButton(kNavigateDown, {true, frame == 0, false});
        repeat.apply(mapped, 0.0625f);
        const SourceButton b = mapped.buttons().at(std::string(kNavigateDown));
        EXPECT_FALSE(b.held) << "a step is a tap, so the next one is seen again";
        if (b.wentDown) {
            EXPECT_TRUE(b.wentUp);
            steps.push_back(frame);
        }
    }
    // Past 0.4 s of holding (frame 7), then about every 0.12 s: every second frame.
    EXPECT_EQ(steps, (std::vector<int>{0, 7, 9, 11, 13, 15}));
}

TEST(MenuRepeat, LettingGoStopsAndAPressAndReleaseInOneFrameStillSteps) {
    MenuRepeat repeat;
    InputSource mapped;
    mapped.setButton(kNavigateLeft, {true, true, false});
    repeat.apply(mapped, 0.05f);
    mapped.setButton(kNavigateLeft, {false, false, true});
    repeat.apply(mapped, 0.5f);
    EXPECT_FALSE(mapped.buttons().at(std::string(kNavigateLeft)).wentDown);
    mapped.setButton(kNavigateLeft, {false, true, true});
    repeat.apply(mapped, 0.05f);
    EXPECT_TRUE(mapped.buttons().at(std::string(kNavigateLeft)).wentDown);
    InputSource idle;
    repeat.apply(idle, 0.05f);
    EXPECT_TRUE(idle.buttons().empty()) << "nothing held, nothing steps";
}

} // namespace
} // namespace ah
