#pragma once

namespace ah {

class ComponentRegistry;

// Colliders, bodies and character bodies under the names scenes use.
void registerPhysicsComponents(ComponentRegistry& registry);

} // namespace ah
