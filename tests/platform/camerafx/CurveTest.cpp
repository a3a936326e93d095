/*
 * Checks how a curve runs between and beyond its keys, and how curves and bob settings are read
 * from scene text. The first tests build curves in code and compare values at chosen times. The
 * scene tests put a small component into a one-object scene, then look either at its fields after
 * loading or at the error that loading returns. They register that component on their own harness
 * first, because the scene refers to it by name.
 */
#include "platform/camerafx/Curve.h"

#include "platform/camerafx/HeadBob.h"
#include "platform/camerafx/JumpBob.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

TEST(Curve, PassesThroughItsKeysAndHoldsItsEndsOutside) {
    const Curve c({{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 3.0f, 0.0f, 0.0f}, {2.0f, -1.0f, 0.0f, 0.0f}});
    struct Case {
        float time;
        float value;
    };
    // With flat slopes, the middle of a segment lies halfway between its keys: 0.5 gives (1 + 3) /
    // 2 = 2 and 1.5 gives (3 - 1) / 2 = 1. The times -5 and 9 lie outside the keys and take the
    // value of the nearer end.
    for (Case k : {Case{0.0f, 1.0f}, Case{1.0f, 3.0f}, Case{2.0f, -1.0f}, Case{-5.0f, 1.0f},
                   Case{9.0f, -1.0f}, Case{0.5f, 2.0f}, Case{1.5f, 1.0f}}) {
        EXPECT_NEAR(c.evaluate(k.time), k.value, 1e-5f) << "at " << k.time;
    }
}

