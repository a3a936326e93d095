/*
 * Records for each component class how to create it and what it offers to scenes. add fills a
 * ComponentType, lets the class describe itself through a TypeBuilder, and hands it to insert,
 * which takes ownership and indexes it.
 */
#pragma once

#include "platform/engine/ComponentType.h"
#include "platform/engine/FieldCodec.h"
#include "platform/engine/FieldInfo.h"
#include "platform/engine/FieldScope.h"
#include "platform/engine/LoadContext.h"
#include "platform/engine/Operation.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneValue.h"
#include "platform/engine/StructBuilder.h"
#include "platform/engine/TypeBuilder.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace ah {

// Every component type the scenes may name, with its fields and operations.
class ComponentRegistry {
public:
    // T must derive from Component and be default-constructible.
    template <class T> ComponentType& add(std::string name) {
        auto type = std::make_unique<ComponentType>();
        type->name_ = std::move(name);
        type->factory_ = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        // Casts to T before dropping the type, since a T with several bases may start at another
        // address than its Component part.
        type->self_ = [](Component& c) -> void* { return static_cast<void*>(&static_cast<T&>(c)); };
        // Other types are registered without fields or operations.
        if constexpr (Describable<T>) {
            TypeBuilder<T> builder(*type);
            T::describe(builder);
        }
        return insert(std::type_index(typeid(T)), std::move(type));
    }

    const ComponentType* find(std::string_view name) const;
    const ComponentType* find(std::type_index type) const;
    std::vector<std::string> names() const;

private:
    ComponentType& insert(std::type_index index, std::unique_ptr<ComponentType> type);

    // Owns the types; the maps only point to them.
    std::vector<std::unique_ptr<ComponentType>> types_;
    std::map<std::string, const ComponentType*, std::less<>> byName_;
    std::map<std::type_index, const ComponentType*> byType_;
};

} // namespace ah

#include "platform/engine/FieldTraits.h"
