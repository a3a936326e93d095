// The player's actions on the world: the view ray's three checks, carrying and throwing,
// doors and locks, hiding, the key and food.
#include "game/Show.h"
#include "game/interface/UIController.h"
#include "game/player/FirstPersonController.h"
#include "game/world/DoorContrScript.h"
#include "game/world/HidingCam.h"
#include "game/world/LockControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

// The in-play groups a hidden player does not need; the page counter (hud6) stays.
std::vector<ah::SceneObject*> inPlayGroups(UIController& ui) {
    // Hide and UnHide both go through this list, so the groups the first puts away are the ones
    // the second brings back.
    return {ui.hud1.get(), ui.hud3.get(), ui.hud2.get(),
            ui.hud5.get(), ui.hud4.get(), ui.hud7.get()};
}

} // namespace

void FirstPersonController::playOnce(const ah::AudioClipRef& clip) {
    if (m_Audio && clip) {
        m_Audio->playOneShot(clip);
    }
}

void FirstPersonController::CheckPickUpTarget() {
    viewHit = physics_->raycast(viewRay, 3.0f, physics_->defaultRayLayers());
    if (!ui) {
        return;
    }
    if (!viewHit) {
        show(ui->takeButton, false);
        return;
    }
    // Anything else under the ray leaves the button and the last item as they were.
    if (viewHit->object->compareTag("Pick") && !isCarrying) {
        targetItem = viewHit->object;
        show(ui->takeButton, true);
        // The listener reads targetItem when pressed, so looking at another item needs no new
        // listener.
        attachOnce(ui->takeButton, pickUpListenerSet, &FirstPersonController::PickUpItem);
    }
}

void FirstPersonController::PickUpItem() {
    ah::SceneObject* item = targetItem.get();
    if (item == nullptr || !holdPoint) {
        return;
    }
    // No gravity and heavy damping keep the carried body steady until ThrowItem writes its own
    // fixed values over them. BreakGlassScript also reads the gravity flag, so a carried item does
    // not break glass.
    if (auto* body = item->getComponent<ah::Rigidbody>()) {
        body->setAngularDrag(10.0f);
        body->setDrag(10.0f);
        body->setUseGravity(false);
        body->setMass(0.0f);
    }
    isCarrying = true;
    const ah::Transform& hold = holdPoint->transform();
    item->transform().setPosition(hold.position());
    item->transform().setLocalRotation(hold.rotation());
    // The item becomes a sibling of the hold point, which makes up the two children that
    // FollowHoldPoint looks for.
    item->transform().setParent(hold.parent(), true);
    // The flag is cleared along with the listeners below, so that CheckPickUpTarget can attach a
    // fresh one for the next item.
    pickUpListenerSet = false;
    if (ui) {
        if (ui->takeButton) {
            ui->takeButton->removeAllListeners();
        }
        show(ui->takeButton, false);
        show(ui->throwButton, true);
    }
    show(throwForceSlider, false);
}

void FirstPersonController::FollowHoldPoint() {
    // While an item is carried the camera's object holds the hold point and the item.
    if (transform().childCount() == 0 || transform().child(0).childCount() != 2) {
        return;
    }
    ah::SceneObject* item = targetItem.get();
    if (item == nullptr || !holdPoint) {
        return;
    }
    ah::Transform& t = item->transform();
    const ah::Transform& hold = holdPoint->transform();
    // Within 0.00001 units and at almost the same rotation, the item counts as in place and is
    // left alone.
    const ah::Vec3 offset = t.position() - hold.position();
    if (glm::dot(offset, offset) < 1e-10f && glm::dot(t.rotation(), hold.rotation()) > 0.999999f) {
        return;
    }
    // The item catches up at 3 units a second, so a frame of 0.02 seconds moves it at most 0.06
    // units.
    t.setPosition(ah::moveTowards(t.position(), hold.position(), 3.0f * time().deltaTime()));
    t.setRotation(ah::slerpClamped(t.rotation(), hold.rotation(),
                                   1.5f * static_cast<float>(time().gameTime())));
    // An item still 3 units or more away after the step is put straight on the hold point.
    if (glm::length(t.position() - hold.position()) >= 3.0f) {
        t.setPositionAndRotation(hold.position(), hold.rotation());
    }
}

