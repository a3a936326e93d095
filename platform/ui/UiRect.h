#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Math.h"

namespace ah {

class Camera;

// Where a widget sits inside its parent's rectangle, in canvas units. The anchors are
// fractions of the parent (equal anchors pin a point, different ones stretch); `size` is
// added to the span between them, so with equal anchors it is the widget's size. The pivot
// (a fraction of the widget) is placed `anchoredPosition` away from the anchors' point, and
// the object's scale (x, y) scales the widget and its children about the pivot. An object
// under a canvas without this component takes its parent's rectangle.
class UiRect : public Component {
public:
    static void describe(TypeBuilder<UiRect>& t);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 size() const { return size_; }
    void setAnchorMin(Vec2 v) { anchorMin_ = v; }
    void setAnchorMax(Vec2 v) { anchorMax_ = v; }
    void setAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void setPivot(Vec2 v) { pivot_ = v; }
    void setAnchoredPosition(Vec2 v) { anchoredPosition_ = v; }
    void setSize(Vec2 v) { size_ = v; }

    // The rectangle in its own units with the pivot at (0, 0): x, y is the lower-left corner.
    // Before the first layout it is the declared size.
    Rect rect() const;
    // The rectangle on screen at the last layout, in pixels.
    Rect screenRect() const;
    bool laidOut() const { return laidOut_; }
    // A screen point in this rectangle's units relative to its pivot. False (and `local`
    // left alone) before the first layout or when the rectangle is scaled to nothing. The
    // camera matters only for canvases drawn in the world, which this interface has none of.
    bool screenPointToLocalPoint(Vec2 screenPoint, const Camera* camera, Vec2& local) const;

    // Set by the layout pass: the size in own units, where the pivot lands on screen, and
    // how many pixels one own unit spans.
    void setLayout(Vec2 size, Vec2 pivotOnScreen, Vec2 pixelsPerUnit);

private:
    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 anchoredPosition_{0.0f};
    Vec2 size_{100.0f, 100.0f};

    Vec2 layoutSize_{0.0f};
    Vec2 pivotOnScreen_{0.0f};
    Vec2 pixelsPerUnit_{0.0f};
    bool laidOut_ = false;
};

} // namespace ah
