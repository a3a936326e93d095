#pragma once

#include "platform/adsdk/AdFill.h"

#include <filesystem>
#include <string>

namespace ah {

// The deployment settings of a build (content/config/build.json): the ad networks'
// identifiers, the remote ad switch, the store links, and how the desktop networks fill.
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

// Reads and checks the file. Returns an error naming the file and the key, empty on success;
// `out` is changed only on success.
std::string readBuildSettings(const std::filesystem::path& file, BuildSettings& out);
// Checks the values (after command-line overrides, say): "\"key\" ..." or empty.
std::string checkBuildSettings(const BuildSettings& settings);

} // namespace ah
