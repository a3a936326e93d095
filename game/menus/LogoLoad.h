#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

// A splash that moves on to "LevelSelect" 2.5 seconds of game time after it starts.
class LogoLoad : public ah::Component {
public:
    static void describe(ah::TypeBuilder<LogoLoad>& t);
    static constexpr float kSeconds = 2.5f;

    void LoadLevelSelect();

protected:
    void onStarted() override;
};

} // namespace game