void FirstPersonController::DropButtonDown() {
    // A second sequence would move the same gauge, and DropButtonUp could stop only the one held
    // in throwForceRoutine.
    if (chargingThrow) {
        return;
    }
    throwForceRoutine = startSequence(ThrowForceCycle());
    show(throwForceSlider, true);
}

ah::Sequence FirstPersonController::ThrowForceCycle() {
    chargingThrow = true;
    if (!throwForceSlider) {
        co_return;
    }
    ah::Slider& gauge = *throwForceSlider;
    gauge.setValue(0.0f);
    // One step a frame: the gauge climbs to its top in 66 steps and falls back in 66.
    do {
        co_await ah::waitSeconds(time().deltaTime() * 0.01);
        gauge.setValue(gauge.value() + kThrowForceStep);
    } while (gauge.value() < kThrowForceMax);
    do {
        co_await ah::waitSeconds(time().deltaTime() * 0.01);
        gauge.setValue(gauge.value() - kThrowForceStep);
    } while (gauge.value() > 0.0f);
    chargingThrow = false;
    // Each rise and fall is one sequence that starts its successor; storing the new handle lets
    // DropButtonUp stop whichever round is running.
    throwForceRoutine = startSequence(ThrowForceCycle());
}

void FirstPersonController::DropButtonUp() {
    // The gauge is stopped before it is read, and throwForce is set before ThrowItem uses it.
    // Without a slider the force is 0 and the item just drops.
    stopSequence(throwForceRoutine);
    chargingThrow = false;
    throwForce = throwForceSlider ? throwForceSlider->value() : 0.0f;
    show(throwForceSlider, false);
    ThrowItem();
}

void FirstPersonController::ThrowItem() {
    ah::SceneObject* item = targetItem.get();
    ah::Rigidbody* body = item != nullptr ? item->getComponent<ah::Rigidbody>() : nullptr;
    // Mass goes back before the impulse below, whose effect depends on it: at mass 1 the impulse
    // equals the change in velocity.
    if (body != nullptr) {
        body->setUseGravity(true);
        body->setMass(1.0f);
        body->setDrag(0.05f);
        body->setAngularDrag(0.0f);
    }
    isCarrying = false;
    playOnce(throwSound);
    if (item != nullptr) {
        item->transform().setParent(nullptr, true);
    }
    // The 5 added to the height lifts every throw: a level view of (0, 0, -1) with a force of 0.5
    // gives (0, 2.5, -5), and even a view straight down gives 4 times the force upwards.
    if (body != nullptr && m_ViewCamera) {
        const ah::Vec3 f = m_ViewCamera->transform().forward();
        body->addImpulse(
            {f.x * 10.0f * throwForce, (f.y + 5.0f) * throwForce, f.z * 10.0f * throwForce});
    }
    pickUpListenerSet = false;
    if (ui) {
        show(ui->throwButton, false);
    }
}

ah::SceneObject* FirstPersonController::actionRayHit(std::string_view tag) {
    // This ray reaches half a unit further than the pick-up ray. A miss and a hit on another tag
    // both give null, so callers treat either as a lost target.
    viewHit = physics_->raycast(viewRay, 3.5f, ah::LayerMask::all().without(ignoreLayers));
    return viewHit && viewHit->object->compareTag(tag) ? viewHit->object : nullptr;
}

// The flag keeps repeated checks from adding the action twice, which would run it twice a press.
// It is set only when the button exists, so a missing button is tried again.
void FirstPersonController::attachOnce(const ah::Ref<ah::Button>& button, bool& listenerSet,
                                       void (FirstPersonController::*action)()) {
    if (!listenerSet && button) {
        button->addListener(*this, [this, action] { (this->*action)(); });
        listenerSet = true;
    }
}

