/*
 * Fills the registry with the component types scenes can name, a few directly and the rest through
 * the registration functions of the engine's modules and the game; Runtime's constructor calls it,
 * before start() or validateAll() reads a scene.
 */
#include "app/Components.h"

#include "app/sandbox/DoorSwinger.h"
#include "app/sandbox/LifecycleNarrator.h"
#include "game/GameComponents.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/navigation/NavigationComponents.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/RegisterUiComponents.h"

namespace app {

void registerComponents(ah::ComponentRegistry& r) {
    // The name is separate text, so renaming the class does not change it.
    r.add<LifecycleNarrator>("LifecycleNarrator");
    r.add<DoorSwinger>("DoorSwinger");
    r.add<ah::AudioSource>("AudioSource");
    r.add<ah::AudioListener>("AudioListener");
    ah::registerUiComponents(r);
    ah::registerPhysicsComponents(r);
    ah::registerNavigationComponents(r);
    ah::registerRenderComponents(r);
    ah::registerAnimationComponents(r);
    game::registerGameComponents(r);
}

} // namespace app
