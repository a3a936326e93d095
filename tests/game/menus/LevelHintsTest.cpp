/*
 * Loads the game's loading screen, or a small scene of its own, and checks which hint panels stay
 * up and which ones LoadGame is left holding. The level comes from the class-wide levelToLoad of
 * MainMenuScript and the draw from the engine's random numbers, so both are set before the scene
 * is loaded. The wanted outcome is one shown panel, drawn from the level's own list if it has
 * panels and from the general hints otherwise. Fixed seeds make each draw repeatable.
 */
#include "game/menus/LevelHints.h"

#include "game/interface/LocalScript.h"
#include "game/menus/LoadGame.h"
#include "game/menus/MainMenuScript.h"
#include "game/menus/StoredSettings.h"
#include "platform/engine/Transform.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

using ah::test::GameHarness;

// The hint panels of the loading screen that are up (the "Tip" heading aside).
std::vector<ah::SceneObject*> shownHints(GameHarness& game) {
    // Looks only at the direct children of Canvas/Hints and at each panel's own active flag, so a
    // hidden parent would not change the answer. The pointers belong to the scene and must not be
    // kept across the next load.
    std::vector<ah::SceneObject*> shown;
    for (ah::Transform* child : game.object("Canvas/Hints").transform().children()) {
        ah::SceneObject& panel = child->object();
        if (panel.name() != "Tip" && panel.activeSelf()) {
            shown.push_back(&panel);
        }
    }
    return shown;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    // rfind with position 0 can match only at the very start, so "Hint" does not match
    // "Level3Hint". The cases that expect a general hint depend on this.
    return text.rfind(prefix, 0) == 0;
}

// The level and the seed go in first because the hint is picked while the scene wakes; set after
// the load, they would come too late for the draw.
void loadTheLoadingScreenFor(GameHarness& game, int level, std::uint64_t seed) {
    MainMenuScript::classWide(game.engine()).levelToLoad = level;
    game.engine().random().reseed(seed);
    game.loadContentScene("Loading");
}

TEST(LevelHints, LoadingLevelThreeShowsOneOfLevelThreesHintsInThePlayersLanguage) {
    GameHarness game;
    const int french = 4;
    // 4 is the index under which both the settings and LocalScript::textFor know the language, so
    // the same number is stored here and looked up below.
    StoredSettings::set(game.engine().system<ah::SettingsStore>(), StoredSettings::kLanguage,
                        french);
    // Gathers the names over thirty loads; its size at the end tells whether each hint of the
    // level had its turn.
    std::set<std::string> seen;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        loadTheLoadingScreenFor(game, 3, seed);
        const std::vector<ah::SceneObject*> shown = shownHints(game);
        // Stops the test here if the count is wrong, as shown[0] is read straight after.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(startsWith(shown[0]->name(), "Level3Hint")) << shown[0]->name();
        seen.insert(shown[0]->name());
        const auto* local = shown[0]->getComponent<LocalScript>();
        ASSERT_NE(local, nullptr);
        game.frames(1); // the label's first look at the stored language
        EXPECT_EQ(shown[0]->getComponent<ah::Text>()->text(), *local->textFor(french));
        // Beyond the one panel on show, the whole list LoadGame draws from must have been swapped
        // for the level's own, with no general hint left in it.
        const LoadGame& screen = game.component<LoadGame>("Loading");
        for (const ah::Ref<ah::SceneObject>& hint : screen.hints) {
            ASSERT_TRUE(hint);
            EXPECT_TRUE(startsWith(hint->name(), "Level3Hint")) << "LoadGame draws from level 3's";
        }
    }
    // seen is a set of names, so repeated draws count once: for a list of three hints, thirty
    // loads must leave exactly three names.
    EXPECT_EQ(seen.size(), game.component<LevelHints>("Loading").hintsFor(3)->size())
        << "each of its hints comes up";
}

// One level and the name prefix its panel must have: "Level4Hint" for a level with hints of its
// own, plain "Hint" for one that gets the general ones.
struct LevelCase {
    int level;
    std::string panels; // the names the shown panel starts with
};
// googletest prints a parameter through this operator, so a failing case is reported as "level 8".
std::ostream& operator<<(std::ostream& out, const LevelCase& c) {
    return out << "level " << c.level;
}

class EachLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(EachLevel, ShowsOneHintOfItsOwnOrAGeneralOneWhenItHasNone) {
    GameHarness game;
    // Several seeds, so that a right answer does not hang on a single lucky draw.
    for (std::uint64_t seed : {3u, 11u, 29u}) {
        SCOPED_TRACE(seed);
        loadTheLoadingScreenFor(game, GetParam().level, seed);
        const std::vector<ah::SceneObject*> shown = shownHints(game);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(startsWith(shown[0]->name(), GetParam().panels)) << shown[0]->name();
    }
}

// Levels 8 and 0 have no hints of their own and must fall back to the general panels. As the
// prefix is matched from the start of the name, a "Level7Hint" panel would fail those cases.
INSTANTIATE_TEST_SUITE_P(LoadingScreen, EachLevel,
                         ::testing::Values(LevelCase{1, "Level1Hint"}, LevelCase{2, "Level2Hint"},
                                           LevelCase{3, "Level3Hint"}, LevelCase{4, "Level4Hint"},
                                           LevelCase{5, "Level5Hint"}, LevelCase{6, "Level6Hint"},
                                           LevelCase{7, "Level7Hint"}, LevelCase{8, "Hint"},
                                           LevelCase{0, "Hint"}));

