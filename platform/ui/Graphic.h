#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/UiPaint.h"

namespace ah {

// A widget that draws: images, raw images, texts. It fills its object's rectangle. As a
// raycast target it catches pointers inside that rectangle, so they reach neither the
// widgets nor the touch pad behind it.
class Graphic : public Component {
public:
    Vec4 color() const { return color_; }
    void setColor(Vec4 color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }
    // Multiplied into the colour by the control that owns the graphic (pressed, disabled).
    Vec4 tint() const { return tint_; }
    void setTint(Vec4 tint) { tint_ = tint; }
    Vec4 drawColor() const { return color_ * tint_; }

    virtual void appendGeometry(UiPaint& paint, const UiBox& box) = 0;

protected:
    template <class T> static void describeGraphic(TypeBuilder<T>& t) {
        t.template field<Vec4>("color", static_cast<Vec4 T::*>(&Graphic::color_))
            .template field<bool>("raycastTarget",
                                  static_cast<bool T::*>(&Graphic::raycastTarget_));
    }

private:
    Vec4 color_{1.0f};
    bool raycastTarget_ = true;
    Vec4 tint_{1.0f};
};

} // namespace ah
