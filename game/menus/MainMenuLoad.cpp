/*
 * Starts a timed call on waking; the name given to invoke must stay the one that describe
 * registers.
 */
#include "game/menus/MainMenuLoad.h"

#include "platform/engine/Engine.h"

namespace game {

void MainMenuLoad::describe(ah::TypeBuilder<MainMenuLoad>& t) {
    t.operation("LoadMainMenu", &MainMenuLoad::LoadMainMenu);
}

void MainMenuLoad::onCreated() {
    invoke("LoadMainMenu", kSeconds);
}

void MainMenuLoad::LoadMainMenu() {
    scenes().load("MainMenu");
}

} // namespace game
