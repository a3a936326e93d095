#pragma once

namespace ah {
class ComponentRegistry;
}

namespace game {

// The ad controller and the sandbox's ad caller.
void registerAdsComponents(ah::ComponentRegistry& registry);

} // namespace game
