#include "platform/ui/Canvas.h"

#include "platform/engine/Engine.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace ah {

void Canvas::describe(TypeBuilder<Canvas>& t) {
    t.field("referenceResolution", &Canvas::referenceResolution_)
        .field("scaleMode", &Canvas::scaleMode_)
        .field("scaleFactor", &Canvas::scaleFactor_)
        .field("match", &Canvas::match_)
        .field("sortOrder", &Canvas::sortOrder_);
}

float Canvas::scaleFor(Vec2 screen) const {
    if (scaleMode_ == CanvasScaleMode::ConstantScale) {
        return scaleFactor_ > 0.0f ? scaleFactor_ : 1.0f;
    }
    const Vec2 ref = referenceResolution_;
    if (!(screen.x > 0.0f && screen.y > 0.0f && ref.x > 0.0f && ref.y > 0.0f)) {
        return 1.0f;
    }
    // Blended in log space, so a half-way match between a wide and a tall screen is the
    // geometric mean of the two scales rather than favouring the larger.
    const float t = std::clamp(match_, 0.0f, 1.0f);
    const float byWidth = std::log2(screen.x / ref.x);
    const float byHeight = std::log2(screen.y / ref.y);
    return std::exp2(byWidth + (byHeight - byWidth) * t);
}

void Canvas::onActivated() {
    if (auto* ui = engine().findSystem<UiSystem>()) {
        ui->addCanvas(*this);
    }
}

void Canvas::onDeactivated() {
    if (auto* ui = engine().findSystem<UiSystem>()) {
        ui->removeCanvas(*this);
    }
}

} // namespace ah