TEST(LevelHints, EveryLevelOfTheGameHasTwoOrThreeHintsOfItsOwn) {
    GameHarness game;
    game.loadContentScene("Loading");
    const auto& loading = game.object("Loading");
    const LevelHints& hints = game.component<LevelHints>("Loading");
    // It must wake before LoadGame, which picks its hint when it wakes.
    const auto& components = loading.components();
    // Gives a component's index in its object's list by comparing addresses. A component that is
    // not found gets the list's size, which is past every real index.
    const auto at = [&](const ah::Component* c) {
        return std::find_if(components.begin(), components.end(),
                            [c](const auto& owned) { return owned.get() == c; }) -
               components.begin();
    };
    EXPECT_LT(at(&hints), at(loading.getComponent<LoadGame>()));
    for (int level = 1; level <= 7; ++level) {
        SCOPED_TRACE(level);
        const auto* own = hints.hintsFor(level);
        // hintsFor answers with a pointer, so it is checked before the sizes are read through it.
        ASSERT_NE(own, nullptr);
        EXPECT_GE(own->size(), 2u);
        EXPECT_LE(own->size(), 3u);
        for (const ah::Ref<ah::SceneObject>& panel : *own) {
            ASSERT_TRUE(panel);
            EXPECT_NE(panel->getComponent<LocalScript>(), nullptr) << panel->path();
        }
    }
}

// A loading screen of its own: two general hints, and level 5 with two of its own, one of
// them shown as the scene saved it.
const char* kOwnScreen = R"({ "objects": [
  { "name": "Loading", "components": [ { "type": "AudioSource" },
      { "type": "LevelHints", "levels": [ { "level": 5, "hints": ["Canvas/L5a", "Canvas/L5b"] },
                                          { "level": 6, "hints": [] } ] },
      { "type": "LoadGame", "hints": ["Canvas/G0", "Canvas/G1"] } ] },
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "G0" }, { "name": "G1", "active": false },
    { "name": "L5a" }, { "name": "L5b", "active": false } ] } ] })";

// drawnFrom serves twice: the shown panel must be one of these names, and LoadGame's list must
// hold exactly these names.
struct OwnCase {
    int level;
    std::set<std::string> drawnFrom;
};
std::ostream& operator<<(std::ostream& out, const OwnCase& c) {
    return out << "level " << c.level;
}

class OwnScreen : public ::testing::TestWithParam<OwnCase> {};

// The scene saves G0 and L5a as active and G1 and L5b as inactive, so neither group starts out
// right. For level 5 with L5b drawn, G0 and L5a must be switched off and L5b switched on.
TEST_P(OwnScreen, HandsLoadGameTheLevelsPanelsAndHidesEveryOther) {
    GameHarness game;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        MainMenuScript::classWide(game.engine()).levelToLoad = GetParam().level;
        game.engine().random().reseed(seed);
        game.loadScene("own", kOwnScreen);
        int shown = 0;
        for (const char* name : {"G0", "G1", "L5a", "L5b"}) {
            if (game.object(std::string("Canvas/") + name).activeSelf()) {
                ++shown;
                EXPECT_EQ(GetParam().drawnFrom.count(name), 1u) << name;
            }
        }
        EXPECT_EQ(shown, 1);
        // Compared as a set, so the order in which LoadGame holds the panels is left open.
        std::set<std::string> given;
        for (const auto& hint : game.component<LoadGame>("Loading").hints) {
            given.insert(hint->name());
        }
        EXPECT_EQ(given, GetParam().drawnFrom);
    }
}

// Level 6 has an entry with an empty list and level 2 has no entry. Both must lead to the general
// hints, because an empty list would leave LoadGame nothing to draw from.
INSTANTIATE_TEST_SUITE_P(LevelHints, OwnScreen,
                         ::testing::Values(OwnCase{5, {"L5a", "L5b"}},
                                           // listed without panels: the general hints
                                           OwnCase{6, {"G0", "G1"}},
                                           // not listed at all
                                           OwnCase{2, {"G0", "G1"}}));

// Level 5 is chosen because it has a list here, so there is something to act on. The only outcome
// allowed is the log line, with panel A left active as the scene saved it.
TEST(LevelHints, WithoutALoadingScreenBesideItSaysSoAndDoesNothing) {
    GameHarness game;
    MainMenuScript::classWide(game.engine()).levelToLoad = 5;
    game.loadScene("own", R"({ "objects": [
      { "name": "Hints", "components": [ { "type": "LevelHints",
          "levels": [ { "level": 5, "hints": ["Hints/A"] } ] } ],
        "children": [ { "name": "A" } ] } ] })");
    EXPECT_TRUE(game.engine().log().contains("LevelHints on 'Hints' has no LoadGame beside it"));
    EXPECT_TRUE(game.object("Hints/A").activeSelf());
}

} // namespace
} // namespace game
