#pragma once

namespace ah {

class ComponentRegistry;

// The navigation agent under the name scenes use.
void registerNavigationComponents(ComponentRegistry& registry);

} // namespace ah
