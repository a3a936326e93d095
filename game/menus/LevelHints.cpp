#include "game/menus/LevelHints.h"

#include "game/menus/LoadGame.h"
#include "game/menus/MainMenuScript.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace game {

void LevelHints::describe(ah::TypeBuilder<LevelHints>& t) {
    t.field("levels", &LevelHints::levels);
}

namespace {

void hide(const std::vector<ah::Ref<ah::SceneObject>>& panels) {
    for (const ah::Ref<ah::SceneObject>& panel : panels) {
        if (panel) {
            panel->setActive(false);
        }
    }
}

} // namespace

const std::vector<ah::Ref<ah::SceneObject>>* LevelHints::hintsFor(int level) const {
    for (const Panels& entry : levels) {
        if (entry.level == level && !entry.hints.empty()) {
            return &entry.hints;
        }
    }
    return nullptr;
}

void LevelHints::onCreated() {
    LoadGame* screen = getComponent<LoadGame>();
    if (screen == nullptr) {
        log().info("LevelHints on '" + object().path() + "' has no LoadGame beside it");
        return;
    }
    // LoadGame hides only the panels of the list it is given; every other level's panels
    // (and the general ones, when the level brings its own) must not stay up beside its pick.
    for (const Panels& entry : levels) {
        hide(entry.hints);
    }
    if (const auto* own = hintsFor(MainMenuScript::classWide(engine()).levelToLoad)) {
        hide(screen->hints);
        screen->hints = *own;
    }
}

} // namespace game
