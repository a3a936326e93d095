#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

// A splash that moves on to the main menu 2.8 seconds of game time after it wakes.
class MainMenuLoad : public ah::Component {
public:
    static void describe(ah::TypeBuilder<MainMenuLoad>& t);
    static constexpr float kSeconds = 2.8f;

    void LoadMainMenu();

protected:
    void onCreated() override;
};

} // namespace game
