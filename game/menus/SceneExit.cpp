#include "game/menus/SceneExit.h"

#include "platform/engine/Engine.h"
#include "platform/input/InputNames.h"
#include "platform/input/InputSystem.h"

namespace game {

void SceneExit::onFrame() {
    if (engine().system<ah::InputSystem>().keyDown(ah::input::kEscape)) {
        // A level left with a window open must not carry its pause into the next scene,
        // whose timers run on game time.
        time().setTimeScale(1.0f);
        scenes().load("SchoolSceneMenu");
    }
}

} // namespace game
