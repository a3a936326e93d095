#pragma once

#include "platform/engine/FieldTraits.h"
#include "platform/ui/InteractiveWidget.h"
#include "platform/ui/ListenerList.h"

#include <functional>
#include <string>
#include <vector>

namespace ah {

// A button: a press and release on it is a click. A click calls the scene's bindings
// (`onClick`), then the listeners added at run time. `virtualButton` ("Use") lets the
// keyboard or a gamepad click it: of the shown, interactable buttons with that name only the
// first in drawing order is clicked.
class Button : public InteractiveWidget {
public:
    static void describe(TypeBuilder<Button>& t);

    void addListener(std::function<void()> listener) { listeners_.add(std::move(listener)); }
    // Dropped when `owner` is destroyed.
    void addListener(const EngineObject& owner, std::function<void()> listener) {
        listeners_.add(owner, std::move(listener));
    }
    // Removes what was added at run time; the scene's bindings stay.
    void removeAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }
    const std::vector<OperationBinding>& sceneBindings() const { return onClick_; }

    const std::string& virtualButton() const { return virtualButton_; }
    void setVirtualButton(std::string name) { virtualButton_ = std::move(name); }

    // Does nothing unless the button is shown and interactable.
    void click();
    void onPointerClick(const PointerEventData& event) override;
    void submit() override { click(); }

private:
    std::vector<OperationBinding> onClick_;
    std::string virtualButton_;
    ListenerList<> listeners_;
};

} // namespace ah
