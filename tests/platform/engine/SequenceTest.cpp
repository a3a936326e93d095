/*
 * Checks timed sequences, which are coroutines that a component starts and the scheduler resumes.
 * Stepper's methods note their progress in steps, so a test can tell from that list how far a
 * sequence got. The fixture registers the type, loads one object with it and runs a frame before
 * each test. The tests then start a sequence, advance time or frames, and compare the list or the
 * number of sequences left.
 */
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace ah::test {
namespace {

// Steps through a short script and notes where it is.
class Stepper : public Component {
public:
    std::vector<std::string> steps;
    bool flag = false;

    Sequence waitThenMark(double seconds) {
        steps.push_back("begin");
        co_await waitSeconds(seconds);
        // to_string writes six decimals, so a wait of 0.5 is noted as "after 0.500000".
        steps.push_back("after " + std::to_string(seconds));
    }
    Sequence frameByFrame() {
        for (int i = 0; i < 3; ++i) {
            // The frame number is noted before the wait, so the first entry carries the frame in
            // which the sequence was started.
            steps.push_back("frame " + std::to_string(time().frameCount()));
            co_await nextFrame();
        }
    }
    Sequence untilFlag() {
        // The lambda holds a pointer to this component, so the condition must not be tested after
        // the component is gone.
        co_await waitUntil([this] { return flag; });
        steps.push_back("flag seen");
    }
    Sequence atEndOfFrame() {
        co_await endOfFrame();
        steps.push_back("end of frame");
    }
    Sequence failing() {
        co_await nextFrame();
        // Thrown after a wait, so the error rises while the scheduler is resuming the sequence and
        // not inside startSequence.
        throw std::runtime_error("broken step");
    }
};

class Sequences : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before loadScene, which looks the type up by name.
        h.engine().registry().add<Stepper>("Stepper");
        h.loadScene(
            "s", R"({ "objects": [ { "name": "A", "components": [ { "type": "Stepper" } ] } ] })");
        stepper = h.object("A").getComponent<Stepper>();
        h.frames(1);
    }
    EngineHarness h;
    Stepper* stepper = nullptr;
};

TEST_F(Sequences, FirstStepRunsInsideTheStartCall) {
    stepper->startSequence(stepper->waitThenMark(1.0));
    // The body runs up to its first wait before startSequence returns, with no frame in between.
    EXPECT_EQ(stepper->steps, (std::vector<std::string>{"begin"}));
}

TEST_F(Sequences, WaitForSecondsResumesOnceGameTimeHasPassed) {
    stepper->startSequence(stepper->waitThenMark(0.5));
    h.seconds(0.45);
    // Just the "begin" entry so far: 0.45 seconds is short of 0.5, and the next 0.1 goes past it.
    EXPECT_EQ(stepper->steps.size(), 1u);
    h.seconds(0.1);
    EXPECT_EQ(stepper->steps.back(), "after 0.500000");
}

TEST_F(Sequences, TimeScaleZeroFreezesWaitsAndResumingContinuesThem) {
    stepper->startSequence(stepper->waitThenMark(0.5));
    h.seconds(0.3);
    h.engine().time().setTimeScale(0.0f);
    // About 0.2 seconds of the wait are left here. Five seconds at scale zero use up none of it,
    // and the 0.25 at normal scale then finishes it.
    h.seconds(5.0);
    EXPECT_EQ(stepper->steps.size(), 1u);
    h.engine().time().setTimeScale(1.0f);
    h.seconds(0.25);
    EXPECT_EQ(stepper->steps.size(), 2u);
}

TEST_F(Sequences, NextFrameResumesOncePerFrame) {
    const auto first = h.engine().time().frameCount();
    stepper->startSequence(stepper->frameByFrame());
    // The first entry was made by the start call. Two of the three frames add the other entries,
    // and the last one lets the loop run out.
    h.frames(3);
    EXPECT_EQ(stepper->steps, (std::vector<std::string>{"frame " + std::to_string(first),
                                                        "frame " + std::to_string(first + 1),
                                                        "frame " + std::to_string(first + 2)}));
}

TEST_F(Sequences, UntilWaitsForItsCondition) {
    stepper->startSequence(stepper->untilFlag());
    h.frames(5);
    EXPECT_TRUE(stepper->steps.empty());
    stepper->flag = true;
    // The condition is looked at again in the next frame, so setting the flag has no effect until
    // then.
    h.frames(1);
    EXPECT_EQ(stepper->steps, (std::vector<std::string>{"flag seen"}));
}

TEST_F(Sequences, EndOfFrameResumesInTheSameFrame) {
    stepper->startSequence(stepper->atEndOfFrame());
    EXPECT_TRUE(stepper->steps.empty());
    h.frames(1);
    EXPECT_EQ(stepper->steps, (std::vector<std::string>{"end of frame"}));
}

TEST_F(Sequences, EndWithTheirOwnerDestroyedOrHidden) {
    stepper->startSequence(stepper->waitThenMark(0.1));
    h.object("A").setActive(false);
    // Showing the object again does not bring the sequence back; it ended when the object was
    // hidden.
    h.object("A").setActive(true);
    h.seconds(0.5);
    EXPECT_EQ(stepper->steps.size(), 1u) << "hiding the object ended the sequence";
    stepper->startSequence(stepper->waitThenMark(0.1));
    // Destroyed while the second wait is still pending, so the count can only fall to zero if the
    // owner's end takes the sequence along.
    h.scenes().destroy(h.object("A"));
    h.frames(1);
    EXPECT_EQ(h.engine().scheduler().sequenceCount(), 0u);
}

TEST_F(Sequences, StopByHandEndsOnlyThatSequence) {
    const SequenceId a = stepper->startSequence(stepper->waitThenMark(0.1));
    stepper->startSequence(stepper->waitThenMark(0.2));
    stepper->stopSequence(a);
    h.seconds(0.5);
    // Both sequences noted "begin" when started. Only the one with the 0.2 second wait was left to
    // go on, although both belong to the same component.
    EXPECT_EQ(stepper->steps, (std::vector<std::string>{"begin", "begin", "after 0.200000"}));
}

TEST_F(Sequences, AnErrorEndsTheSequenceAndIsLogged) {
    stepper->startSequence(stepper->failing());
    // The exception must not come out of this call; the scheduler ends the sequence and logs the
    // message.
    h.frames(2);
    EXPECT_TRUE(h.engine().log().contains("Timed sequence ended by an error: broken step"));
    EXPECT_EQ(h.engine().scheduler().sequenceCount(), 0u);
}

} // namespace
} // namespace ah::test
