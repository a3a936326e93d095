#include "game/interface/PauseOnFocusLoss.h"

#include "game/interface/UIController.h"
#include "game/player/FirstPersonController.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputNames.h"
#include "platform/input/InputSystem.h"

namespace game {

void PauseOnFocusLoss::onStarted() {
    ui_ = getComponent<UIController>();
}

void PauseOnFocusLoss::onFrame() {
    auto& input = engine().system<ah::InputSystem>();
    if (!ui_ || !input.keyDown(ah::input::kFocusLost)) {
        return;
    }
    // A window that is up already keeps the game as it is; so does a player who was caught.
    const FirstPersonController* player = ui_->player.get();
    const bool over = player != nullptr && player->isGameOver;
    if (!input.menuUp() && !over) {
        ui_->OpenOptionsWindow();
    }
}

} // namespace game
