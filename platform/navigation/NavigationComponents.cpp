/*
 * Puts NavAgent into the given component registry under the string "NavAgent".
 */
#include "platform/navigation/NavigationComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/navigation/NavAgent.h"

namespace ah {

void registerNavigationComponents(ComponentRegistry& registry) {
    registry.add<NavAgent>("NavAgent");
}

} // namespace ah
