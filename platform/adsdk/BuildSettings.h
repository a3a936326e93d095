#pragma once

#include "platform/adsdk/AdFill.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace ah {

// The deployment settings of a build (content/config/build.json for development, a
// release's own file otherwise): the ad networks' identifiers, the remote ad switch, the
// store links, and how the desktop networks fill.
struct BuildSettings {
    std::string zorvoGameId;
    std::string zorvoInterPlacement;
    std::string zorvoRewardPlacement;
    std::string zorvoBannerPlacement;
    std::string admobBannerUnitId;
    std::string admobInterstitialUnitId;
    std::string adSwitchUrl;
    std::string otherAppsUrl;
    std::string appStoreUrl;
    AdFill zorvoFill;
    AdFill admobFill;
};

// Values given on the command line for trying things out; empty ones leave the file's.
struct BuildSettingsOverrides {
    std::string adSwitchUrl;
    std::string zorvoFill; // as parseAdFill reads it
    std::string admobFill;
};

// Reads and checks the file, then applies and checks the overrides. Returns an error naming
// the file (or the command line) and the key, empty on success; `out` is changed only on
// success.
std::string readBuildSettings(const std::filesystem::path& file, BuildSettings& out,
                              const BuildSettingsOverrides& overrides = {});
// The same for settings already read: `name` says where they came from in errors.
std::string parseBuildSettings(std::string_view text, const std::string& name, BuildSettings& out,
                               const BuildSettingsOverrides& overrides = {});
// Checks the values (after command-line overrides, say): "\"key\" ..." or empty.
std::string checkBuildSettings(const BuildSettings& settings);

} // namespace ah
