/*
 * Holds what the registry knows of one component class, with the class itself hidden behind two
 * functions. ComponentRegistry::add sets both; until then create and self would throw.
 */
#pragma once

#include "platform/engine/FieldInfo.h"
#include "platform/engine/Operation.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ah {

class Component;
class ComponentRegistry;
template <class T> class TypeBuilder;

// A component type as scenes name it: how to make one, its fields and its operations.
class ComponentType {
public:
    const std::string& name() const { return name_; }
    const std::vector<FieldInfo>& fields() const { return fields_; }
    const Operation* findOperation(std::string_view name) const;
    const std::vector<Operation>& operations() const { return operations_; }
    std::unique_ptr<Component> create() const;
    // The component must be of this very type: the cast behind it is unchecked.
    void* self(Component& component) const { return self_(component); }

private:
    template <class T> friend class TypeBuilder;
    friend class ComponentRegistry;

    std::string name_;
    std::function<std::unique_ptr<Component>()> factory_;
    std::function<void*(Component&)> self_;
    std::vector<FieldInfo> fields_;
    // findOperation returns pointers into this vector, which adding operations could invalidate.
    std::vector<Operation> operations_;
};

} // namespace ah
