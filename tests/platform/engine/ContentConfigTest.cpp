/*
 * Checks that applyContentConfig returns an error naming the file when a config file is broken,
 * and an empty string for the game's own config. Each table case writes a content folder with one
 * broken file beside a good one, starts a harness on it and compares the whole message, path
 * included.
 */
#include "platform/engine/ContentConfig.h"

#include "tests/support/EngineHarness.h"
#include "tests/support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace ah::test {
namespace {

// This and the scenes text below are the good halves: paired with a broken file, they leave only
// that one to blame.
constexpr const char* kLayers = R"({ "layers": { "0": "Default", "8": "Player" } })";
constexpr const char* kScenes = R"({ "buildList": ["Boot", "1"], "firstScene": "Boot" })";

// What stands in the file's place: its text, or a folder when none.
struct BadConfig {
    const char* name;
    const char* layers; // nullptr: a folder
    const char* scenes;
    // The file the error must name, always the broken one of the two.
    const char* file;
    const char* error;
};

class BrokenContentConfig : public ::testing::TestWithParam<BadConfig> {};

// Each of these once stopped the game with an uncaught exception instead of an error line.
TEST_P(BrokenContentConfig, IsAnErrorNamingTheFile) {
    // Declared before the harness, so it is destroyed after it and the folder object outlives the
    // engine that uses it.
    TempDir content;
    std::filesystem::create_directory(content / "config");
    for (const auto& [name, text] : {std::pair{"layers.json", GetParam().layers},
                                     std::pair{"scenes.json", GetParam().scenes}}) {
        if (text == nullptr) {
            // A folder under the file's own name, so the path exists but can't be read as text.
            std::filesystem::create_directory(content / "config" / name);
        } else {
            std::ofstream(content / "config" / name) << text;
        }
    }
    EngineHarness h(1, content.path());
    SceneConfig config;
    const std::string error = applyContentConfig(h.engine(), config);
    EXPECT_EQ(error, (content / "config" / GetParam().file).string() + ": " + GetParam().error);
}

// The last argument turns each row's name into part of the test's name, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenContentConfig,
    ::testing::Values(
        BadConfig{"ScenesAreAText", kLayers, R"("x")", "scenes.json", "expected an object"},
        BadConfig{"FirstSceneIsANumber", kLayers, R"({ "buildList": ["Boot"], "firstScene": 3 })",
                  "scenes.json", "\"firstScene\" must be a scene name"},
        BadConfig{"LayersAreAList", "[1, 2]", kScenes, "layers.json", "expected an object"},
        BadConfig{"ScenesAreAFolder", kLayers, nullptr, "scenes.json",
                  "cannot be read: is a folder"},
        BadConfig{"LayersAreAFolder", nullptr, kScenes, "layers.json",
                  "cannot be read: is a folder"}),
    [](const ::testing::TestParamInfo<BadConfig>& info) { return info.param.name; });

TEST(ContentConfig, TheGamesOwnIsRead) {
    EngineHarness h;
    SceneConfig config;
    EXPECT_EQ(applyContentConfig(h.engine(), config), "");
    // Tied to the game's real content: renaming its first scene means changing this line too.
    EXPECT_EQ(config.firstScene, "Boot");
}

} // namespace
} // namespace ah::test
