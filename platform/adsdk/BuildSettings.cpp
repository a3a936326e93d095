/*
 * Reads a build's settings from JSON, checks them and lays the command line's values on top.
 * readBuildSettings only loads the text and hands it to parseBuildSettings, which fills a local
 * copy, checks it, applies the overrides and checks again. Errors travel back as texts, the empty
 * one meaning success, and the first problem found ends the work. The caller's settings are
 * written in the last step, so a failure at any point leaves them as they were.
 */
#include "platform/adsdk/BuildSettings.h"

#include "platform/adsdk/Admob.h"
#include "platform/engine/FileRead.h"
#include "platform/web/WebAddress.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace ah {

namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxIdLength = 64;
// The file holds a dozen short texts.
constexpr std::size_t kMaxSettingsBytes = 1u << 20;

// Accepts 1 to 64 characters. The game identifier goes through this check as well as the
// placements.
bool isPlacementName(const std::string& id) {
    return !id.empty() && id.size() <= kMaxIdLength &&
           std::all_of(id.begin(), id.end(), [](unsigned char c) {
               // Unsigned because isalnum is undefined for negative values, which bytes outside
               // ASCII can have as plain char.
               return std::isalnum(c) != 0 || c == '_' || c == '-' || c == '.';
           });
}

std::string quoted(const char* key) {
    return "\"" + std::string(key) + "\"";
}

} // namespace

// Looks at the values alone and doesn't say where they came from; the callers put the file's name
// or the command line in front.
std::string checkBuildSettings(const BuildSettings& s) {
    if (!isPlacementName(s.zorvoGameId)) {
        return quoted("zorvoGameId") + " must be a short name of letters, digits, '_', '-' or '.'";
    }
    const std::pair<const char*, const std::string*> placements[] = {
        {"zorvoInterPlacement", &s.zorvoInterPlacement},
        {"zorvoRewardPlacement", &s.zorvoRewardPlacement},
        {"zorvoBannerPlacement", &s.zorvoBannerPlacement}};
    for (const auto& [key, value] : placements) {
        if (!isPlacementName(*value)) {
            return quoted(key) + " must be a short name of letters, digits, '_', '-' or '.'";
        }
    }
    // The controller tells its placements apart by name; two alike would send a failed show
    // back to itself.
    if (s.zorvoInterPlacement == s.zorvoRewardPlacement ||
        s.zorvoInterPlacement == s.zorvoBannerPlacement ||
        s.zorvoRewardPlacement == s.zorvoBannerPlacement) {
        return "the three Zorvo Ads placements must differ";
    }
    const std::pair<const char*, const std::string*> units[] = {
        {"admobBannerUnitId", &s.admobBannerUnitId},
        {"admobInterstitialUnitId", &s.admobInterstitialUnitId}};
    for (const auto& [key, value] : units) {
        if (!isAdmobUnitId(*value)) {
            return quoted(key) + " must have the ad-unit form ca-app-pub-<16 digits>/<10 digits>";
        }
    }
    // Only the check's own error counts here; plainHttp is looked at for the store links alone.
    if (const WebAddressCheck check = checkWebAddress(s.adSwitchUrl); !check.error.empty()) {
        return quoted("adSwitchUrl") + ": " + check.error;
    }
    const std::pair<const char*, const std::string*> links[] = {{"otherAppsUrl", &s.otherAppsUrl},
                                                                {"appStoreUrl", &s.appStoreUrl}};
    for (const auto& [key, value] : links) {
        // Store links leave the app for the system's browser: https only, no exceptions.
        const WebAddressCheck check = checkWebAddress(*value);
        if (!check.error.empty() || check.plainHttp) {
            return quoted(key) + " must be an https address";
        }
    }
    return {};
}

