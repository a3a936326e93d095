#include "game/menus/MainMenuScript.h"

namespace game {

int MainMenuScript::levelToLoad = 0;

} // namespace game
