/*
 * Walks each canvas tree from the top down and turns anchors, pivots and scales into screen boxes.
 * run makes the root frame from the screen, place derives an object's frame from its parent's, and
 * visit stores the result in the UiRect and in the object's draw items before it goes on to the
 * children. The items are rebuilt on each run, while the roles found for component types are kept.
 */
#include "platform/ui/UiLayout.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Concealable.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRect.h"

#include <algorithm>
#include <cmath>

namespace ah {

void UiLayout::run(const std::vector<Canvas*>& canvases, Vec2 screen) {
    items_.clear();
    for (Canvas* canvas : canvases) {
        const float scale = canvas->scaleFor(screen);
        Frame root;
        root.pixelsPerUnit = Vec2{scale};
        // A 1920 x 1080 screen at scale 2 gives 960 x 540 units; with the pivot at 0.5, min is
        // (-480, -270) and the pivot lies at pixel (960, 540).
        root.size = screen / scale;
        const UiRect* own = canvas->getComponent<UiRect>();
        const Vec2 pivot = own != nullptr ? own->pivot() : Vec2{0.5f};
        root.pivotOnScreen = screen * pivot;
        root.min = -pivot * root.size;
        visit(canvas->object(), root, &root);
    }
}

UiLayout::Frame UiLayout::place(const UiRect& rect, const SceneObject& object,
                                const Frame& parent) {
    const Vec2 anchorMin = parent.min + rect.anchorMin() * parent.size;
    const Vec2 anchorMax = parent.min + rect.anchorMax() * parent.size;
    // The size adds to the span between the anchors: anchors 0 and 1 in a parent 400 wide with a
    // size of -20 give 380. Equal anchors span nothing, so the size stands alone.
    const Vec2 size = anchorMax - anchorMin + rect.size();
    const Vec2 pivotInParent =
        anchorMin + (anchorMax - anchorMin) * rect.pivot() + rect.anchoredPosition();
    const Vec3 scale = object.transform().localScale();
    Frame f;
    f.pivotOnScreen = parent.pivotOnScreen + parent.pixelsPerUnit * pivotInParent;
    // The object's own scale goes into its units, not its size, so children inherit it. The pivot
    // above uses the parent's units and stays put when this scale changes.
    f.pixelsPerUnit = parent.pixelsPerUnit * Vec2{scale.x, scale.y};
    f.size = size;
    f.min = -rect.pivot() * size;
    return f;
}

UiLayout::Role UiLayout::roleOf(Component& component) {
    auto ask = [&] {
        return dynamic_cast<UiRect*>(&component) != nullptr        ? Role::Rect
               : dynamic_cast<Graphic*>(&component) != nullptr     ? Role::Graphic
               : dynamic_cast<Concealable*>(&component) != nullptr ? Role::Concealable
                                                                   : Role::Other;
    };
    const ComponentType* type = component.type();
    // Without a registered type there is no key to remember the answer by.
    if (type == nullptr) {
        return ask();
    }
    for (const auto& [known, role] : roles_) {
        if (known == type) {
            return role;
        }
    }
    const Role role = ask();
    roles_.emplace_back(type, role);
    return role;
}

void UiLayout::visit(SceneObject& object, const Frame& parent, const Frame* fixed) {
    UiRect* rect = nullptr;
    // Items from here on are this object's own. Their boxes are filled in after the loop, since
    // the UiRect may come after a graphic in the component list.
    const std::size_t first = items_.size();
    for (const auto& c : object.components()) {
        Component& component = *c;
        switch (roleOf(component)) {
        case Role::Rect:
            if (rect == nullptr) {
                rect = static_cast<UiRect*>(&component);
            }
            break;
        case Role::Graphic:
            if (component.isActiveAndEnabled()) {
                items_.push_back({static_cast<Graphic*>(&component), {}});
            }
            break;
        case Role::Concealable:
            if (component.isActiveAndEnabled() &&
                static_cast<Concealable&>(component).concealed()) {
                items_.resize(first); // out of sight and out of reach, with all under it
                return;
            }
            break;
        case Role::Other:
            break;
        }
    }
    // A canvas keeps the frame made from the screen; an object without a UiRect passes on its
    // parent's.
    Frame frame = fixed != nullptr  ? *fixed
                  : rect != nullptr ? place(*rect, object, parent)
                                    : parent;
    if (rect != nullptr) {
        rect->setLayout(frame.size, frame.pivotOnScreen, frame.pixelsPerUnit);
    }
    // A negative scale swaps the corners, so the box is rebuilt with a lower-left origin and a
    // positive size.
    const Vec2 a = frame.pivotOnScreen + frame.min * frame.pixelsPerUnit;
    const Vec2 b = frame.pivotOnScreen + (frame.min + frame.size) * frame.pixelsPerUnit;
    const UiBox box{
        {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)},
        glm::abs(frame.pixelsPerUnit)};
    for (std::size_t i = first; i < items_.size(); ++i) {
        items_[i].box = box;
    }
    for (Transform* child : object.transform().children()) {
        SceneObject& o = child->object();
        if (o.activeSelf() && !o.destroyed()) {
            visit(o, frame, nullptr);
        }
    }
}

} // namespace ah
