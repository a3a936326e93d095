/*
 * Holds the splash in a sequence that tests the frame count before each one-frame wait.
 */
#include "game/menus/Logo.h"

#include "platform/engine/Engine.h"

namespace game {

void Logo::onStarted() {
    startSequence(WaitForFrames());
}

ah::Sequence Logo::WaitForFrames() {
    while (time().frameCount() < kFrames) {
        co_await ah::nextFrame();
    }
    scenes().load("MainMenu");
}

} // namespace game
