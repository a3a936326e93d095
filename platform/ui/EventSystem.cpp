/*
 * Turns frames of input into calls on interface components. process() first requires an active
 * input module that accepts the frame, then delivers pointers, then virtual buttons. An entry in
 * presses_ ties a pointer to the component it went down on, so later drags and the release go
 * there wherever the pointer moves; holds_ does the same for virtual buttons. Handlers may change
 * these lists, for example by deactivating this component, so entries are removed before their
 * ending is reported.
 */
#include "platform/ui/EventSystem.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/PointerKeyboardModule.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>

namespace ah {

void EventSystem::onActivated() {
    if (auto* ui = engine().findSystem<UiSystem>()) {
        ui->addEventSystem(*this);
    }
}

void EventSystem::onDeactivated() {
    // Ends what is under way, so a handler that got a press is not left waiting for its release.
    endAll();
    if (auto* ui = engine().findSystem<UiSystem>()) {
        ui->removeEventSystem(*this);
    }
}

bool EventSystem::isInCharge() const {
    const UiSystem* ui = engine().findSystem<UiSystem>();
    return ui != nullptr && ui->eventSystem() == this;
}

// Climbs from the graphic that was hit to its ancestors and takes the first enabled handler, so a
// press on a label inside a button reaches the button. Both pointers are to the same component:
// one to track it by, one to call it through.
std::pair<Component*, PointerHandler*> EventSystem::handlerFor(const Graphic* hit) {
    if (hit == nullptr) {
        return {nullptr, nullptr};
    }
    for (Transform* t = &hit->object().transform(); t != nullptr; t = t->parent()) {
        for (const auto& c : t->object().components()) {
            if (auto* handler = dynamic_cast<PointerHandler*>(c.get());
                handler && c->isActiveAndEnabled()) {
                return {c.get(), handler};
            }
        }
    }
    return {nullptr, nullptr};
}

void EventSystem::process(const UiInputFrame& frame, UiSystem& ui) {
    const auto* module = getComponent<PointerKeyboardModule>();
    if (module == nullptr || !module->isActiveAndEnabled()) {
        // Logged once, not every frame.
        if (!reportedNoModule_) {
            reportedNoModule_ = true;
            log().info("EventSystem on " + object().path() +
                       " has no active PointerKeyboardModule: no input reaches the interface");
        }
        endAll();
        return;
    }
    if (!module->accepts(frame)) {
        endAll();
        return;
    }
    deliverPointers(frame, ui);
    deliverVirtualButtons(frame, ui);
}

// Reports the release and, when `clickWith` is given, perhaps a click. Callers pass a copy of the
// press that is no longer in presses_.
void EventSystem::end(const Press& press, Vec2 position, UiSystem* clickWith) {
    Component* handler = press.handler.get();
    if (handler == nullptr) {
        return;
    }
    PointerEventData event{press.pointerId, position, position - press.last, press.pressPosition};
    press.events->onPointerUp(event);
    // Looked up again because onPointerUp() may have destroyed or disabled the component.
    if (clickWith == nullptr || press.handler.get() == nullptr || !handler->isActiveAndEnabled()) {
        return;
    }
    // A click needs the release to land on the handler that was pressed: sliding off a button
    // gives an up and no click, while moving between two graphics of one button still clicks.
    if (handlerFor(clickWith->raycast(position)).first == handler) {
        press.events->onPointerClick(event);
    }
}

void EventSystem::endAll() {
    // The list is emptied before any handler runs, so a nested endAll() finds nothing to end
    // twice.
    const std::vector<Press> presses = std::move(presses_);
    presses_.clear();
    for (const Press& press : presses) {
        end(press, press.last, nullptr);
    }
    const std::vector<VirtualHold> holds = std::move(holds_);
    holds_.clear();
    for (const VirtualHold& hold : holds) {
        if (PointerEvents* target = hold.target.get()) {
            target->release(PointerEvents::kVirtualPointer);
        }
    }
}

void EventSystem::deliverPointers(const UiInputFrame& frame, UiSystem& ui) {
    // A pointer that is gone without a release (a cancelled touch) ends without a click.
    for (std::size_t i = 0; i < presses_.size();) {
        const int id = presses_[i].pointerId;
        const bool present = std::any_of(frame.pointers.begin(), frame.pointers.end(),
                                         [id](const UiPointer& p) { return p.id == id; });
        if (present) {
            ++i;
            continue;
        }
        // Copied, since erasing destroys the entry. The index stays put because the next entry
        // moves into this place.
        const Press gone = presses_[i];
        presses_.erase(presses_.begin() + static_cast<std::ptrdiff_t>(i));
        end(gone, gone.last, nullptr);
    }
    for (const UiPointer& pointer : frame.pointers) {
        auto find = [&] {
            return std::find_if(presses_.begin(), presses_.end(),
                                [&](const Press& p) { return p.pointerId == pointer.id; });
        };
        auto press = find();
        if (pointer.pressed) {
            // A second press without a release between them: the old one ends where it was last
            // seen, without a click.
            if (press != presses_.end()) {
                const Press stale = *press;
                presses_.erase(press);
                end(stale, stale.last, nullptr);
            }
            const auto [component, handler] = handlerFor(ui.raycast(pointer.position));
            // Recorded even when nothing was hit, so a pointer that went down on empty space does
            // not start a press by moving onto a widget. It goes in before onPointerDown(), which
            // may end it.
            presses_.push_back({pointer.id, pointer.position, pointer.position,
                                Ref<Component>(component), handler});
            if (handler != nullptr) {
                handler->onPointerDown(
                    {pointer.id, pointer.position, Vec2{0.0f}, pointer.position});
            }
            // The push may have moved the vector's storage and the handler may have changed the
            // list, so the old iterator cannot be used.
            press = find();
        } else if (press != presses_.end() && pointer.position != press->last) {
            Component* handler = press->handler.get();
            const PointerEventData event{pointer.id, pointer.position,
                                         pointer.position - press->last, press->pressPosition};
            // Updated before the call, after which `press` may be invalid. The next movement is
            // measured from here.
            press->last = pointer.position;
            if (handler != nullptr && handler->isActiveAndEnabled()) {
                press->events->onPointerDrag(event);
            }
            press = find();
        }
        // Not an else branch, so a press and release in one frame still click. After a move from
        // (10,10) to (30,10) with a release, the drag reports (20,0) and the up reports (0,0).
        if (pointer.released && press != presses_.end()) {
            const Press done = *press;
            presses_.erase(press);
            end(done, pointer.position, &ui);
        }
    }
}

void EventSystem::deliverVirtualButtons(const UiInputFrame& frame, UiSystem& ui) {
    // Downs go before ups, so a key tapped within one frame is pressed and then released. One name
    // can both click a button and hold a PointerEvents.
    for (const std::string& name : frame.buttonsDown) {
        if (Button* button = ui.findFirstShown<Button>(
                [&](const Button& b) { return b.virtualButton() == name && b.isInteractive(); })) {
            button->click();
        }
        const bool alreadyHeld = std::any_of(holds_.begin(), holds_.end(),
                                             [&](const VirtualHold& h) { return h.name == name; });
        // A repeated down does not press the held target again, though the button above is clicked
        // each time.
        if (alreadyHeld) {
            continue;
        }
        if (PointerEvents* target = ui.findFirstShown<PointerEvents>(
                [&](const PointerEvents& p) { return p.virtualButton() == name; })) {
            holds_.push_back({name, Ref<PointerEvents>(target)});
            target->press(PointerEvents::kVirtualPointer);
        }
    }
    for (const std::string& name : frame.buttonsUp) {
        auto it = std::find_if(holds_.begin(), holds_.end(),
                               [&](const VirtualHold& h) { return h.name == name; });
        if (it == holds_.end()) {
            continue;
        }
        // Kept by value because erasing invalidates `it`; the hold is gone before release() runs.
        const Ref<PointerEvents> target = it->target;
        holds_.erase(it);
        if (PointerEvents* t = target.get()) {
            t->release(PointerEvents::kVirtualPointer);
        }
    }
}

} // namespace ah
