/*
 * Finds operations by name and makes components that point back to their type, which must
 * therefore outlive them.
 */
#include "platform/engine/ComponentType.h"

#include "platform/engine/Component.h"

namespace ah {

const Operation* ComponentType::findOperation(std::string_view name) const {
    for (const Operation& op : operations_) {
        if (op.name == name) {
            return &op;
        }
    }
    // Component turns this null into a logged error.
    return nullptr;
}

std::unique_ptr<Component> ComponentType::create() const {
    auto component = factory_();
    component->type_ = this;
    return component;
}

} // namespace ah
