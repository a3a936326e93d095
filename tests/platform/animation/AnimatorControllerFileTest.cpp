/*
 * Feeds controller descriptions to the animation system's loaders and checks what is accepted and
 * what is refused. A table of small JSON texts goes straight to AnimatorController::parse, where
 * each must yield no controller and an error that opens with the file name. The later tests move
 * outward: the game's own files through loadFile, a scene that names an absent controller, and the
 * system's lookup by name. Failures come back as text rather than exceptions, so the tests match
 * fragments of that text.
 */
#include "tests/platform/animation/AnimationFixture.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

// One row of the table: a faulty text and a fragment its error must hold. The members point at
// string literals, which live as long as the program, so rows can be copied freely.
struct BadController {
    const char* what;
    const char* text;
    const char* expected;
    // GoogleTest finds this through argument-dependent lookup and names a failing row by its
    // description; without it the struct would be printed as raw bytes.
    friend void PrintTo(const BadController& b, std::ostream* os) { *os << b.what; }
};

class BadControllerFiles : public ::testing::TestWithParam<BadController> {};

TEST_P(BadControllerFiles, AreRefusedWithAnErrorSayingWhere) {
    std::string error;
    auto controller = AnimatorController::parse(GetParam().text, "bad", "bad.json", error);
    EXPECT_EQ(controller, nullptr);
    // Only a fragment has to match, so a row may give just the telling words or the whole path to
    // the fault, such as "clip 'c': track '': rotation:".
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
    // Searching backwards from position 0 can only match at the very start, so this is a "starts
    // with" test: 0 when the prefix is there, npos otherwise.
    EXPECT_EQ(error.rfind("bad.json: ", 0), 0u) << error;
}

// Each text should reach the one check it is meant for, so keep its other parts valid when adding
// rows. The out-of-order keys 0.5 and 0.2 both lie inside the duration of 1, which leaves only
// their order to object to, while the key at 2 and the event at 1.5 lie past that duration. The
// row with 'stats' also lacks states, so it settles which of the two errors is reported.
INSTANTIATE_TEST_SUITE_P(
    Table, BadControllerFiles,
    ::testing::Values(
        BadController{"broken JSON", R"({ "states": )", "not valid JSON"},
        BadController{"no states", R"({ "states": [] })", "at least one state"},
        BadController{"unknown key", R"({ "stats": [] })", "unknown key 'stats'"},
        BadController{"unknown clip", R"({ "states": [ { "name": "A", "clip": "nope" } ] })",
                      "state 'A': unknown clip \"nope\""},
        BadController{"state twice", R"({ "states": [ { "name": "A" }, { "name": "A" } ] })",
                      "state 'A': named twice"},
        BadController{"speed from a bool", R"({ "parameters": { "Go": false },
            "states": [ { "name": "A", "speedParameter": "Go" } ] })",
                      "no float parameter \"Go\""},
        BadController{"keys out of order", R"({ "clips": { "c": { "duration": 1, "tracks": [
            { "rotation": [ [0.5, [0, 0, 0]], [0.2, [0, 1, 0]] ] } ] } }, "states": [ { "name": "A" } ] })",
                      "clip 'c': track '': rotation: key times must rise"},
        BadController{"key past the end", R"({ "clips": { "c": { "duration": 1, "tracks": [
            { "position": [ [2, [0, 0, 0]] ] } ] } }, "states": [ { "name": "A" } ] })",
                      "key times must rise from 0 to the clip's duration"},
        BadController{"short vector", R"({ "clips": { "c": { "duration": 1, "tracks": [
            { "position": [ [0, [0, 0]] ] } ] } }, "states": [ { "name": "A" } ] })",
                      "each key is [time, [x, y, z]]"},
        BadController{"looping with no length",
                      R"({ "clips": { "c": { "duration": 0, "loop": true } },
            "states": [ { "name": "A" } ] })",
                      "a looping clip needs a duration above 0"},
        BadController{"condition on a missing parameter",
                      R"({ "states": [ { "name": "A" }, { "name": "B" } ],
            "transitions": [ { "from": "A", "to": "B", "when": [ { "parameter": "X", "is": true } ] } ] })",
                      "transition 0: condition: no bool parameter 'X'"},
        BadController{"transition to nowhere", R"({ "states": [ { "name": "A" } ],
            "transitions": [ { "from": "A", "to": "Z", "afterClipEnds": true } ] })",
                      "transition 0: no state \"Z\""},
        BadController{"transition that can never fire",
                      R"({ "states": [ { "name": "A" }, { "name": "B" } ],
            "transitions": [ { "from": "A", "to": "B" } ] })",
                      "needs a condition or \"afterClipEnds\""},
        BadController{"bad initial", R"({ "states": [ { "name": "A" } ], "initial": "B" })",
                      "initial: no state \"B\""},
        BadController{"event without an operation",
                      R"({ "clips": { "c": { "duration": 1, "events": [ [0.5] ] } },
            "states": [ { "name": "A" } ] })",
                      "clip 'c': events: each event is [time, \"Operation\"]"},
        BadController{"event past the end",
                      R"({ "clips": { "c": { "duration": 1, "events": [ [1.5, "Poke"] ] } },
            "states": [ { "name": "A" } ] })",
                      "clip 'c': events: times must rise from 0 to the clip's duration"},
        BadController{"bad default",
                      R"({ "parameters": { "P": "yes" }, "states": [ { "name": "A" } ] })",
                      "parameter 'P': the default must be true, false or a number"}));

// Reads the real files from the content folder, so an edit that breaks one of these two
// controllers fails here with the parser's own message.
TEST(ControllerFiles, TheGamesControllersLoad) {
    for (const char* name : {"door", "enemy"}) {
        std::string error;
        EXPECT_NE(AnimatorController::loadFile(contentDir(), name, error), nullptr) << error;
    }
}

TEST(ControllerFiles, ANameCannotReachOutsideTheAnimationsFolder) {
    std::string error;
    EXPECT_EQ(AnimatorController::loadFile(contentDir(), "../config/scenes", error), nullptr);
    // A null result alone could also mean that no such file was found; the wording shows that the
    // name itself was refused.
    EXPECT_NE(error.find("may hold only letters"), std::string::npos) << error;
}

TEST(ControllerFiles, ASceneNamingAMissingControllerIsNotLoaded) {
    AnimationHarness h;
    h.scenes().addSceneText("missing", R"({ "objects": [ { "name": "Door",
        "components": [ { "type": "Animator", "controller": "drawbridge" } ] } ] })");
    // loadNow returns the error text, which leads from the object to the component and field and
    // then to the controller name that was not found.
    const std::string error = h.scenes().loadNow("missing");
    EXPECT_NE(error.find("Door: Animator.controller: no animation controller 'drawbridge'"),
              std::string::npos)
        << error;
}

TEST(ControllerFiles, AreReadOncePerName) {
    AnimationHarness h;
    std::string error;
    auto& system = h.engine().system<AnimationSystem>();
    // Both requests go to the same system, and the second must return what the first did, so doors
    // naming one controller share it.
    EXPECT_EQ(system.controller("door", error), system.controller("door", error));
}

} // namespace
} // namespace ah::test
