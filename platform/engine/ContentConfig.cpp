/*
 * Loads the layer table and scene lists from two JSON files and hands them to the engine and to
 * the caller's SceneConfig. Errors travel as texts: an empty one means success, and the first
 * failure ends the load. layers.json goes first, and within it the layer names go in before the
 * collision pairs, because those pairs are resolved through the names. Nothing from scenes.json
 * reaches the scene manager until that whole file has been checked.
 */
#include "platform/engine/ContentConfig.h"

#include "platform/engine/Engine.h"
#include "platform/engine/FileRead.h"

#include <nlohmann/json.hpp>

namespace ah {

namespace {

using Json = nlohmann::json;

// Config files are a few lines; anything near this size is not one.
constexpr std::size_t kMaxConfigBytes = 1u << 20;

// Returns an empty text on success. `out` is assigned only when parsing succeeds, so an unreadable
// or malformed file leaves it as it was.
std::string readJson(const std::filesystem::path& path, Json& out) {
    std::string error;
    const std::optional<std::string> text = readFile(path, kMaxConfigBytes, error);
    if (!text) {
        return path.string() + ": cannot be read: " + error;
    }
    try {
        out = Json::parse(*text);
    } catch (const Json::exception& e) {
        return path.string() + ": " + e.what();
    }
    if (!out.is_object()) {
        return path.string() + ": expected an object";
    }
    return {};
}

// A missing key is an empty list, not an error. `error` is written only on failure and never
// cleared here, so several calls can share one variable.
std::vector<std::string> stringList(const Json& j, const char* key, std::string& error,
                                    const std::string& file) {
    std::vector<std::string> out;
    if (!j.contains(key)) {
        return out;
    }
    if (!j[key].is_array()) {
        error = file + ": \"" + key + "\" must be an array of texts";
        return out;
    }
    for (const Json& e : j[key]) {
        if (!e.is_string()) {
            error = file + ": \"" + key + "\" must be an array of texts";
            return {};
        }
        out.push_back(e.get<std::string>());
    }
    return out;
}

} // namespace

std::string applyContentConfig(Engine& engine, SceneConfig& out) {
    const auto configDir = engine.config().contentDir / "config";
    Json layers;
    std::string error = readJson(configDir / "layers.json", layers);
    if (!error.empty()) {
        return error;
    }
    if (!layers.contains("layers") || !layers["layers"].is_object()) {
        return (configDir / "layers.json").string() + ": expected { \"layers\": { index: name } }";
    }
    for (auto it = layers["layers"].begin(); it != layers["layers"].end(); ++it) {
        // A key that is no number leaves -1 here, so the range check below rejects it together
        // with keys such as "32".
        int index = -1;
        try {
            index = std::stoi(it.key());
        } catch (const std::exception&) {
        }
        if (index < 0 || index > 31 || !it->is_string()) {
            return (configDir / "layers.json").string() + ": layer '" + it.key() +
                   "' must be a number from 0 to 31 with a name";
        }
        engine.layers().setName(index, it->get<std::string>());
    }
    const std::string layersFile = (configDir / "layers.json").string();
    if (layers.contains("doNotCollide")) {
        const Json& pairs = layers["doNotCollide"];
        auto bad = [&] {
            return layersFile +
                   ": \"doNotCollide\" lists pairs of layer names, [[\"Player\", \"Items\"]]";
        };
        if (!pairs.is_array()) {
            return bad();
        }
        for (const Json& pair : pairs) {
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() ||
                !pair[1].is_string()) {
                return bad();
            }
            // Needs the setName calls above to have run. With 3 named "Player" and 7 named
            // "Items", the pair ["Player", "Items"] is stored as (3, 7).
            const auto a = engine.layers().find(pair[0].get<std::string>());
            const auto b = engine.layers().find(pair[1].get<std::string>());
            if (!a || !b) {
                return layersFile + ": \"doNotCollide\" names a layer there is not";
            }
            out.layersThatDoNotCollide.emplace_back(*a, *b);
        }
    }

    Json scenes;
    const std::string scenesFile = (configDir / "scenes.json").string();
    error = readJson(configDir / "scenes.json", scenes);
    if (!error.empty()) {
        return error;
    }
    out.buildList = stringList(scenes, "buildList", error, scenesFile);
    auto names = stringList(scenes, "uniqueNames", error, scenesFile);
    auto tags = stringList(scenes, "uniqueTags", error, scenesFile);
    // One check covers all three lists, since a later successful call does not erase an earlier
    // message.
    if (!error.empty()) {
        return error;
    }
    // The first entry of the build list is the default start; an explicit "firstScene" replaces it
    // and need not be in the list.
    out.firstScene = out.buildList.empty() ? "" : out.buildList.front();
    if (scenes.contains("firstScene")) {
        if (!scenes["firstScene"].is_string()) {
            return scenesFile + ": \"firstScene\" must be a scene name";
        }
        out.firstScene = scenes["firstScene"].get<std::string>();
    }
    if (out.firstScene.empty()) {
        return scenesFile + ": no scene to start in";
    }
    // The build list also stays in `out` for the caller, while the names and tags are local and
    // can be moved away.
    engine.scenes().setBuildList(out.buildList);
    engine.scenes().setUniqueNames(std::move(names));
    engine.scenes().setUniqueTags(std::move(tags));
    return {};
}

} // namespace ah
