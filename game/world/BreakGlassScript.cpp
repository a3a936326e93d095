/*
 * Swaps a whole pane for a broken one when a loose "Pick" item enters the trigger. The start step
 * finds both panes by child order and hides the broken one, which the trigger handler later shows.
 */
#include "game/world/BreakGlassScript.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void BreakGlassScript::describe(ah::TypeBuilder<BreakGlassScript>&) {}

void BreakGlassScript::onStarted() {
    breakSound = getComponent<ah::AudioSource>();
    if (transform().childCount() > 0) {
        wholePane = &transform().child(0).object();
    }
    if (transform().childCount() > 1) {
        brokenPane = &transform().child(1).object();
    }
    if (brokenPane) {
        brokenPane->setActive(false);
    }
}

void BreakGlassScript::onTriggerEnter(ah::Collider& other) {
    ah::SceneObject& item = other.object();
    // PickUpItem turns gravity off and ThrowItem turns it on again, so a carried item passes
    // without effect.
    const ah::Rigidbody* body = item.getComponent<ah::Rigidbody>();
    // No speed threshold: an item with its gravity on breaks the glass however slowly.
    if (!item.compareTag("Pick") || body == nullptr || !body->useGravity() || isBroken) {
        return;
    }
    if (wholePane) {
        wholePane->setActive(false);
    }
    if (breakSound) {
        breakSound->play();
    }
    // Later items stop at the test above, so the sound and the timed removal happen once.
    isBroken = true;
    if (brokenPane) {
        brokenPane->setActive(true);
        scenes().destroy(*brokenPane, 8.0f);
    }
}

} // namespace game
