#pragma once

#include "platform/engine/FieldTraits.h"
#include "platform/ui/InteractiveWidget.h"
#include "platform/ui/ListenerList.h"
#include "platform/ui/UiEnums.h"

#include <functional>
#include <vector>

namespace ah {

class UiRect;

// A value between `minValue` and `maxValue`, always kept in range (and whole with
// `wholeNumbers`). Pressing or dragging along the slider's rectangle sets it. Every change
// calls the scene's `onValueChanged` bindings and the run-time listeners. The fill rectangle
// is stretched to the value and the handle placed at it.
class Slider : public InteractiveWidget {
public:
    static void describe(TypeBuilder<Slider>& t);

    float value() const { return value_; }
    void setValue(float value) { set(value, true); }
    float minValue() const { return minValue_; }
    void setMinValue(float v);
    float maxValue() const { return maxValue_; }
    void setMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool on);
    // Where the value lies between the ends, 0 to 1.
    float normalizedValue() const;
    void setNormalizedValue(float t);
    SliderDirection direction() const { return direction_; }
    void setDirection(SliderDirection d);

    void addListener(std::function<void(float)> listener) { listeners_.add(std::move(listener)); }
    void addListener(const EngineObject& owner, std::function<void(float)> listener) {
        listeners_.add(owner, std::move(listener));
    }
    void removeAllListeners() { listeners_.clear(); }

    void onPointerDown(const PointerEventData& event) override;
    void onPointerDrag(const PointerEventData& event) override;
    // Along the slider a step moves the value a twentieth of the range (or one, for whole
    // numbers) towards the step's end; across it the focus moves on.
    bool nudge(Vec2 direction) override;

protected:
    void onCreated() override;

private:
    float constrain(float v) const;
    void set(float v, bool notify);
    void setFromPointer(Vec2 screenPoint);
    void updateVisuals();

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Ref<UiRect> fillRect_;
    Ref<UiRect> handleRect_;
    std::vector<OperationBinding> onValueChanged_;
    ListenerList<float> listeners_;
};

} // namespace ah
