/*
 * Checks how a label's LocalScript replaces the scene text with the text of the stored language.
 * The fixture writes the language number to the settings store, loads a scene with one label and
 * reads back the label's Text component. A later choice reaches the label in two ways, by a
 * refresh that repeats on game time and by activating the label again, and the tests take them
 * apart. The last test guards against the two adding up to more and more schedules.
 */
#include "game/interface/LocalScript.h"

#include "game/menus/StoredSettings.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game {
namespace {

using ah::test::GameHarness;

// One label whose ten texts name their language's number; language 4 has an empty text.
const char* kLabel = R"({ "objects": [
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "Label", "components": [ { "type": "Text", "text": "scene text" },
        { "type": "LocalScript", "text0": "zero", "text2": "two", "text1": "one", "text3": "three",
          "text4": "", "text5": "five", "text6": "six", "text7": "seven", "text8": "eight",
          "text9": "nine" } ] } ] } ] })";

class LocalisedLabel : public ::testing::Test {
protected:
    void setLanguage(int language) {
        StoredSettings::set(game.engine().system<ah::SettingsStore>(), StoredSettings::kLanguage,
                            language);
    }
    // The language goes into the store before the scene loads, so the label's first frame already
    // finds it. Tests that need a later choice call setLanguage() themselves afterwards.
    void start(int language) {
        setLanguage(language);
        game.loadScene("labels", kLabel);
        game.frames(1);
    }
    const std::string& shown() { return game.component<ah::Text>("Canvas/Label").text(); }
    GameHarness game;
};

// The declared order differs from the numeric one: position 1 holds text2 and position 2 holds
// text1. Code that took a text by its position would therefore show "two" for language 1, which
// the table of languages below rules out.
TEST(LocalScriptFields, AreDeclaredWithLanguageTwoBeforeLanguageOne) {
    ah::ComponentRegistry registry;
    const ah::ComponentType& type = registry.add<LocalScript>("LocalScript");
    std::vector<std::string> names;
    for (const ah::FieldInfo& f : type.fields()) {
        names.push_back(f.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"text0", "text2", "text1", "text3", "text4", "text5",
                                               "text6", "text7", "text8", "text9"}));
}

struct LanguageCase {
    int stored;
    const char* shown;
};

class Languages : public LocalisedLabel, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(Languages, ShowTheTextOfTheStoredLanguage) {
    start(GetParam().stored);
    EXPECT_EQ(shown(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Languages,
    ::testing::Values(LanguageCase{0, "zero"}, LanguageCase{1, "one"},
                      // Language 2 is the field declared second, not the one declared third.
                      LanguageCase{2, "two"}, LanguageCase{9, "nine"},
                      // An empty text is shown as it is: no other language stands in.
                      LanguageCase{4, ""},
                      // Out of range: the label keeps its scene text.
                      LanguageCase{12, "scene text"}, LanguageCase{10, "scene text"},
                      LanguageCase{-1, "scene text"}));

// The extra 0.05 s puts the check just past a refresh due three seconds after the start.
TEST_F(LocalisedLabel, PicksUpANewChoiceWithinThreeSeconds) {
    start(0);
    setLanguage(3);
    game.seconds(3.05);
    EXPECT_EQ(shown(), "three");
}

TEST_F(LocalisedLabel, PicksUpANewChoiceAtOnceWhenShownAgain) {
    start(0);
    setLanguage(5);
    game.object("Canvas/Label").setActive(false);
    game.object("Canvas/Label").setActive(true);
    game.frames(1);
    EXPECT_EQ(shown(), "five");
}

// The clock is stopped before language 6 is stored, so "six" can come from the activation alone
// and not from a refresh. Ten seconds at time scale 0 then bring no change, and 3.1 s of running
// time are enough for "seven".
TEST_F(LocalisedLabel, InAPausedWindowGetsItsTextOnceWhenShown) {
    start(0);
    game.object("Canvas/Label").setActive(false);
    game.engine().time().setTimeScale(0.0f);
    setLanguage(6);
    game.object("Canvas/Label").setActive(true);
    game.frames(1);
    EXPECT_EQ(shown(), "six");
    setLanguage(7);
    game.seconds(10.0);
    EXPECT_EQ(shown(), "six") << "no ticks while the game stands still";
    game.engine().time().setTimeScale(1.0f);
    game.seconds(3.1);
    EXPECT_EQ(shown(), "seven");
}

// The count is taken after the first frame, so it includes whatever the label scheduled at its
// start. If each activation added a schedule, the number would be 50 higher after the loop.
TEST_F(LocalisedLabel, KeepsOneRefreshScheduleHoweverOftenItIsShown) {
    start(0);
    const std::size_t before = game.engine().scheduler().invocationCount();
    for (int i = 0; i < 50; ++i) {
        game.object("Canvas/Label").setActive(false);
        game.object("Canvas/Label").setActive(true);
        game.frames(1);
    }
    EXPECT_EQ(game.engine().scheduler().invocationCount(), before);
}

} // namespace
} // namespace game