// The listeners and the flag go together: a flag left set would keep attachOnce from attaching
// again, and listeners left behind would pile up.
void FirstPersonController::loseActionTarget(ah::SceneObject* button,
                                             const ah::Ref<ah::Button>& widget, bool& listenerSet) {
    show(button, false);
    if (widget) {
        widget->removeAllListeners();
    }
    listenerSet = false;
}

void FirstPersonController::CheckDoorTarget() {
    if (ah::SceneObject* door = actionRayHit("Door")) {
        targetDoor = door->getComponent<DoorContrScript>();
        // A locked door leaves the button as it was, but the action is attached all the same.
        if (ui && targetDoor && targetDoor->isUnlocked) {
            show(ui->doorButton, true);
        }
        attachOnce(doorButtonWidget, doorListenerSet, &FirstPersonController::ControlDoor);
        return;
    }
    targetDoor = nullptr;
    loseActionTarget(ui ? ui->doorButton.get() : nullptr, doorButtonWidget, doorListenerSet);
}

void FirstPersonController::ControlDoor() {
    // The door keeps isOpen itself and the enemy's trigger changes it too, so a press acts on the
    // door's present state.
    if (DoorContrScript* door = targetDoor.get()) {
        if (door->isOpen) {
            door->CloseDoor();
        } else {
            door->OpenDoor();
        }
    }
    playOnce(doorSound);
}

void FirstPersonController::CheckLockTarget() {
    if (ah::SceneObject* lock = actionRayHit("Lock")) {
        // Without the key a lock in view changes nothing.
        if (!hasKey) {
            return;
        }
        targetLock = lock->getComponent<LockControl>();
        if (ui) {
            show(ui->lockButton, true);
        }
        attachOnce(lockButtonWidget, lockListenerSet, &FirstPersonController::OpenLock);
        return;
    }
    // An opened lock ends up here as well: LockControl::OpenLock changes its tag, so the next
    // check no longer finds "Lock" and the button goes.
    targetLock = nullptr;
    loseActionTarget(ui ? ui->lockButton.get() : nullptr, lockButtonWidget, lockListenerSet);
}

void FirstPersonController::OpenLock() {
    if (LockControl* lock = targetLock.get()) {
        // The key is not used up: it opens every lock.
        lock->OpenLock();
        playOnce(unlockSound);
    }
}

void FirstPersonController::Hide() {
    HidingCam* place = hidingPlace.get();
    if (place == nullptr) {
        return;
    }
    time().setTimeScale(1.0f);
    place->ActivateHideCamera();
    // From here both trigger handlers skip their "Bed" case, so hidingPlace is kept for UnHide.
    isHidden = true;
    if (ui) {
        for (ah::SceneObject* group : inPlayGroups(*ui)) {
            show(group, false);
        }
        show(ui->leaveHidingButton, true);
        show(ui->hideButton, false);
    }
}

void FirstPersonController::UnHide() {
    HidingCam* place = hidingPlace.get();
    if (place == nullptr) {
        return;
    }
    time().setTimeScale(1.0f);
    place->DisActivateHideCamera();
    isHidden = false;
    if (ui) {
        show(ui->leaveHidingButton, false);
        for (ah::SceneObject* group : inPlayGroups(*ui)) {
            show(group, true);
        }
    }
}

void FirstPersonController::EatFood() {
    // The test keeps the count from going below 0.
    if (foodCount >= 1) {
        --foodCount;
        stamina += 25.0f;
        playOnce(eatSound);
    }
    if (!ui) {
        return;
    }
    if (ui->foodText) {
        ui->foodText->setText(std::to_string(foodCount));
    }
    // With 2 portions a press leaves 1 and the button stays; eating the last one hides the button
    // and blanks the "0" just written.
    if (foodCount <= 0) {
        show(ui->eatButton, false);
        if (ui->foodText) {
            ui->foodText->setText("");
        }
    }
}

} // namespace game
