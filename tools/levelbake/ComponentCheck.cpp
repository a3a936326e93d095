/*
 * Walks the scene's object tree depth first and compares the keys of each component with the
 * registered type's fields. Each level extends the path of its parent, so an error can say where
 * it was found. An empty string means no mismatch, and the first message found is passed straight
 * up and ends the walk.
 */
#include "tools/levelbake/ComponentCheck.h"

#include "platform/engine/ComponentRegistry.h"

#include <algorithm>

namespace levelbake {

namespace {

using Json = nlohmann::json;

// A component's own keys beside its fields.
bool isReservedKey(const std::string& key) {
    return key == "type" || key == "enabled";
}

// A name wins over a template, and a template is shown in brackets: an unnamed player object under
// "House" reads "House/(player)".
std::string pathOf(const std::string& parent, const Json& object) {
    const std::string name = object.contains("name") ? object["name"].get<std::string>()
                             : object.contains("template")
                                 ? "(" + object["template"].get<std::string>() + ")"
                                 : "(unnamed)";
    return parent.empty() ? name : parent + "/" + name;
}

std::string checkComponent(const Json& component, const std::string& path,
                           const ah::ComponentRegistry& registry) {
    // A component without a type is looked up under an empty name, so it is reported like an
    // unknown one.
    const std::string typeName = component.value("type", "");
    const ah::ComponentType* type = registry.find(typeName);
    if (type == nullptr) {
        return path + ": no component type is registered as '" + typeName + "'";
    }
    const auto& fields = type->fields();
    for (const auto& item : component.items()) {
        const std::string& key = item.key();
        // Only the key is compared; the kind of value it holds is not looked at.
        const bool known = std::any_of(fields.begin(), fields.end(),
                                       [&](const ah::FieldInfo& f) { return f.name == key; });
        if (!known && !isReservedKey(key)) {
            return path + ": " + typeName + " has no field '" + key + "'";
        }
    }
    return {};
}

std::string checkObjects(const Json& objects, const std::string& parent,
                         const ah::ComponentRegistry& registry) {
    for (const Json& object : objects) {
        const std::string path = pathOf(parent, object);
        // An object's own components come before its children, and a missing list counts as empty.
        for (const Json& component : object.value("components", Json::array())) {
            if (std::string error = checkComponent(component, path, registry); !error.empty()) {
                return error;
            }
        }
        if (std::string error =
                checkObjects(object.value("children", Json::array()), path, registry);
            !error.empty()) {
            return error;
        }
    }
    return {};
}

} // namespace

std::string checkComponents(const Json& scene, const ah::ComponentRegistry& registry) {
    return checkObjects(scene.value("objects", Json::array()), "", registry);
}

} // namespace levelbake
