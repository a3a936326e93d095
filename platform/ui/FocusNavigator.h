#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UiPaint.h"

#include <map>
#include <vector>

namespace ah {

class FocusScope;
class InteractiveWidget;
class SpriteLibrary;
struct UiDrawItem;
struct UiInputFrame;

// The keyboard's and gamepad's way through the interface: which widget of the topmost shown
// FocusScope has the focus, moving it by the frame's menu steps to the nearest widget that
// way, pressing it with Enter or A, and the frame drawn round it. The frame shows once a
// step or Enter is used and hides again when a pointer moves or presses, so a mouse or a
// finger never sees it.
class FocusNavigator {
public:
    // Moves and presses by this frame's input. `scopes` are the active scopes, `items` this
    // frame's layout in drawing order. Returns true when the back key pressed the scope's
    // cancel button: the key is the interface's then.
    bool update(const UiInputFrame& frame, const std::vector<FocusScope*>& scopes,
                const std::vector<UiDrawItem>& items);
    // The frame round the widget in focus, when it shows.
    void draw(UiPaint& paint, const SpriteLibrary& sprites, Vec2 screenSize) const;

    FocusScope* scope() const { return scope_.get(); }
    InteractiveWidget* focused() const { return focused_.get(); }
    bool highlighted() const { return highlighted_ && focused_; }
    // Gives the focus to a widget of the scope in charge (a page that opens puts it on its
    // first row); ignored for a widget outside it.
    void focus(InteractiveWidget& widget);

    // The candidate nearest `from` in `direction` (x right, y up): ahead of it, with the
    // distance across the way counted double. -1 when nothing lies that way.
    static int nearestToward(const Rect& from, Vec2 direction, const std::vector<Rect>& candidates);
    // The first in reading order: the top row, then the leftmost in it.
    static int firstInReadingOrder(const std::vector<Rect>& candidates);

private:
    static FocusScope* topmost(const std::vector<FocusScope*>& scopes,
                               const std::vector<UiDrawItem>& items);
    std::vector<InteractiveWidget*> candidates() const;
    void focusFirst(const std::vector<InteractiveWidget*>& widgets);
    bool pointerActed(const UiInputFrame& frame);

    Ref<FocusScope> scope_;
    Ref<InteractiveWidget> focused_;
    Rect lastRect_;
    bool highlighted_ = false;
    std::map<int, Vec2> pointers_;
};

} // namespace ah
