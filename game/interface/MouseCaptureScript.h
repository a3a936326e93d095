#pragma once

#include "game/interface/Relabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

#include <optional>

namespace ah {
class InputSystem;
class Text;
} // namespace ah

namespace game {

// In a level on a desktop: the mouse looks around from the start of play, is let go when a
// window comes up (options, tasks, help, the end windows, a full-screen ad) and caught
// again when it goes, and `hint` says what Tab does now. Tab still flips it in play. On a
// touch screen the mouse is left alone and the hint hidden.
class MouseCaptureScript : public ah::Component, public Relabelled {
public:
    static void describe(ah::TypeBuilder<MouseCaptureScript>& t);

    ah::Ref<ah::Text> hint;

    void Relabel() override;

protected:
    void onStarted() override;
    void onFrame() override;

private:
    bool touch() const;

    ah::InputSystem* input_ = nullptr;
    // What play last asked for; the mouse changes only when this does, so Tab is not undone.
    std::optional<bool> wanted_;
    std::optional<bool> shownCaught_;
};

} // namespace game
