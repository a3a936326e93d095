/*
 * Checks the reading of the build settings from a JSON file, with optional overrides from the
 * command line. Most tests start from one valid set of settings, change it, write it to a
 * temporary file and read that back. readBuildSettings returns an empty text on success and
 * otherwise an error that names its source, the file or the command line. A failed read must leave
 * the caller's settings as they were.
 */
#include "platform/adsdk/BuildSettings.h"

#include "tests/support/EngineHarness.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace ah::test {
namespace {

using Json = nlohmann::json;

// The baseline for the other tests. It must stay valid as a whole, since a broken case changes a
// single key and expects the error to be about that key.
Json validSettings() {
    return Json{{"zorvoGameId", "5512730"},
                {"zorvoInterPlacement", "inter"},
                {"zorvoRewardPlacement", "reward"},
                {"zorvoBannerPlacement", "banner"},
                {"admobBannerUnitId", "ca-app-pub-1234567890123456/1234567890"},
                {"admobInterstitialUnitId", "ca-app-pub-1234567890123456/0987654321"},
                {"adSwitchUrl", "https://switch.example.com/ads.txt"},
                {"otherAppsUrl", "https://store.example.com/dev"},
                {"appStoreUrl", "https://store.example.com/app"}};
}

class BuildSettingsFiles : public ::testing::Test {
protected:
    std::filesystem::path write(const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is handed to the reader.
        std::ofstream(file) << text;
        return file;
    }
    // Removing a file that does not exist is no error, so tests that never call write can share
    // this fixture.
    void TearDown() override { std::filesystem::remove(file); }
    // The process id keeps test processes that run at the same time from overwriting each other's
    // file.
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("ah-build-" + std::to_string(::getpid()) + ".json");
};

// Reads the settings in the content folder, so a mistake in that file fails here and not first in
// the running game.
TEST_F(BuildSettingsFiles, TheGamesOwnFileIsValid) {
    BuildSettings s;
    EXPECT_EQ(readBuildSettings(contentDir() / "config" / "build.json", s), "");
    EXPECT_FALSE(s.adSwitchUrl.empty());
    EXPECT_NE(s.zorvoInterPlacement, s.zorvoRewardPlacement);
}

TEST_F(BuildSettingsFiles, AreReadWithTheirFillSettings) {
    Json j = validSettings();
    j["zorvoFill"] = "fail:2@0.25";
    BuildSettings s;
    ASSERT_EQ(readBuildSettings(write(j.dump()), s), "");
    EXPECT_EQ(s.zorvoGameId, "5512730");
    EXPECT_EQ(s.admobInterstitialUnitId, "ca-app-pub-1234567890123456/0987654321");
    EXPECT_EQ(s.zorvoFill.mode, AdFillMode::FailThenFill);
    EXPECT_EQ(s.zorvoFill.failures, 2);
    EXPECT_DOUBLE_EQ(s.zorvoFill.latency, 0.25);
    // The file has no "admobFill", so this is the default and shows that the two networks' fills
    // are read separately.
    EXPECT_EQ(s.admobFill.mode, AdFillMode::Always);
}

struct BrokenCase {
    const char* key;
    Json value;           // null: the key is left out
    const char* expected; // part of the error
};
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.key << "=" << c.value.dump();
}

// Adds the parameter to the file fixture, so each broken case gets the same write helper and
// clean-up.
class BrokenBuildSettings : public BuildSettingsFiles,
                            public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenBuildSettings, AreRefusedNamingTheFileAndTheKeyAndLeaveTheOldValues) {
    const BrokenCase& c = GetParam();
    Json j = validSettings();
    if (c.value.is_null()) {
        j.erase(c.key);
    } else {
        j[c.key] = c.value;
    }
    BuildSettings s;
    // A marker that differs from the URL in the valid settings: if the reader filled the struct
    // before all checks had passed, it would be overwritten in the cases that fail elsewhere.
    s.adSwitchUrl = "kept";
    const std::string error = readBuildSettings(write(j.dump()), s);
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    EXPECT_EQ(s.adSwitchUrl, "kept");
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenBuildSettings,
    ::testing::Values(
        BrokenCase{"zorvoGameId", nullptr, "\"zorvoGameId\" must be given"},
        BrokenCase{"zorvoGameId", 5512730, "\"zorvoGameId\" must be given as a text"},
        BrokenCase{"zorvoInterPlacement", "two words", "\"zorvoInterPlacement\""},
        BrokenCase{"zorvoRewardPlacement", "inter", "placements must differ"},
        BrokenCase{"admobBannerUnitId", "ca-app-pub-123/456", "\"admobBannerUnitId\""},
        BrokenCase{"admobInterstitialUnitId", "ca-app-pub-1234567890123456-1234567890",
                   "\"admobInterstitialUnitId\""},
        BrokenCase{"adSwitchUrl", "http://switch.example.com/ads.txt",
                   "\"adSwitchUrl\": Plain http"},
        BrokenCase{"adSwitchUrl", "file:///etc/passwd", "\"adSwitchUrl\": Only https"},
        BrokenCase{"appStoreUrl", "http://127.0.0.1/app", "\"appStoreUrl\" must be an https"},
        BrokenCase{"zorvoFill", "sometimes", "\"zorvoFill\""},
        BrokenCase{"admobFill", 3, "\"admobFill\""},
        BrokenCase{"adsSwitchUrl", "https://typo.example.com/",
                   "unknown setting \"adsSwitchUrl\""}));

TEST_F(BuildSettingsFiles, TakeTheCommandLinesOverridesAndCheckThem) {
    const std::filesystem::path path = write(validSettings().dump());
    BuildSettings s;
    // The overrides come in the order switch address, Zorvo fill, AdMob fill. Plain http is
    // accepted here because the host is this machine. The empty third one leaves the AdMob fill at
    // Always.
    ASSERT_EQ(readBuildSettings(path, s, {"http://127.0.0.1:8080/switch", "never@2", ""}), "");
    EXPECT_EQ(s.adSwitchUrl, "http://127.0.0.1:8080/switch");
    EXPECT_EQ(s.zorvoFill.mode, AdFillMode::Never);
    EXPECT_EQ(s.admobFill.mode, AdFillMode::Always);

    BuildSettings kept;
    // The file itself is valid, so the error must name the command line as the source of the bad
    // value.
    EXPECT_EQ(readBuildSettings(path, kept, {"http://switch.example.com/", "", ""}),
              "the command line: \"adSwitchUrl\": Plain http is fetched only from this machine; "
              "use https");
    EXPECT_NE(readBuildSettings(path, kept, {"", "", "often"}).find("the command line: \"often\""),
              std::string::npos);
    EXPECT_EQ(kept.adSwitchUrl, "");
}

TEST_F(BuildSettingsFiles, ThatAreNotJsonGiveTheParsersText) {
    BuildSettings s;
    // The text stops where a value should follow, so the JSON parser fails before any setting can
    // be checked.
    const std::string error = readBuildSettings(write("{ \"zorvoGameId\": "), s);
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find("parse"), std::string::npos) << error;
}

TEST_F(BuildSettingsFiles, ThatAreMissingOrNotFilesSaySo) {
    BuildSettings s;
    EXPECT_EQ(readBuildSettings("/nonexistent/build.json", s),
              "/nonexistent/build.json: cannot be read: No such file or directory");
    // A folder in the file's place once stopped the game with an uncaught stream error.
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    EXPECT_EQ(readBuildSettings(folder, s), folder.string() + ": cannot be read: is a folder");
}

} // namespace
} // namespace ah::test
