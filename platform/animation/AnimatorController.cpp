/*
 * Reads controller JSON into checked data and samples its key tracks by time. loadFile vets the
 * name and reads the file, parse turns the text into JSON, and ControllerReader fills a new
 * controller section by section. Names become indices on the way: states look up clips and
 * parameters, and transitions look up states, so the order of the sections matters. Errors travel
 * as strings in which empty means success, and a failed read gives null instead of a half-filled
 * controller. Animator uses the indices and durations checked here without testing them again.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/engine/FileRead.h"
#include "platform/engine/SceneLoader.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace ah {

using Json = nlohmann::json;

namespace {

// Gives the index of the last key at or before time, or 0 when time is before them all. Of keys
// that share a time the later one wins: with keys at 0, 1, 1 and 2, time 1 gives index 2, which
// lets a track jump. The callers rule out an empty list first, as they index with the result.
template <class Key> std::size_t segmentAt(const std::vector<Key>& keys, float time) {
    // Keys are few (a handful per track); a linear walk beats anything cleverer here.
    std::size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= time) {
        ++i;
    }
    return i;
}

// The share of the way from key i to the next: keys at 1 and 3 give 0.25 at time 1.5. Before the
// first key the clamp turns a negative share into 0, which holds that key's value. The span test
// avoids a division by 0 when two keys share a time.
template <class Key> float fractionAt(const std::vector<Key>& keys, std::size_t i, float time) {
    if (i + 1 >= keys.size()) {
        return 0.0f;
    }
    const float span = keys[i + 1].time - keys[i].time;
    return span > 0.0f ? std::clamp((time - keys[i].time) / span, 0.0f, 1.0f) : 1.0f;
}

} // namespace

// No keys means no offset, which leaves the object at its rest position. The last key has no
// successor and holds its value from its time on.
Vec3 TransformTrack::positionAt(float time) const {
    if (position.empty()) {
        return Vec3{0.0f};
    }
    const std::size_t i = segmentAt(position, time);
    if (i + 1 >= position.size()) {
        return position[i].value;
    }
    return glm::mix(position[i].value, position[i + 1].value, fractionAt(position, i, time));
}

// glm::slerp takes the shorter way round, so keys of 0 and 270 degrees about one axis turn 90
// degrees the other way; a longer turn needs keys in between.
Quat TransformTrack::rotationAt(float time) const {
    if (rotation.empty()) {
        return kIdentity;
    }
    const std::size_t i = segmentAt(rotation, time);
    if (i + 1 >= rotation.size()) {
        return rotation[i].value;
    }
    return glm::slerp(rotation[i].value, rotation[i + 1].value, fractionAt(rotation, i, time));
}

// The index also fits Animator's value lists; -1 means not found. The kind is part of the match,
// so a bool parameter looked up as a float is not found.
int AnimatorController::findParameter(std::string_view name, ParameterKind kind) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name && parameters_[i].kind == kind) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::findState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Gives each path once, in order of first use. Animator::bind makes its targets in this order and
// finds a track's target by its place in the list.
std::vector<std::string> AnimatorController::animatedPaths() const {
    std::vector<std::string> paths;
    for (const AnimationClip& clip : clips_) {
        for (const TransformTrack& track : clip.tracks) {
            if (std::find(paths.begin(), paths.end(), track.path) == paths.end()) {
                paths.push_back(track.path);
            }
        }
    }
    return paths;
}

// Reads one controller; the first problem found ends the read with a message that says
// where it is ("state 'Open': unknown clip 'opn'").
class ControllerReader {
public:
    explicit ControllerReader(AnimatorController& out) : out_(out) {}

    std::string read(const Json& root) {
        if (!root.is_object()) {
            return "a controller is a JSON object";
        }
        // Unknown keys fail, so a misspelt section such as "transition" is reported instead of
        // being taken as left out.
        for (auto it = root.begin(); it != root.end(); ++it) {
            static const char* const kKeys[] = {"parameters", "clips", "states", "initial",
                                                "transitions"};
            if (std::find(std::begin(kKeys), std::end(kKeys), it.key()) == std::end(kKeys)) {
                return "unknown key '" + it.key() + "'";
            }
        }
        // Parameters, clips and transitions may be left out and are then empty; the empty default
        // for states is refused by readStates.
        std::string error = readParameters(root.value("parameters", Json::object()));
        if (error.empty()) {
            error = readClips(root.value("clips", Json::object()));
        }
        if (error.empty()) {
            error = readStates(root.value("states", Json::array()));
        }
        if (error.empty()) {
            error = readInitial(root);
        }
        if (error.empty()) {
            error = readTransitions(root.value("transitions", Json::array()));
        }
        return error;
    }

private:
    // On false, out may be partly filled; readKeys then gives up on the whole list and does not
    // use it.
    static bool readVec3(const Json& j, Vec3& out) {
        if (!j.is_array() || j.size() != 3) {
            return false;
        }
        for (int i = 0; i < 3; ++i) {
            if (!j[static_cast<std::size_t>(i)].is_number() ||
                !std::isfinite(j[static_cast<std::size_t>(i)].get<double>())) {
                return false;
            }
            out[i] = j[static_cast<std::size_t>(i)].get<float>();
        }
        return true;
    }

    // The type of the default sets the kind: false makes a bool, 0 a float. nlohmann::json keeps
    // object keys sorted, so parameter indices follow the names and not the order in the file; the
    // same holds for clips.
    std::string readParameters(const Json& params) {
        if (!params.is_object()) {
            return "parameters: expected an object of name: default value";
        }
        for (auto it = params.begin(); it != params.end(); ++it) {
            ParameterDef def;
            def.name = it.key();
            if (it->is_boolean()) {
                def.kind = ParameterKind::Bool;
                def.defaultBool = it->get<bool>();
            } else if (it->is_number()) {
                def.kind = ParameterKind::Float;
                def.defaultFloat = it->get<float>();
            } else {
                return "parameter '" + def.name + "': the default must be true, false or a number";
            }
            out_.parameters_.push_back(std::move(def));
        }
        return {};
    }

    // Positions and rotations share this reader; convert turns the three numbers into the value
    // that the key stores.
    template <class Key, class Convert>
    std::string readKeys(const Json& keys, float duration, std::vector<Key>& out, Convert convert) {
        if (!keys.is_array() || keys.empty()) {
            return "expected an array of [time, [x, y, z]] keys";
        }
        float last = -1.0f;
        for (const Json& key : keys) {
            Vec3 v{0.0f};
            if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !readVec3(key[1], v)) {
                return "each key is [time, [x, y, z]]";
            }
            const float time = key[0].get<float>();
            // The negated test makes NaN fail too. Equal times pass, which is how a track jumps,
            // and there is 0.0001 s of slack at the end: in a 0.5 s clip a key at 0.50005 passes
            // and one at 0.51 does not. segmentAt needs the keys in this order.
            if (!(time >= 0.0f) || time > duration + 1e-4f || time < last) {
                return "key times must rise from 0 to the clip's duration";
            }
            last = time;
            out.push_back({time, convert(v)});
        }
        return {};
    }

    // The duration is read first because keys and events are checked against it. A clip that does
    // not loop may have a duration of 0; it is then a single pose and counts as ended as soon as
    // it starts.
    std::string readClip(const std::string& name, const Json& j, AnimationClip& clip) {
        clip.name = name;
        if (!j.is_object() || !j.contains("duration") || !j["duration"].is_number() ||
            !(j["duration"].get<float>() >= 0.0f)) {
            return "clip '" + name + "': needs a \"duration\" in seconds";
        }
        clip.duration = j["duration"].get<float>();
        clip.loop = j.value("loop", false);
        // Animator takes the remainder by a looping clip's duration and divides by it to count
        // rounds, so 0 must not get through.
        if (clip.loop && clip.duration <= 0.0f) {
            return "clip '" + name + "': a looping clip needs a duration above 0";
        }
        const Json tracks = j.value("tracks", Json::array());
        if (!tracks.is_array()) {
            return "clip '" + name + "': tracks: expected an array";
        }
        for (const Json& t : tracks) {
            TransformTrack track;
            if (!t.is_object()) {
                return "clip '" + name + "': each track is an object";
            }
            // Without a path the track moves the animator's own object. Whether the path leads to
            // an object is found out in Animator::bind, which logs a missing one.
            track.path = t.value("path", "");
            const std::string where = "clip '" + name + "': track '" + track.path + "': ";
            if (t.contains("position")) {
                std::string e = readKeys(t["position"], clip.duration, track.position,
                                         [](Vec3 v) { return v; });
                if (!e.empty()) {
                    return where + "position: " + e;
                }
            }
            if (t.contains("rotation")) {
                // Converted once at load, so playing interpolates quaternions and not angles.
                std::string e = readKeys(t["rotation"], clip.duration, track.rotation,
                                         [](Vec3 v) { return fromEulerDegrees(v); });
                if (!e.empty()) {
                    return where + "rotation: " + e;
                }
            }
            clip.tracks.push_back(std::move(track));
        }
        return readEvents(j.value("events", Json::array()), clip);
    }

    // Times may repeat but not go back; Animator::callEvents relies on this to call operations in
    // order of time. The operation's name is checked here just for being present: one that no
    // component has is logged when the event is reached.
    static std::string readEvents(const Json& events, AnimationClip& clip) {
        const std::string where = "clip '" + clip.name + "': events: ";
        if (!events.is_array()) {
            return where + "expected an array of [time, \"Operation\"]";
        }
        float last = 0.0f;
        for (const Json& e : events) {
            if (!e.is_array() || e.size() != 2 || !e[0].is_number() || !e[1].is_string() ||
                e[1].get<std::string>().empty()) {
                return where + "each event is [time, \"Operation\"]";
            }
            const float time = e[0].get<float>();
            if (!(time >= last) || time > clip.duration + 1e-4f) {
                return where + "times must rise from 0 to the clip's duration";
            }
            last = time;
            clip.events.push_back({time, e[1].get<std::string>()});
        }
        return {};
    }

    std::string readClips(const Json& clips) {
        if (!clips.is_object()) {
            return "clips: expected an object of name: clip";
        }
        for (auto it = clips.begin(); it != clips.end(); ++it) {
            AnimationClip clip;
            std::string error = readClip(it.key(), *it, clip);
            if (!error.empty()) {
                return error;
            }
            out_.clips_.push_back(std::move(clip));
        }
        return {};
    }

    int findClip(const std::string& name) const {
        for (std::size_t i = 0; i < out_.clips_.size(); ++i) {
            if (out_.clips_[i].name == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    std::string readStates(const Json& states) {
        if (!states.is_array() || states.empty()) {
            return "states: expected an array of at least one state";
        }
        for (const Json& s : states) {
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
                return "states: each state needs a \"name\"";
            }
            AnimationState state;
            state.name = s["name"].get<std::string>();
            const std::string where = "state '" + state.name + "': ";
            // Looked up before the state is added, or it would find itself.
            if (out_.findState(state.name) >= 0) {
                return where + "named twice";
            }
            // A state may do without a clip: it then puts every target at rest and counts as ended
            // at once.
            if (s.contains("clip")) {
                if (!s["clip"].is_string() ||
                    (state.clip = findClip(s["clip"].get<std::string>())) < 0) {
                    return where + "unknown clip " + s["clip"].dump();
                }
            }
            if (s.contains("speed")) {
                if (!s["speed"].is_number()) {
                    return where + "speed: expected a number";
                }
                state.speed = s["speed"].get<float>();
            }
            // The lookup is limited to float parameters because Animator::advance multiplies the
            // speed by the entry in floats_ at this index.
            if (s.contains("speedParameter")) {
                const Json& p = s["speedParameter"];
                if (!p.is_string() || (state.speedParameter = out_.findParameter(
                                           p.get<std::string>(), ParameterKind::Float)) < 0) {
                    return where + "speedParameter: no float parameter " + p.dump();
                }
            }
            out_.states_.push_back(std::move(state));
        }
        return {};
    }

    std::string readInitial(const Json& root) {
        if (!root.contains("initial")) {
            // Index 0 exists, since readStates has refused an empty array.
            out_.initialState_ = 0;
            return {};
        }
        const Json& initial = root["initial"];
        if (!initial.is_string() ||
            (out_.initialState_ = out_.findState(initial.get<std::string>())) < 0) {
            return "initial: no state " + initial.dump();
        }
        return {};
    }

    // One condition holds one test, and the first key found settles it: "is", then "greater", then
    // "less". A range takes two conditions on the same parameter, such as greater 1 and less 3.
    std::string readCondition(const Json& c, Condition& out) {
        if (!c.is_object() || !c.contains("parameter") || !c["parameter"].is_string()) {
            return "each condition is { \"parameter\": name, and \"is\", \"greater\" or \"less\" }";
        }
        const std::string name = c["parameter"].get<std::string>();
        if (c.contains("is")) {
            if (!c["is"].is_boolean()) {
                return "condition on '" + name + "': \"is\" takes true or false";
            }
            out.parameter = out_.findParameter(name, ParameterKind::Bool);
            out.test = c["is"].get<bool>() ? ConditionTest::IsTrue : ConditionTest::IsFalse;
            return out.parameter < 0 ? "condition: no bool parameter '" + name + "'" : "";
        }
        for (auto [key, test] : {std::pair{"greater", ConditionTest::Greater},
                                 std::pair{"less", ConditionTest::Less}}) {
            if (c.contains(key)) {
                if (!c[key].is_number()) {
                    return "condition on '" + name + "': \"" + key + "\" takes a number";
                }
                out.parameter = out_.findParameter(name, ParameterKind::Float);
                out.test = test;
                out.threshold = c[key].get<float>();
                return out.parameter < 0 ? "condition: no float parameter '" + name + "'" : "";
            }
        }
        return "condition on '" + name + "': needs \"is\", \"greater\" or \"less\"";
    }

    std::string readTransitions(const Json& transitions) {
        if (!transitions.is_array()) {
            return "transitions: expected an array";
        }
        for (std::size_t i = 0; i < transitions.size(); ++i) {
            const Json& t = transitions[i];
            const std::string where = "transition " + std::to_string(i) + ": ";
            if (!t.is_object() || !t.contains("to") || !t["to"].is_string()) {
                return where + "needs \"to\"";
            }
            StateTransition tr;
            const std::string from = t.value("from", "any");
            // "any", which also stands in for a missing "from", skips the lookup and leaves from
            // at its default, so a state with that name cannot be picked out here.
            if (from != "any" && (tr.from = out_.findState(from)) < 0) {
                return where + "no state '" + from + "'";
            }
            if ((tr.to = out_.findState(t["to"].get<std::string>())) < 0) {
                return where + "no state " + t["to"].dump();
            }
            tr.afterClipEnds = t.value("afterClipEnds", false);
            if (t.contains("blend")) {
                if (!t["blend"].is_number() || t["blend"].get<float>() < 0.0f) {
                    return where + "blend: expected seconds, 0 or more";
                }
                tr.blendSeconds = t["blend"].get<float>();
            }
            const Json when = t.value("when", Json::array());
            if (!when.is_array()) {
                return where + "when: expected an array of conditions";
            }
            // All conditions of a transition must hold together; an either-or takes two
            // transitions to the same state.
            for (const Json& c : when) {
                Condition condition;
                std::string error = readCondition(c, condition);
                if (!error.empty()) {
                    return where + error;
                }
                tr.conditions.push_back(condition);
            }
            // A test over no conditions is true, so a transition with nothing to wait for would be
            // taken as soon as its from state allowed it.
            if (tr.conditions.empty() && !tr.afterClipEnds) {
                return where + "needs a condition or \"afterClipEnds\"";
            }
            out_.transitions_.push_back(std::move(tr));
        }
        return {};
    }

    AnimatorController& out_;
};

// error ends up empty when a controller is returned and filled when the result is null. source
// heads each message, so the reader need not know about files.
std::shared_ptr<const AnimatorController> AnimatorController::parse(std::string_view text,
                                                                    const std::string& name,
                                                                    const std::string& source,
                                                                    std::string& error) {
    // Comes before Json::parse, so text that breaks the limits is not parsed at all.
    error = checkSceneTextLimits(text);
    if (!error.empty()) {
        error = source + ": " + error;
        return nullptr;
    }
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& e) {
        error = source + ": not valid JSON: " + e.what();
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->name_ = name;
    // The reader's value() calls throw on a wrong type, such as "loop": 1; caught here, that
    // becomes an error message like the others.
    try {
        error = ControllerReader(*controller).read(root);
    } catch (const Json::exception& e) {
        error = std::string("unexpected value: ") + e.what();
    }
    if (!error.empty()) {
        error = source + ": " + error;
        return nullptr;
    }
    return controller;
}

std::shared_ptr<const AnimatorController>
AnimatorController::loadFile(const std::filesystem::path& contentDir, const std::string& name,
                             std::string& error) {
    // The name comes from scene data: it may only pick a file inside content/animations.
    const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        // isalnum is undefined for negative values, which a plain char can hold, hence the cast.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
    // Dots and slashes are not allowed, so a name such as "../x" stops here, before it becomes
    // part of a path.
    if (!plain) {
        error = "animation controller name '" + name + "' may hold only letters, digits, _ and -";
        return nullptr;
    }
    const std::filesystem::path path = contentDir / "animations" / (name + ".json");
    // A controller is a few states and clips; a file far past that is not one.
    constexpr std::size_t kMaxControllerBytes = 1u << 20;
    std::string why;
    // The limit of 1 << 20 is 1,048,576 bytes. When no text comes back, the reason in why goes
    // into the message with the full path.
    const std::optional<std::string> text = readFile(path, kMaxControllerBytes, why);
    if (!text) {
        error = "no animation controller '" + name + "' (" + path.string() +
                " cannot be read: " + why + ")";
        return nullptr;
    }
    return parse(*text, name, path.string(), error);
}

} // namespace ah
