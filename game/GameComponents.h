#pragma once

namespace ah {
class ComponentRegistry;
}

namespace game {

// Every component of the game, by the name scenes give it.
void registerGameComponents(ah::ComponentRegistry& registry);

} // namespace game
