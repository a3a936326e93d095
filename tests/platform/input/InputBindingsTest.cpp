/*
 * The default key table and the rules for changing it are checked here, without any device. An
 * InputBindings starts with the shipped keys; bind() either stores a new key for an action's
 * keyboard or gamepad slot, or refuses and reports why and, for a clash, which action holds the
 * key. The result converts to bool, true when the key was bound. An empty key name means that a
 * slot has no key.
 */
#include "platform/input/InputBindings.h"

#include "platform/input/InputNames.h"

#include <gtest/gtest.h>
#include <set>

namespace ah {
namespace {

using namespace ah::input;
using Outcome = BindResult::Outcome;

TEST(InputBindings, ShipWithTheKeysTheHelpWindowNames) {
    const InputBindings b;
    EXPECT_EQ(b.key(InputBindings::kMoveForward, BindingSlot::Keyboard), "w");
    EXPECT_EQ(b.key(kJump, BindingSlot::Keyboard), "space");
    EXPECT_EQ(b.key(kJump, BindingSlot::Gamepad), "gamepad a");
    EXPECT_EQ(b.key(kRun, BindingSlot::Keyboard), "left shift");
    EXPECT_EQ(b.key(kPause, BindingSlot::Gamepad), "gamepad start");
    EXPECT_EQ(b.key(kTasks, BindingSlot::Keyboard), "t");
    EXPECT_EQ(b.key(kHelp, BindingSlot::Keyboard), "f1");
    EXPECT_EQ(b.key(kTasks, BindingSlot::Gamepad), "");
    // keysOf() lists more than the two slots: the stick click runs as well, though key() does not
    // report it. Such fixed extra keys count as taken when another action asks for them.
    const std::vector<std::string_view> run = b.keysOf(kRun);
    EXPECT_EQ(run, (std::vector<std::string_view>{"left shift", "gamepad leftshoulder",
                                                  "gamepad leftstick"}));
}

// One attempt to bind on fresh defaults. The field takenBy is filled just for Outcome::Taken and
// is empty in the other rows.
struct RefusalCase {
    const char* what;
    std::string_view action;
    BindingSlot slot;
    std::string_view key;
    Outcome outcome;
    std::string_view takenBy;
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.what; }
};

class Rebinding : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Rebinding, RefusesAKeyThatIsInUseAndKeepsTheOldOne) {
    const RefusalCase& c = GetParam();
    InputBindings b;
    // A copy taken before bind(), so that a refusal can be compared with the value from before the
    // attempt.
    const std::string before = b.key(c.action, c.slot);
    const BindResult result = b.bind(c.action, c.slot, c.key);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.takenBy, c.takenBy);
    if (c.outcome == Outcome::Bound) {
        EXPECT_EQ(b.key(c.action, c.slot), c.key);
    } else {
        EXPECT_EQ(b.key(c.action, c.slot), before) << "a refusal changes nothing";
    }
}

// Rows cover each outcome. Binding an action to the key it already has succeeds, so the clash
// check must leave out the action itself; clearing a slot with an empty name succeeds too. Arrows
// belong to movement although no slot shows them, so Up for jump is refused in the name of
// kMoveForward. Movement has no gamepad slot, and an unknown action is answered the same way, with
// NoSlot.
INSTANTIATE_TEST_SUITE_P(
    Table, Rebinding,
    ::testing::Values(
        RefusalCase{"a free key", kJump, BindingSlot::Keyboard, "j", Outcome::Bound, ""},
        RefusalCase{"its own key again", kUse, BindingSlot::Keyboard, "e", Outcome::Bound, ""},
        RefusalCase{"no key at all", kEat, BindingSlot::Keyboard, "", Outcome::Bound, ""},
        RefusalCase{"another action's key", kJump, BindingSlot::Keyboard, "e", Outcome::Taken,
                    kUse},
        RefusalCase{"an arrow, which stays with movement", kJump, BindingSlot::Keyboard, "up",
                    Outcome::Taken, InputBindings::kMoveForward},
        RefusalCase{"another action's pad button", kHide, BindingSlot::Gamepad, "gamepad a",
                    Outcome::Taken, kJump},
        RefusalCase{"the left stick's click, which runs", kUse, BindingSlot::Gamepad,
                    "gamepad leftstick", Outcome::Taken, kRun},
        RefusalCase{"the back key", kPause, BindingSlot::Keyboard, "escape", Outcome::Reserved, ""},
        RefusalCase{"Tab, which catches the mouse", kRun, BindingSlot::Keyboard, "tab",
                    Outcome::Reserved, ""},
        RefusalCase{"the pad's Back", kPause, BindingSlot::Gamepad, "gamepad back",
                    Outcome::Reserved, ""},
        RefusalCase{"a pad button on the keyboard", kJump, BindingSlot::Keyboard, "gamepad y",
                    Outcome::WrongDevice, ""},
        RefusalCase{"a key on the pad", kJump, BindingSlot::Gamepad, "k", Outcome::WrongDevice, ""},
        RefusalCase{"movement on the pad", InputBindings::kMoveLeft, BindingSlot::Gamepad,
                    "gamepad x", Outcome::NoSlot, ""},
        RefusalCase{"an action that does not exist", "Fly", BindingSlot::Keyboard, "k",
                    Outcome::NoSlot, ""}));

TEST(InputBindings, AKeyGivenUpIsFreeForAnotherAction) {
    InputBindings b;
    // E belongs to use by default, so eat cannot have it until use has moved to R. The reset then
    // has to restore both at once: use back on E and eat back on Q.
    ASSERT_FALSE(b.bind(kEat, BindingSlot::Keyboard, "e"));
    ASSERT_TRUE(b.bind(kUse, BindingSlot::Keyboard, "r"));
    EXPECT_TRUE(b.bind(kEat, BindingSlot::Keyboard, "e"));
    b.reset();
    EXPECT_EQ(b.key(kUse, BindingSlot::Keyboard), "e");
    EXPECT_EQ(b.key(kEat, BindingSlot::Keyboard), "q");
}

TEST(InputBindings, ListEveryActionOnceWithTheDefaultKeysUnique) {
    std::set<std::string_view> seen;
    for (std::string_view action : InputBindings::actions()) {
        EXPECT_TRUE(seen.insert(action).second) << action;
        EXPECT_TRUE(InputBindings::hasSlot(action, BindingSlot::Keyboard)) << action;
    }
    // Adding or removing an action changes this count, so it has to be updated together with the
    // list.
    EXPECT_EQ(seen.size(), 13u);
    // The shipped keys must not clash among themselves: rebinding each to itself works.
    InputBindings b;
    for (std::string_view action : InputBindings::actions()) {
        for (BindingSlot slot : {BindingSlot::Keyboard, BindingSlot::Gamepad}) {
            if (InputBindings::hasSlot(action, slot)) {
                const std::string key = b.key(action, slot);
                // The slot is emptied first so that binding the key again is a real request. If a
                // second action shipped with the same key, the next line would come back as Taken.
                // Slots that ship empty, such as the gamepad one for tasks, just bind the empty
                // name twice.
                EXPECT_TRUE(b.bind(action, slot, "")) << action;
                EXPECT_TRUE(b.bind(action, slot, key)) << action << " " << key;
            }
        }
    }
}

} // namespace
} // namespace ah
