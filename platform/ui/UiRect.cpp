/*
 * Turns a widget's declared size and pivot into rectangles in its own units and on screen.
 * setLayout stores the results of a layout pass and the other methods read them; until it has run
 * once, rect falls back to the declared size.
 */
#include "platform/ui/UiRect.h"

#include <algorithm>
#include <cmath>

namespace ah {

void UiRect::describe(TypeBuilder<UiRect>& t) {
    t.field("anchorMin", &UiRect::anchorMin_)
        .field("anchorMax", &UiRect::anchorMax_)
        .field("pivot", &UiRect::pivot_)
        .field("anchoredPosition", &UiRect::anchoredPosition_)
        .field("size", &UiRect::size_);
}

Rect UiRect::rect() const {
    const Vec2 size = laidOut_ ? layoutSize_ : size_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect UiRect::screenRect() const {
    const Rect local = rect();
    // Size 100 x 50, pivot 0.5 and 2 pixels per unit put this corner 100 and 50 pixels below the
    // pivot's coordinates.
    const Vec2 a = pivotOnScreen_ + Vec2{local.x, local.y} * pixelsPerUnit_;
    const Vec2 b = a + Vec2{local.width, local.height} * pixelsPerUnit_;
    // A negative scale swaps the two corners; min and abs still give a non-negative width and
    // height.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool UiRect::screenPointToLocalPoint(Vec2 screenPoint, const Camera* /*camera*/,
                                     Vec2& local) const {
    if (!laidOut_ || pixelsPerUnit_.x == 0.0f || pixelsPerUnit_.y == 0.0f ||
        !std::isfinite(screenPoint.x) || !std::isfinite(screenPoint.y)) {
        return false;
    }
    local = (screenPoint - pivotOnScreen_) / pixelsPerUnit_;
    return true;
}

void UiRect::setLayout(Vec2 size, Vec2 pivotOnScreen, Vec2 pixelsPerUnit) {
    layoutSize_ = size;
    pivotOnScreen_ = pivotOnScreen;
    pixelsPerUnit_ = pixelsPerUnit;
    laidOut_ = true;
}

} // namespace ah
