#pragma once

#include "platform/engine/Component.h"

namespace game {

// The back key (Esc, a phone's back button, a gamepad's Back) leaves for the break between
// lessons, "SchoolSceneMenu", once per press.
class SceneExit : public ah::Component {
protected:
    void onFrame() override;
};

} // namespace game
