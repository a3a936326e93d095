#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/FieldTraits.h"
#include "platform/ui/PointerHandler.h"

#include <climits>
#include <string>
#include <vector>

namespace ah {

// Press and release of a hold button (run, throw): `onPointerDown` when the first pointer
// (or the virtual button) goes down on it, `onPointerUp` when the last one lets go. A
// release always comes, even if the button was hidden while held, so nothing stays held.
class PointerEvents : public Component, public PointerHandler {
public:
    // The pointer id a virtual button presses with.
    static constexpr int kVirtualPointer = INT_MIN;

    static void describe(TypeBuilder<PointerEvents>& t);

    const std::string& virtualButton() const { return virtualButton_; }
    void setVirtualButton(std::string name) { virtualButton_ = std::move(name); }
    bool isHeld() const { return !holders_.empty(); }

    void press(int pointerId);
    void release(int pointerId);

    void onPointerDown(const PointerEventData& event) override { press(event.pointerId); }
    void onPointerUp(const PointerEventData& event) override { release(event.pointerId); }

private:
    std::vector<OperationBinding> onPointerDown_;
    std::vector<OperationBinding> onPointerUp_;
    std::string virtualButton_;
    std::vector<int> holders_;
};

} // namespace ah
