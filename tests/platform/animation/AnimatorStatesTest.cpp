/*
 * Drives the door and enemy controllers through parameter changes and checks which state they end
 * in. Each table row is a list of steps; the test loads the matching object, applies every step
 * through setBool or setFloat, lets game time pass after each and compares the final state. Two
 * further tests cover the parameters themselves: reading them back, and the report for a name or
 * type the controller does not have.
 */
#include "tests/platform/animation/AnimationFixture.h"

#include <gtest/gtest.h>
#include <variant>
#include <vector>

namespace ah::test {
namespace {

// One parameter change, then some game time.
struct Step {
    std::string parameter;
    // The type held here decides which setter is called. Numbers in the table need their f suffix,
    // since a double fits neither alternative and does not compile.
    std::variant<float, bool> value;
    // Long enough for a change of state to be noticed, but far shorter than the door's swing of
    // 1.2 s.
    double secondsAfter = 0.1;
};

struct StateCase {
    const char* what;
    const char* controller; // "door" or "enemy"
    // May be empty; the case then checks the state the controller starts in.
    std::vector<Step> steps;
    const char* expectedState;
    friend void PrintTo(const StateCase& c, std::ostream* os) { *os << c.what; }
};

class ParameterChanges : public ::testing::TestWithParam<StateCase> {};

TEST_P(ParameterChanges, ReachTheExpectedState) {
    AnimationHarness h;
    // Any name other than "door" builds the enemy.
    const std::string object = std::string(GetParam().controller) == "door"
                                   ? doorObject("Subject", R"("position": [0, 0, 0])")
                                   : enemySkeleton("Subject");
    h.loadScene("states", R"({ "objects": [ )" + object + " ] }");
    // Lets the controller settle in its first state before any parameter changes.
    h.frames(1);
    Animator& a = h.animator("Subject");
    for (const Step& step : GetParam().steps) {
        if (std::holds_alternative<bool>(step.value)) {
            a.setBool(step.parameter, std::get<bool>(step.value));
        } else {
            a.setFloat(step.parameter, std::get<float>(step.value));
        }
        h.seconds(step.secondsAfter);
    }
    EXPECT_EQ(a.currentState(), GetParam().expectedState);
    // A misspelt parameter is logged as "has no bool parameter" or "has no float parameter" and
    // otherwise ignored, so without this check a row expecting Idle or Closed could pass by doing
    // nothing.
    EXPECT_EQ(h.logMentions("has no"), 0) << "every parameter of the table exists";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParameterChanges,
    ::testing::Values(
        StateCase{"an enemy starts standing", "enemy", {}, "Idle"},
        StateCase{"patrol pace walks", "enemy", {{"WalkSpeed", 3.0f}}, "Walk"},
        StateCase{"chase pace walks", "enemy", {{"WalkSpeed", 6.5f}}, "Walk"},
        StateCase{"a crawl below the threshold stands", "enemy", {{"WalkSpeed", 0.05f}}, "Idle"},
        StateCase{"stopping at a patrol point stands",
                  "enemy",
                  {{"WalkSpeed", 3.0f}, {"WalkSpeed", 0.0f}},
                  "Idle"},
        StateCase{
            "a hit while walking reels", "enemy", {{"WalkSpeed", 3.0f}, {"Dizzy", true}}, "Dizzy"},
        StateCase{"a hit while standing reels", "enemy", {{"Dizzy", true}}, "Dizzy"},
        StateCase{"a reeling enemy does not walk off",
                  "enemy",
                  {{"Dizzy", true}, {"WalkSpeed", 6.5f, 1.0}},
                  "Dizzy"},
        StateCase{"recovery stands first",
                  "enemy",
                  {{"WalkSpeed", 0.0f}, {"Dizzy", true}, {"Dizzy", false, 0.05}},
                  "Idle"},
        StateCase{"recovery with a pace walks on",
                  "enemy",
                  {{"WalkSpeed", 3.0f}, {"Dizzy", true}, {"Dizzy", false, 0.5}},
                  "Walk"},
        StateCase{"a door starts shut", "door", {}, "Closed"},
        StateCase{"OpenDoor swings it open", "door", {{"OpenDoor", true}}, "Open"},
        StateCase{"it stays open", "door", {{"OpenDoor", true, 3.0}}, "Open"},
        StateCase{"clearing OpenDoor swings it shut",
                  "door",
                  {{"OpenDoor", true, 2.0}, {"OpenDoor", false, 0.1}},
                  "Closing"},
        StateCase{"a shut swing ends closed",
                  "door",
                  {{"OpenDoor", true, 2.0}, {"OpenDoor", false, 1.2}},
                  "Closed"},
        StateCase{"reopened while closing",
                  "door",
                  {{"OpenDoor", true, 2.0}, {"OpenDoor", false, 0.4}, {"OpenDoor", true, 0.1}},
                  "Open"},
        StateCase{"the same value twice changes nothing",
                  "door",
                  {{"OpenDoor", false}, {"OpenDoor", false}},
                  "Closed"}));

TEST(Animator, ReadsBackTheParametersItWasGiven) {
    AnimationHarness h;
    h.loadScene("params", R"({ "objects": [ )" + enemySkeleton("Enemy") + " ] }");
    Animator& a = h.animator("Enemy");
    EXPECT_EQ(a.getFloat("WalkSpeed"), 0.0f);
    EXPECT_FALSE(a.getBool("Dizzy"));
    // No frame runs between setting and reading, so a new value must be visible at once and not
    // only after the next update.
    a.setFloat("WalkSpeed", 3.0f);
    a.setBool("Dizzy", true);
    EXPECT_EQ(a.getFloat("WalkSpeed"), 3.0f);
    EXPECT_TRUE(a.getBool("Dizzy"));
}

TEST(Animator, ReportsAnUnknownParameterOnceAndIgnoresIt) {
    AnimationHarness h;
    h.loadScene("unknown",
                R"({ "objects": [ )" + doorObject("Door", R"("position": [0, 0, 0])") + " ] }");
    Animator& a = h.animator("Door");
    a.setBool("OpenDor", true);
    a.setBool("OpenDor", true);
    // The value 1 must not be taken as true: the door stays Closed, and the report names the float
    // type that was asked for.
    a.setFloat("OpenDoor", 1.0f); // a bool, not a float
    h.frames(5);
    EXPECT_EQ(h.logMentions("has no bool parameter 'OpenDor'"), 1);
    EXPECT_EQ(h.logMentions("has no float parameter 'OpenDoor'"), 1);
    EXPECT_EQ(a.currentState(), "Closed");
}

} // namespace
} // namespace ah::test
