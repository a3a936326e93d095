/*
 * Answers questions about one parsed JSON value through an untyped pointer, which keeps
 * nlohmann::json out of the header. The is... methods test the type and the as... methods convert,
 * so a reader tests first: converting a value of the wrong type throws. at and member return
 * further views into the same document, which must outlive them all.
 */
#include "platform/engine/SceneValue.h"

#include <nlohmann/json.hpp>

namespace ah {

namespace {
// The node must point to a live nlohmann::json; neither the cast nor the callers check it.
const nlohmann::json& json(const void* node) {
    return *static_cast<const nlohmann::json*>(node);
}
} // namespace

bool SceneValue::isNull() const {
    return json(node_).is_null();
}
bool SceneValue::isBool() const {
    return json(node_).is_boolean();
}
bool SceneValue::isNumber() const {
    return json(node_).is_number();
}
bool SceneValue::isInteger() const {
    const auto& j = json(node_);
    if (j.is_number_integer()) {
        return true;
    }
    if (j.is_number_float()) {
        const double d = j.get<double>();
        // A float counts as an integer when truncation loses nothing: 3.0 gives 3 and passes, 3.5
        // gives 3 and fails.
        return d == static_cast<double>(static_cast<std::int64_t>(d));
    }
    return false;
}
bool SceneValue::isString() const {
    return json(node_).is_string();
}
bool SceneValue::isArray() const {
    return json(node_).is_array();
}
bool SceneValue::isObject() const {
    return json(node_).is_object();
}

std::string SceneValue::kind() const {
    const auto& j = json(node_);
    if (j.is_number()) {
        return "number";
    }
    return j.type_name();
}

bool SceneValue::asBool() const {
    return json(node_).get<bool>();
}
double SceneValue::asNumber() const {
    return json(node_).get<double>();
}
std::int64_t SceneValue::asInteger() const {
    const auto& j = json(node_);
    // A float loses its fraction here, so 3.0 reads as 3; isInteger tells beforehand whether there
    // is one to lose.
    return j.is_number_integer() ? j.get<std::int64_t>()
                                 : static_cast<std::int64_t>(j.get<double>());
}
std::string SceneValue::asString() const {
    return json(node_).get<std::string>();
}

std::size_t SceneValue::size() const {
    const auto& j = json(node_);
    // The library counts a string or number as one element; here anything but an array or object
    // has size 0.
    return j.is_array() || j.is_object() ? j.size() : 0;
}

SceneValue SceneValue::at(std::size_t index) const {
    // Throws when the index is past the end or the value is not an array.
    return SceneValue(&json(node_).at(index));
}

std::optional<SceneValue> SceneValue::member(std::string_view key) const {
    const auto& j = json(node_);
    if (!j.is_object()) {
        return std::nullopt;
    }
    auto it = j.find(key);
    if (it == j.end()) {
        return std::nullopt;
    }
    // A member that is present but null still gives a view, so callers can tell it from an absent
    // one.
    return SceneValue(&*it);
}

std::vector<std::string> SceneValue::keys() const {
    std::vector<std::string> out;
    const auto& j = json(node_);
    if (j.is_object()) {
        // nlohmann::json keeps object members sorted, so the keys come in that order and not in
        // the file's.
        for (auto it = j.begin(); it != j.end(); ++it) {
            out.push_back(it.key());
        }
    }
    return out;
}

} // namespace ah
