#pragma once

#include "platform/engine/FieldTraits.h"
#include "platform/ui/InteractiveWidget.h"
#include "platform/ui/ListenerList.h"

#include <functional>
#include <vector>

namespace ah {

// An on/off switch: a click flips `isOn`; its checkmark object is shown while on. Every
// change calls the scene's `onValueChanged` bindings and the run-time listeners.
class Toggle : public InteractiveWidget {
public:
    static void describe(TypeBuilder<Toggle>& t);

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);

    void addListener(std::function<void(bool)> listener) { listeners_.add(std::move(listener)); }
    void addListener(const EngineObject& owner, std::function<void(bool)> listener) {
        listeners_.add(owner, std::move(listener));
    }
    void removeAllListeners() { listeners_.clear(); }

    void onPointerClick(const PointerEventData& event) override;
    void submit() override;

protected:
    void onCreated() override;

private:
    void showCheckmark();

    bool isOn_ = false;
    Ref<SceneObject> checkmark_;
    std::vector<OperationBinding> onValueChanged_;
    ListenerList<bool> listeners_;
};

} // namespace ah
