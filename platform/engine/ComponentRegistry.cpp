/*
 * Stores registered types and finds them by scene name or C++ type; an unknown key gives null.
 */
#include "platform/engine/ComponentRegistry.h"

namespace ah {

ComponentType& ComponentRegistry::insert(std::type_index index,
                                         std::unique_ptr<ComponentType> type) {
    // Moving the unique_ptr leaves the type where it is, so this reference and both map entries
    // stay valid.
    ComponentType& ref = *type;
    byName_[ref.name()] = &ref;
    byType_[index] = &ref;
    types_.push_back(std::move(type));
    return ref;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

// The names come out sorted, as the map keeps them.
std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, type] : byName_) {
        out.push_back(name);
    }
    return out;
}

} // namespace ah
