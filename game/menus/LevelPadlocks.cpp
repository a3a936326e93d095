#include "game/menus/LevelPadlocks.h"

#include "game/Show.h"
#include "game/menus/MainMenuScript.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TextTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

void LevelPadlocks::describe(ah::TypeBuilder<LevelPadlocks>& t) {
    t.field("notice", &LevelPadlocks::notice)
        .field("noticeLabel", &LevelPadlocks::noticeLabel)
        .operation("TellWhyLocked", &LevelPadlocks::TellWhyLocked);
}

void LevelPadlocks::onStarted() {
    // The menu has opened and shut its level buttons when it woke.
    const MainMenuScript* menu = getComponent<MainMenuScript>();
    if (menu == nullptr) {
        return;
    }
    for (const ah::Ref<ah::Button>& button : menu->levelButtons) {
        if (!button) {
            continue;
        }
        for (const ah::Transform* child : button->object().transform().children()) {
            if (child->object().name() == kLockName) {
                show(&child->object(), !button->interactable());
            }
        }
    }
    show(notice, false);
}

std::string LevelPadlocks::whyLocked(int level) const {
    const auto* texts = engine().findSystem<ah::TextTable>();
    if (texts == nullptr) {
        return {};
    }
    const std::string n = std::to_string(level);
    // A level the build has no scene for is still to come, whatever is completed.
    if (scenes().buildIndexOf(n) < 0) {
        return texts->format("level.soon", {n});
    }
    return texts->format("level.locked", {n, std::to_string(level - 1)});
}

void LevelPadlocks::TellWhyLocked(int level) {
    if (!notice || !noticeLabel) {
        return;
    }
    noticeLabel->setText(whyLocked(level));
    // Shown afresh, so its time to go away starts again.
    show(notice, false);
    show(notice, true);
}

} // namespace game
