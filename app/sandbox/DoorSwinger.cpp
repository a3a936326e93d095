/*
 * Adds up frame time and, once it reaches the period, flips the door's state and hands it to the
 * animator.
 */
#include "app/sandbox/DoorSwinger.h"

#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"

namespace app {

void DoorSwinger::onFrame() {
    elapsed_ += time().deltaTime();
    if (elapsed_ < period) {
        return;
    }
    // The excess is dropped: with a period of 3, reaching 3.1 restarts from 0, not 0.1.
    elapsed_ = 0.0f;
    open_ = !open_;
    if (auto* animator = getComponent<ah::Animator>()) {
        animator->setBool("OpenDoor", open_);
    }
}

} // namespace app
