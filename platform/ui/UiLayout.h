#pragma once

#include "platform/engine/Math.h"
#include "platform/ui/UiPaint.h"

#include <vector>

namespace ah {

class Canvas;
class Component;
class ComponentType;
class Graphic;
class SceneObject;
class UiRect;

struct UiDrawItem {
    Graphic* graphic;
    UiBox box;
};

// Places every shown widget of the canvases and lists their graphics in drawing order:
// canvases in the order given, each depth first in hierarchy order. Hidden objects, and
// concealed ones (Concealable), are skipped with everything under them.
class UiLayout {
public:
    void run(const std::vector<Canvas*>& canvases, Vec2 screenSize);
    const std::vector<UiDrawItem>& items() const { return items_; }
    void clear() { items_.clear(); }

private:
    // An object's rectangle: its own units with the pivot at (0, 0), and how they map to
    // the screen.
    struct Frame {
        Vec2 pivotOnScreen{0.0f};
        Vec2 pixelsPerUnit{1.0f};
        Vec2 min{0.0f}; // lower-left corner in own units
        Vec2 size{0.0f};
    };

    enum class Role { Rect, Graphic, Concealable, Other };

    void visit(SceneObject& object, const Frame& parent, const Frame* fixed);
    static Frame place(const UiRect& rect, const SceneObject& object, const Frame& parent);
    // What a component is to the layout. A registered type stands for one class, so its
    // answer is found once; asking every component every frame would dominate the pass.
    Role roleOf(Component& component);

    std::vector<UiDrawItem> items_;
    std::vector<std::pair<const ComponentType*, Role>> roles_;
};

} // namespace ah
