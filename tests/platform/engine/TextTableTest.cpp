/*
 * Checks the table of game texts, which gives a text by its id in the chosen language. A table is
 * a JSON object with ten texts for each id, and loading returns an empty string or an error. The
 * tests cover the choice of language, filling in arguments, refusing bad tables and loading the
 * game's own file.
 */
#include "platform/engine/TextTable.h"

#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

// The texts stand in the order of the language indexes 0 to 9. In closeIn, index 7 uses its
// argument twice, and the bare digits merely fill the places no test asks for.
const char* const kTwo = R"({
  "hello": ["Hello", "Привет", "Hola", "Hallo", "Bonjour", "Olá", "Ciao", "Merhaba", "Cześć", "Привіт"],
  "closeIn": ["Close in {0}", "1", "2", "3", "4", "5", "6", "{0} sonra {0}", "8", "9"]
})";

TEST(TextTable, GivesEachTextInTheLanguageInForce) {
    TextTable t;
    ASSERT_EQ(t.loadText(kTwo, "two"), "");
    EXPECT_EQ(t.text("hello"), "Hello");
    t.setLanguage(1);
    EXPECT_EQ(t.text("hello"), "Привет");
    t.setLanguage(10);
    EXPECT_EQ(t.language(), 1) << "an index past the ten languages changes nothing";
    t.setLanguage(-1);
    EXPECT_EQ(t.language(), 1);
    // A language given in the call is used for that call alone; the one in force stays 1.
    EXPECT_EQ(t.text("hello", 9), "Привіт");
    EXPECT_EQ(t.text("nobody wrote this"), "nobody wrote this") << "a missing text shows its id";
}

TEST(TextTable, FillsInItsArgumentsEveryTimeTheyAppear) {
    TextTable t;
    ASSERT_EQ(t.loadText(kTwo, "two"), "");
    EXPECT_EQ(t.format("closeIn", {"3"}), "Close in 3");
    t.setLanguage(7);
    // The argument looks like a placeholder itself. It must be put in as plain text, since filling
    // in the result again would find {0} each time.
    EXPECT_EQ(t.format("closeIn", {"{0}"}), "{0} sonra {0}") << "an argument is not read again";
    t.setLanguage(0);
    // With no argument to put in, the placeholder stays visible.
    EXPECT_EQ(t.format("closeIn", {}), "Close in {0}");
}

TEST(TextTable, RefusesATableWithoutTenTextsForEveryIdAndKeepsTheOldOne) {
    TextTable t;
    ASSERT_EQ(t.loadText(kTwo, "two"), "");
    // Each table breaks one rule: wrong outer type, a text instead of a list, nine texts, an empty
    // text, a number among the texts, and JSON cut short.
    const std::pair<const char*, const char*> bad[] = {
        {R"([])", "not a JSON object"},
        {R"({ "x": "one" })", "\"x\" needs 10 texts"},
        {R"({ "x": ["1", "2", "3", "4", "5", "6", "7", "8", "9"] })", "\"x\" needs 10 texts"},
        {R"({ "x": ["1", "2", "3", "4", "5", "6", "7", "8", "9", ""] })", "\"x\" has a text"},
        {R"({ "x": ["1", "2", "3", "4", "5", "6", "7", "8", "9", 10] })", "\"x\" has a text"},
        {R"({ "x": [)", "not a JSON object"},
    };
    for (const auto& [json, why] : bad) {
        const std::string error = t.loadText(json, "bad.json");
        EXPECT_NE(error.find("bad.json: "), std::string::npos) << json;
        EXPECT_NE(error.find(why), std::string::npos) << error;
        // The first table must still answer after each refusal, so a bad one may not replace it,
        // even in part.
        EXPECT_EQ(t.text("hello"), "Hello");
    }
    EXPECT_NE(t.load("/nonexistent/texts.json").find("cannot be read"), std::string::npos);
}

TEST(TextTable, TheGamesTextsAreAllThere) {
    TextTable t;
    ASSERT_EQ(t.load(contentDir() / "config" / "texts.json"), "");
    EXPECT_GT(t.ids().size(), 40u);
}

} // namespace
} // namespace ah::test
