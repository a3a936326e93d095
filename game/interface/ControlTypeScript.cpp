#include "game/interface/ControlTypeScript.h"

namespace game {

int ControlTypeScript::currentControlType = ControlTypeScript::kSwipe;

} // namespace game
