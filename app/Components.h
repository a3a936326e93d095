#pragma once

namespace ah {
class ComponentRegistry;
}

namespace app {

// Every component type the scenes may name: the engine's, the game's and the sandboxes'. The
// program loads scenes with them; the level baker checks what it writes against them.
void registerComponents(ah::ComponentRegistry& registry);

} // namespace app
