/*
 * Keeps one widget of the topmost drawn scope in focus and turns each frame's menu steps, submit
 * and back into focus moves and presses. update() works in a fixed order: pointer activity hides
 * the highlight, the draw items decide the scope, the focus is repaired, and then steps, submit
 * and back are applied. Scope, focus, highlight and the focused widget's last rectangle carry over
 * between frames. draw() reads that state and changes none of it.
 */
#include "platform/ui/FocusNavigator.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InteractiveWidget.h"
#include "platform/ui/SlicedSprite.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ah {

namespace {

// Warm and bright, apart from the red that marks a current choice.
constexpr Vec4 kHighlight{1.0f, 0.82f, 0.4f, 1.0f};
// How far the frame lies outside the widget, in canvas units.
constexpr float kMargin = 5.0f;

Vec2 centre(const Rect& r) {
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

Rect rectOf(const InteractiveWidget& widget) {
    const UiRect* rect = widget.getComponent<UiRect>();
    return rect != nullptr ? rect->screenRect() : Rect{};
}

// The gap between two intervals, 0 where they overlap.
float gap(float aMin, float aMax, float bMin, float bMax) {
    return std::max({0.0f, bMin - aMax, aMin - bMax});
}

} // namespace

int FocusNavigator::nearestToward(const Rect& from, Vec2 direction,
                                  const std::vector<Rect>& candidates) {
    const Vec2 c = centre(from);
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    float bestOffset = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Rect& r = candidates[i];
        // Signed distance between the centres along the direction. The starting widget itself
        // gives 0, so the threshold below drops it together with whatever lies level with it or
        // behind.
        const float along = glm::dot(centre(r) - c, direction);
        if (along <= 0.5f) {
            continue;
        }
        // Across the way, what counts is how far the two lie apart, so a widget straight
        // above a wide one is as near as one above its middle.
        const float across = direction.x != 0.0f
                                 ? gap(from.y, from.y + from.height, r.y, r.y + r.height)
                                 : gap(from.x, from.x + from.width, r.x, r.x + r.width);
        // Going up, a widget 60 ahead with a sideways gap of 10 scores 60 + 20 = 80 and beats one
        // straight ahead at 90.
        const float score = along + 2.0f * across;
        // Between two as near, the one straighter ahead.
        const Vec2 d = centre(r) - c;
        // The cross product gives the sideways distance between the centres: for direction (0, 1)
        // it is |d.x|. If this ties as well, the earlier candidate stays.
        const float offset = std::fabs(d.x * direction.y - d.y * direction.x);
        if (score < bestScore || (score == bestScore && offset < bestOffset)) {
            bestScore = score;
            bestOffset = offset;
            best = static_cast<int>(i);
        }
    }
    return best;
}

int FocusNavigator::firstInReadingOrder(const std::vector<Rect>& candidates) {
    if (candidates.empty()) {
        return -1;
    }
    float top = -std::numeric_limits<float>::max();
    for (const Rect& r : candidates) {
        top = std::max(top, centre(r).y);
    }
    int first = -1;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Rect& r = candidates[i];
        // The tolerance is half of the rectangle's own height, so slightly uneven widgets still
        // share a row: with top at 100 and a height of 40, a centre at 85 is in the row and one at
        // 75 is not. A rectangle of zero height never qualifies, so the result can be -1 even for
        // a list that is not empty.
        const bool inTopRow = top - centre(r).y < r.height * 0.5f;
        if (inTopRow && (first < 0 || r.x < candidates[static_cast<std::size_t>(first)].x)) {
            first = static_cast<int>(i);
        }
    }
    return first;
}

FocusScope* FocusNavigator::topmost(const std::vector<FocusScope*>& scopes,
                                    const std::vector<UiDrawItem>& items) {
    if (scopes.empty()) {
        return nullptr;
    }
    // The scope of the last thing drawn that lies in one is the one on top.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        // Climbing from the graphic towards the root meets the innermost scope first, so a scope
        // nested in another wins for its own graphics. Items outside the given scopes are passed
        // over, and a scope with nothing drawn in it is not found.
        for (Transform* t = &it->graphic->object().transform(); t != nullptr; t = t->parent()) {
            for (FocusScope* scope : scopes) {
                if (&scope->object() == &t->object() && scope->isActiveAndEnabled()) {
                    return scope;
                }
            }
        }
    }
    return nullptr;
}

// Collected afresh on each call, because widgets can be hidden, disabled or destroyed between
// frames. The result is empty while no scope is in charge.
std::vector<InteractiveWidget*> FocusNavigator::candidates() const {
    std::vector<InteractiveWidget*> out;
    if (!scope_) {
        return out;
    }
    for (InteractiveWidget* w : scope_->object().getComponentsInChildren<InteractiveWidget>()) {
        const UiRect* rect = w->getComponent<UiRect>();
        if (w->isInteractive() && rect != nullptr && rect->laidOut() && !w->object().destroyed()) {
            out.push_back(w);
        }
    }
    return out;
}

void FocusNavigator::focusFirst(const std::vector<InteractiveWidget*>& widgets) {
    InteractiveWidget* wanted = scope_ ? scope_->firstFocus() : nullptr;
    // The scope's own choice counts only while it can take the focus; otherwise reading order
    // decides, and an empty list clears the focus.
    if (wanted != nullptr && std::find(widgets.begin(), widgets.end(), wanted) != widgets.end()) {
        focused_.reset(wanted);
        return;
    }
    std::vector<Rect> rects;
    for (const InteractiveWidget* w : widgets) {
        rects.push_back(rectOf(*w));
    }
    const int first = firstInReadingOrder(rects);
    focused_.reset(first >= 0 ? widgets[static_cast<std::size_t>(first)] : nullptr);
}

