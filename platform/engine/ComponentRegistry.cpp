#include "platform/engine/ComponentRegistry.h"

#include "platform/engine/Component.h"

#include <algorithm>

namespace ah {

const Operation* ComponentType::findOperation(std::string_view name) const {
    for (const Operation& op : operations_) {
        if (op.name == name) {
            return &op;
        }
    }
    return nullptr;
}

std::unique_ptr<Component> ComponentType::create() const {
    auto component = factory_();
    component->type_ = this;
    return component;
}

ComponentType& ComponentRegistry::insert(std::type_index index,
                                         std::unique_ptr<ComponentType> type) {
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

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, type] : byName_) {
        out.push_back(name);
    }
    return out;
}

void readFields(const std::vector<FieldInfo>& fields, const SceneValue& value, void* owner,
                LoadContext& context, std::string_view ownerName,
                const std::vector<std::string>& reservedKeys) {
    if (!value.isObject()) {
        context.fail("expected an object, got " + value.kind());
        return;
    }
    for (const std::string& key : value.keys()) {
        if (context.failed()) {
            return;
        }
        if (std::find(reservedKeys.begin(), reservedKeys.end(), key) != reservedKeys.end()) {
            continue;
        }
        auto field = std::find_if(fields.begin(), fields.end(),
                                  [&](const FieldInfo& f) { return f.name == key; });
        if (field == fields.end()) {
            context.fail(std::string("unknown field '") + key + "'" +
                         (ownerName.empty() ? "" : " of " + std::string(ownerName)));
            return;
        }
        auto member = value.member(key);
        FieldScope scope(context, key);
        field->codec->read(*member, field->address(owner), context);
        if (context.failed()) {
            return;
        }
    }
}

} // namespace ah
