/*
 * Schedules the scene change by operation name, so the string given to invoke must match the one
 * in describe.
 */
#include "game/menus/LogoLoad.h"

#include "platform/engine/Engine.h"

namespace game {

void LogoLoad::describe(ah::TypeBuilder<LogoLoad>& t) {
    t.operation("LoadLevelSelect", &LogoLoad::LoadLevelSelect);
}

void LogoLoad::onStarted() {
    invoke("LoadLevelSelect", kSeconds);
}

void LogoLoad::LoadLevelSelect() {
    scenes().load("LevelSelect");
}

} // namespace game