namespace {

// Changes `s` step by step and may leave it half changed on an error, so it must be given a copy
// that can be thrown away.
std::string applyOverrides(const BuildSettingsOverrides& overrides, BuildSettings& s) {
    if (!overrides.adSwitchUrl.empty()) {
        s.adSwitchUrl = overrides.adSwitchUrl;
    }
    const std::pair<const std::string*, AdFill*> fills[] = {{&overrides.zorvoFill, &s.zorvoFill},
                                                            {&overrides.admobFill, &s.admobFill}};
    for (const auto& [text, fill] : fills) {
        // Empty means not given, so the file's fill stays.
        if (text->empty()) {
            continue;
        }
        std::string error;
        // The parsed fill replaces the old one whole, latency included: with "fail:3@2" in the
        // file, an override of "always" gives the default latency of 0.5 and not 2.
        const std::optional<AdFill> parsed = parseAdFill(*text, error);
        if (!parsed) {
            return error;
        }
        *fill = *parsed;
    }
    // Checks everything again, since the new switch address hasn't been through any check yet.
    return checkBuildSettings(s);
}

} // namespace

std::string readBuildSettings(const std::filesystem::path& file, BuildSettings& out,
                              const BuildSettingsOverrides& overrides) {
    std::string readError;
    const std::optional<std::string> text = readFile(file, kMaxSettingsBytes, readError);
    if (!text) {
        return file.string() + ": cannot be read: " + readError;
    }
    return parseBuildSettings(*text, file.string(), out, overrides);
}

std::string parseBuildSettings(std::string_view text, const std::string& name, BuildSettings& out,
                               const BuildSettingsOverrides& overrides) {
    // parse throws on malformed text; the catch turns that into an error text like the others.
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception& e) {
        return name + ": " + e.what();
    }
    if (!json.is_object()) {
        return name + ": expected an object of settings";
    }
    // The tables below point into this local, so filling a field through them never touches `out`.
    BuildSettings s;
    const std::vector<std::pair<const char*, std::string*>> texts = {
        {"zorvoGameId", &s.zorvoGameId},
        {"zorvoInterPlacement", &s.zorvoInterPlacement},
        {"zorvoRewardPlacement", &s.zorvoRewardPlacement},
        {"zorvoBannerPlacement", &s.zorvoBannerPlacement},
        {"admobBannerUnitId", &s.admobBannerUnitId},
        {"admobInterstitialUnitId", &s.admobInterstitialUnitId},
        {"adSwitchUrl", &s.adSwitchUrl},
        {"otherAppsUrl", &s.otherAppsUrl},
        {"appStoreUrl", &s.appStoreUrl}};
    const std::vector<std::pair<const char*, AdFill*>> fills = {{"zorvoFill", &s.zorvoFill},
                                                                {"admobFill", &s.admobFill}};
    // Unknown keys are refused before any value is read. The fills are optional, so a misspelt
    // "zorvoFil" would otherwise go unnoticed and leave the default in force.
    for (auto it = json.begin(); it != json.end(); ++it) {
        const bool known = std::any_of(texts.begin(), texts.end(),
                                       [&](const auto& t) { return it.key() == t.first; }) ||
                           std::any_of(fills.begin(), fills.end(),
                                       [&](const auto& f) { return it.key() == f.first; });
        if (!known) {
            return name + ": unknown setting \"" + it.key() + "\"";
        }
    }
    // All of these are required. An empty text gets past this loop and is left to
    // checkBuildSettings.
    for (const auto& [key, field] : texts) {
        if (!json.contains(key) || !json[key].is_string()) {
            return name + ": " + quoted(key) + " must be given as a text";
        }
        *field = json[key].get<std::string>();
    }
    for (const auto& [key, field] : fills) {
        if (!json.contains(key)) {
            // A missing fill keeps AdFill's defaults: always, after 0.5 seconds.
            continue;
        }
        std::string error;
        const std::optional<AdFill> fill =
            json[key].is_string() ? parseAdFill(json[key].get<std::string>(), error) : std::nullopt;
        if (!fill) {
            // The error is empty only when the value wasn't a text, because parseAdFill gives a
            // message with each refusal.
            return name + ": " + quoted(key) + ": " +
                   (error.empty() ? "expected a text such as \"fail:3@0.5\"" : error);
        }
        *field = *fill;
    }
    // The file has to pass on its own before the overrides are applied. An override therefore
    // can't hide a bad switch address in the file, and an error found after this point belongs to
    // the command line.
    if (std::string error = checkBuildSettings(s); !error.empty()) {
        return name + ": " + error;
    }
    if (std::string error = applyOverrides(overrides, s); !error.empty()) {
        return "the command line: " + error;
    }
    out = std::move(s);
    return {};
}

} // namespace ah
