#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

class UIController;

// On the level's interface: when the window loses the keyboard (or the phone puts the app
// in the background) during play, the options window opens as its button would open it,
// pausing the game until the player comes back and closes it.
class PauseOnFocusLoss : public ah::Component {
protected:
    void onStarted() override;
    void onFrame() override;

private:
    ah::Ref<UIController> ui_;
};

} // namespace game
