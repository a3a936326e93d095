#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"

namespace ah {

// What buttons, sliders and toggles share: the interactable flag, and a tint on their target
// graphic (by default the graphic on the same object) for normal, pressed and disabled.
class InteractiveWidget : public Component, public PointerHandler {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // Shown, enabled and interactable: what a pointer or a virtual button may act on.
    bool isInteractive() const { return interactable_ && isActiveAndEnabled(); }
    bool isPressed() const { return pressed_; }
    Graphic* targetGraphic() const { return targetGraphic_.get(); }

    void onPointerDown(const PointerEventData& event) override;
    void onPointerUp(const PointerEventData& event) override;

    // What Enter or the gamepad's A does to the widget in focus.
    virtual void submit() {}
    // An arrow, d-pad or stick step on the widget in focus (x right, y up): true when the
    // widget used it (a slider moves), false when it moves the focus on.
    virtual bool nudge(Vec2 /*direction*/) { return false; }

protected:
    template <class T> static void describeWidget(TypeBuilder<T>& t) {
        using W = InteractiveWidget;
        t.template field<bool>("interactable", static_cast<bool T::*>(&W::interactable_))
            .template field<Vec4>("normalColor", static_cast<Vec4 T::*>(&W::normalColor_))
            .template field<Vec4>("pressedColor", static_cast<Vec4 T::*>(&W::pressedColor_))
            .template field<Vec4>("disabledColor", static_cast<Vec4 T::*>(&W::disabledColor_))
            .template field<Ref<Graphic>>("targetGraphic",
                                          static_cast<Ref<Graphic> T::*>(&W::targetGraphic_));
    }
    void onCreated() override;
    void onDeactivated() override;

private:
    void applyTint();

    bool interactable_ = true;
    Vec4 normalColor_{1.0f};
    Vec4 pressedColor_{0.78f, 0.78f, 0.78f, 1.0f};
    Vec4 disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
    Ref<Graphic> targetGraphic_;
    bool pressed_ = false;
};

} // namespace ah
