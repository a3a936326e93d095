/*
 * Holds a number between two ends and mirrors it in the anchors of the fill and the handle.
 * Pointer positions, nudges and normalized values all end in setValue; set then constrains the
 * number, stores it, updates the visuals and, on a real change, runs the scene bindings before the
 * run-time listeners. Changing an end or the whole-number flag passes through set as well, so it
 * can move the value and announce that.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/UiRect.h"

#include <algorithm>
#include <cmath>

namespace ah {

void Slider::describe(TypeBuilder<Slider>& t) {
    describeWidget(t);
    t.field("minValue", &Slider::minValue_)
        .field("maxValue", &Slider::maxValue_)
        .field("value", &Slider::value_)
        .field("wholeNumbers", &Slider::wholeNumbers_)
        .field("direction", &Slider::direction_)
        .field("fillRect", &Slider::fillRect_)
        .field("handleRect", &Slider::handleRect_)
        .field("onValueChanged", &Slider::onValueChanged_);
}

void Slider::onCreated() {
    InteractiveWidget::onCreated();
    // A scene value out of range is the designer's slip, not a change to announce.
    set(value_, false);
}

float Slider::constrain(float v) const {
    // The ends may be given in either order, but std::clamp needs them sorted.
    const float lo = std::min(minValue_, maxValue_);
    const float hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    // With no whole number in range at all, the nearest end is the best there is.
    if (wholeNumbers_ && std::ceil(lo) <= std::floor(hi)) {
        // Rounding alone can leave the range: between 0.5 and 2.5, a value of 2.5 rounds to 3, and
        // the clamp to the whole ends 1 and 2 brings it back to 2.
        v = std::clamp(std::round(v), std::ceil(lo), std::floor(hi));
    }
    return v;
}

void Slider::set(float v, bool notify) {
    // A value that is no number at all keeps the slider where it is.
    if (std::isnan(v)) {
        return;
    }
    const float next = constrain(v);
    const bool changed = next != value_;
    // Stored and shown before anyone is told, so a callback that reads the slider sees the new
    // value.
    value_ = next;
    updateVisuals();
    if (changed && notify) {
        for (const OperationBinding& binding : onValueChanged_) {
            binding.call();
        }
        listeners_.call(value_);
    }
}

void Slider::setMinValue(float v) {
    // Infinite and NaN ends are ignored, since the span and the fractions taken from it need
    // finite numbers.
    if (std::isfinite(v)) {
        minValue_ = v;
        set(value_, true);
    }
}

void Slider::setMaxValue(float v) {
    if (std::isfinite(v)) {
        maxValue_ = v;
        set(value_, true);
    }
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    set(value_, true);
}

float Slider::normalizedValue() const {
    const float span = maxValue_ - minValue_;
    // Equal ends give 0 instead of a division by zero. Swapped ends still work, as both
    // differences turn negative: from 10 to 0, a value of 8 gives -2 / -10 = 0.2.
    return span == 0.0f ? 0.0f : std::clamp((value_ - minValue_) / span, 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t) {
    if (!std::isnan(t)) {
        setValue(minValue_ + (maxValue_ - minValue_) * std::clamp(t, 0.0f, 1.0f));
    }
}

void Slider::setDirection(SliderDirection d) {
    direction_ = d;
    updateVisuals();
}

void Slider::updateVisuals() {
    const float t = normalizedValue();
    const bool horizontal =
        direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
    const bool reversed =
        direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
    // Anchors count from the left or bottom, so a reversed slider mirrors the fraction: at 0.3
    // from right to left, the handle sits at 0.7 and the fill spans 0.7 to 1.
    const float at = reversed ? 1.0f - t : t;
    if (UiRect* fill = fillRect_.get()) {
        const float from = reversed ? at : 0.0f;
        const float to = reversed ? 1.0f : at;
        fill->setAnchors(horizontal ? Vec2{from, 0.0f} : Vec2{0.0f, from},
                         horizontal ? Vec2{to, 1.0f} : Vec2{1.0f, to});
    }
    if (UiRect* handle = handleRect_.get()) {
        handle->setAnchors(horizontal ? Vec2{at, 0.0f} : Vec2{0.0f, at},
                           horizontal ? Vec2{at, 1.0f} : Vec2{1.0f, at});
    }
}

void Slider::setFromPointer(Vec2 screenPoint) {
    const UiRect* rect = getComponent<UiRect>();
    Vec2 local{0.0f};
    if (rect == nullptr || !rect->screenPointToLocalPoint(screenPoint, nullptr, local)) {
        return;
    }
    const Rect r = rect->rect();
    const bool horizontal =
        direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
    const float length = horizontal ? r.width : r.height;
    if (length <= 0.0f) {
        return;
    }
    // The rectangle need not start at 0 in local space: with r.x = -50 and a width of 200, a local
    // x of 100 gives 0.75.
    float t = horizontal ? (local.x - r.x) / length : (local.y - r.y) / length;
    if (direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom) {
        t = 1.0f - t;
    }
    setNormalizedValue(t);
}

void Slider::onPointerDown(const PointerEventData& event) {
    InteractiveWidget::onPointerDown(event);
    if (isInteractive()) {
        setFromPointer(event.position);
    }
}

void Slider::onPointerDrag(const PointerEventData& event) {
    // Tested on each drag, because the slider can be disabled in the middle of a press.
    if (isInteractive()) {
        setFromPointer(event.position);
    }
}

bool Slider::nudge(Vec2 direction) {
    const bool across =
        direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
    float toward = across ? direction.x : direction.y;
    if (toward == 0.0f) {
        return false;
    }
    if (direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom) {
        toward = -toward;
    }
    if (isInteractive()) {
        // A range of 0 to 10 gives steps of 0.5, and setValue stops them at the ends.
        const float step = wholeNumbers_ ? 1.0f : (maxValue_ - minValue_) / 20.0f;
        setValue(value_ + (toward > 0.0f ? step : -step));
    }
    // A step along the slider counts as used even when the slider is disabled or already at its
    // end, so the focus stays put.
    return true;
}

} // namespace ah
