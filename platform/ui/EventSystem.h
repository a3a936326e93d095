#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Ref.h"
#include "platform/ui/PointerHandler.h"

#include <string>
#include <utility>
#include <vector>

namespace ah {

class Graphic;
class PointerEvents;
class UiSystem;
struct UiInputFrame;

// The scene's input event dispatcher. With a PointerKeyboardModule on its object it delivers
// each frame's pointers to the widgets: a press goes to the handler of the topmost raycast
// target under it (whose hit filters agree), and that handler keeps the pointer's drags and
// release; a release on the same handler is a click. Every pointer is its own, so several
// fingers work at once. Virtual buttons click named buttons and press named hold buttons.
// It reads no clock, so it works while the time scale is 0. A scene has one; a second one
// stays idle.
class EventSystem : public Component {
public:
    bool isInCharge() const;
    std::size_t pressCount() const { return presses_.size(); }
    void process(const UiInputFrame& frame, UiSystem& ui);

    // The handler that a press on `hit` reaches: the first active one on its object or above.
    static std::pair<Component*, PointerHandler*> handlerFor(const Graphic* hit);

protected:
    void onActivated() override;
    void onDeactivated() override;

private:
    struct Press {
        int pointerId;
        Vec2 pressPosition;
        Vec2 last;
        Ref<Component> handler;
        PointerHandler* events;
    };
    struct VirtualHold {
        std::string name;
        Ref<PointerEvents> target;
    };

    void deliverPointers(const UiInputFrame& frame, UiSystem& ui);
    void deliverVirtualButtons(const UiInputFrame& frame, UiSystem& ui);
    // Ends a press: the release always, the click only when it lands on the same handler.
    void end(const Press& press, Vec2 position, UiSystem* clickWith);
    void endAll();

    std::vector<Press> presses_;
    std::vector<VirtualHold> holds_;
    bool reportedNoModule_ = false;
};

} // namespace ah