// Checks against the scope found by the last update(), so a call before the first one has no
// effect. If the next update() finds another scope on top, focusFirst() replaces this choice. The
// highlight stays as it was.
void FocusNavigator::focus(InteractiveWidget& widget) {
    const std::vector<InteractiveWidget*> widgets = candidates();
    if (std::find(widgets.begin(), widgets.end(), &widget) != widgets.end()) {
        focused_.reset(&widget);
        lastRect_ = rectOf(widget);
    }
}

bool FocusNavigator::pointerActed(const UiInputFrame& frame) {
    bool acted = false;
    std::map<int, Vec2> now;
    for (const UiPointer& p : frame.pointers) {
        auto before = pointers_.find(p.id);
        // A pointer seen for the first time has no earlier position to compare with, so it counts
        // only when it presses.
        acted = acted || p.pressed || (before != pointers_.end() && before->second != p.position);
        now[p.id] = p.position;
    }
    // Replacing the whole map forgets pointers that are gone, so an id that comes back later is
    // not compared with an old position.
    pointers_ = std::move(now);
    return acted;
}

bool FocusNavigator::update(const UiInputFrame& frame, const std::vector<FocusScope*>& scopes,
                            const std::vector<UiDrawItem>& items) {
    if (pointerActed(frame)) {
        highlighted_ = false;
    }
    FocusScope* top = topmost(scopes, items);
    // Compared before scope_ is overwritten, since a change of scope sends the focus to the new
    // scope's first widget.
    const bool newScope = top != scope_.get();
    scope_.reset(top);
    if (top == nullptr) {
        focused_.reset();
        return false;
    }
    std::vector<InteractiveWidget*> widgets = candidates();
    const bool stillThere =
        focused_ && std::find(widgets.begin(), widgets.end(), focused_.get()) != widgets.end();
    // An empty focus is retried here each frame, so a scope that had no usable widget gets its
    // focus once one appears.
    if (newScope || !focused_) {
        focusFirst(widgets);
    } else if (!stillThere) {
        // It went (hidden, or no longer pressable): its nearest neighbour takes over.
        std::vector<Rect> rects;
        for (const InteractiveWidget* w : widgets) {
            rects.push_back(rectOf(*w));
        }
        int nearest = -1;
        float best = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < rects.size(); ++i) {
            // Measured from the rectangle stored while the widget was still a candidate, as its
            // present one may no longer be laid out.
            const float d = glm::length(centre(rects[i]) - centre(lastRect_));
            if (d < best) {
                best = d;
                nearest = static_cast<int>(i);
            }
        }
        focused_.reset(nearest >= 0 ? widgets[static_cast<std::size_t>(nearest)] : nullptr);
    }

    for (const Vec2 step : frame.steps) {
        if (!focused_) {
            break;
        }
        // The first step only shows where the focus is.
        if (!highlighted_) {
            // Two steps in one frame with the highlight hidden therefore show it and then move
            // once.
            highlighted_ = true;
            continue;
        }
        // The widget is offered the step first. When nudge() returns true the step is used up and
        // the focus stays where it is.
        if (focused_->nudge(step)) {
            continue;
        }
        std::vector<Rect> rects;
        for (const InteractiveWidget* w : widgets) {
            rects.push_back(rectOf(*w));
        }
        // rects has the same order as widgets, so the index fits both. With nothing that way, the
        // focus stays.
        const int next = nearestToward(rectOf(*focused_), step, rects);
        if (next >= 0) {
            focused_.reset(widgets[static_cast<std::size_t>(next)]);
        }
    }
    // Stored on each update with a focus, so that a later one can look for a neighbour if the
    // widget goes.
    if (focused_) {
        lastRect_ = rectOf(*focused_);
    }
    // Unlike the first step, a submit acts at once even when the highlight was hidden.
    if (frame.submitDown && focused_) {
        highlighted_ = true;
        focused_->submit();
    }
    Button* cancel = scope_ ? scope_->cancelButton() : nullptr;
    // With no cancel button, or one that is not interactive, false goes back and the key is left
    // to the caller.
    if (frame.backDown && cancel != nullptr && cancel->isInteractive()) {
        cancel->click();
        return true;
    }
    return false;
}

void FocusNavigator::draw(UiPaint& paint, const SpriteLibrary& sprites, Vec2 screenSize) const {
    if (!highlighted()) {
        return;
    }
    const Sprite* frame = sprites.find("focus-ring");
    const Canvas* canvas = focused_->object().getComponentInParent<Canvas>();
    if (frame == nullptr || canvas == nullptr) {
        return;
    }
    const float scale = canvas->scaleFor(screenSize);
    const Rect r = rectOf(*focused_);
    // Widget rectangles are in screen units, so the margin is scaled to match: at scale 2 it is 10
    // on each side, and the box grows by 20 in width and height.
    const float m = kMargin * scale;
    const UiBox box{{r.x - m, r.y - m, r.width + 2.0f * m, r.height + 2.0f * m}, {scale, scale}};
    paint.list.setTexture(frame->texture.get(), false);
    appendSlicedSprite(paint, *frame, box, kHighlight);
}

} // namespace ah