TEST(Curve, FollowsItsSlopes) {
    // Slope 1 at both ends of a rise of 1 over 1: a straight line.
    const Curve line({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
    EXPECT_NEAR(line.evaluate(0.25f), 0.25f, 1e-5f);
    // Flat ends make the same rise ease in and out: slower than the line near the start.
    const Curve eased({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    // The usual cubic ease, 3t^2 - 2t^3, is about 0.156 at 0.25, so a limit of 0.2 lies between it
    // and the line's 0.25.
    EXPECT_LT(eased.evaluate(0.25f), 0.2f);
    EXPECT_NEAR(eased.evaluate(0.5f), 0.5f, 1e-5f);
}

TEST(Curve, ASmoothSwayIsSymmetric) {
    // The curve a HeadBob has before anything is set, so changing that default can break this
    // test.
    const Curve sway = HeadBob{}.bobCurve;
    EXPECT_NEAR(sway.evaluate(0.5f), 1.0f, 1e-5f);
    EXPECT_NEAR(sway.evaluate(1.5f), -1.0f, 1e-5f);
    for (float t : {0.1f, 0.3f, 0.7f, 0.9f}) {
        // The second half must mirror the first: the value at 0.1 is the negative of the one at
        // 1.1.
        EXPECT_NEAR(sway.evaluate(t), -sway.evaluate(t + 1.0f), 1e-5f) << t;
    }
    EXPECT_FLOAT_EQ(sway.length(), 2.0f);
}

// A component that carries the designer-shaped values, as the player controller does.
class Shaped : public Component {
public:
    Curve curve;
    HeadBob headBob;
    JumpBob jumpBob;
    // The names given here are the keys used in the scene text, and they also appear in error
    // paths such as Shaped.headBob.bobCurve.
    static void describe(TypeBuilder<Shaped>& t) {
        t.field("curve", &Shaped::curve)
            .field("headBob", &Shaped::headBob)
            .field("jumpBob", &Shaped::jumpBob);
    }
};

// The fields are spliced in right after the type's value, so a text that isn't empty must begin
// with a comma.
std::string sceneWith(const std::string& fields) {
    return R"({ "objects": [ { "name": "Player", "components": [ { "type": "Shaped")" + fields +
           R"( } ] } ] })";
}

TEST(Curve, DesignersSetCurvesRangesAndDipsInScenes) {
    EngineHarness h;
    h.engine().registry().add<Shaped>("Shaped");
    h.loadScene("s", sceneWith(R"(, "curve": [[0, 0], [1, 2, 0.5, 0.25], [3, 0]],
        "headBob": { "bobCurve": [[0, 0], [1, 1]], "horizontalRange": 0.2, "verticalRange": 0.3,
                     "verticalToHorizontalRatio": 1.5, "settleRate": 4 },
        "jumpBob": { "bobAmount": 0.25, "bobDuration": 0.4 })"));
    const Shaped& s = *h.object("Player").getComponent<Shaped>();
    ASSERT_EQ(s.curve.keys().size(), 3u);
    EXPECT_FLOAT_EQ(s.curve.keys()[1].inSlope, 0.5f);
    EXPECT_FLOAT_EQ(s.curve.keys()[1].outSlope, 0.25f);
    // Keys without slopes at either end have one neighbour and take the slope of the line to it:
    // (2 - 0) / (1 - 0) = 2 here, and (0 - 2) / (3 - 1) = -1 for the last key.
    EXPECT_FLOAT_EQ(s.curve.keys()[0].outSlope, 2.0f)
        << "a point's slope comes from its neighbours";
    EXPECT_FLOAT_EQ(s.curve.keys()[2].inSlope, -1.0f);
    EXPECT_FLOAT_EQ(s.headBob.horizontalRange, 0.2f);
    EXPECT_FLOAT_EQ(s.headBob.verticalRange, 0.3f);
    EXPECT_FLOAT_EQ(s.headBob.verticalToHorizontalRatio, 1.5f);
    EXPECT_FLOAT_EQ(s.headBob.settleRate, 4.0f);
    // The default curve is 2 long, so an end at 1 shows that the scene's keys replaced it.
    EXPECT_FLOAT_EQ(s.headBob.bobCurve.endTime(), 1.0f);
    EXPECT_FLOAT_EQ(s.jumpBob.bobAmount, 0.25f);
    EXPECT_FLOAT_EQ(s.jumpBob.bobDuration, 0.4f);
}

struct BadCurve {
    const char* fields;
    const char* expected;
    friend void PrintTo(const BadCurve& b, std::ostream* os) { *os << b.fields; }
};

class BadCurves : public ::testing::TestWithParam<BadCurve> {};

TEST_P(BadCurves, AreRefusedNamingTheField) {
    EngineHarness h;
    h.engine().registry().add<Shaped>("Shaped");
    // Loaded step by step because the test needs the error text that loadNow returns.
    h.scenes().addSceneText("bad", sceneWith(GetParam().fields));
    const std::string error = h.scenes().loadNow("bad");
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
}

// Times must strictly rise, so a repeated 1 is refused just like a 1 after a 2. Keys with two or
// four numbers load in the test above, but three are refused. Errors inside a nested value name
// the whole path to it.
INSTANTIATE_TEST_SUITE_P(
    Table, BadCurves,
    ::testing::Values(
        BadCurve{R"(, "curve": 3)", "Shaped.curve: expected array of keys"},
        BadCurve{R"(, "curve": [])", "Shaped.curve: expected array of keys"},
        BadCurve{R"(, "curve": [[0, 1, 2]])", "Shaped.curve: key 0: expected [time, value]"},
        BadCurve{R"(, "curve": [[0, "up"]])", "Shaped.curve: key 0: expected numbers"},
        BadCurve{R"(, "curve": [[1, 0], [1, 2]])",
                 "Shaped.curve: key 1 does not come after the key before it"},
        BadCurve{R"(, "headBob": { "bobCurve": [[2, 0], [1, 1]] })",
                 "Shaped.headBob.bobCurve: key 1 does not come after"},
        BadCurve{R"(, "jumpBob": { "bobDepth": 1 })", "unknown field 'bobDepth'"}));

} // namespace
} // namespace ah::test
