#pragma once

#include "platform/engine/Component.h"

namespace game {

// The studio splash: once the app has begun its 180th frame it moves on to the main menu.
// It counts the app's frames, not the scene's, so a splash shown again later leaves at once.
class Logo : public ah::Component {
public:
    static constexpr int kFrames = 180;

    ah::Sequence WaitForFrames();

protected:
    void onStarted() override;
};

} // namespace game
