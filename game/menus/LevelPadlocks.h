#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

#include <string>

namespace ah {
class Text;
}

namespace game {

// On the main menu's object beside MainMenuScript: a padlock over every level button the
// menu keeps shut (the button's child "Lock", which dims it), and a line that says why
// when a shut level is chosen. A padlock is a button of its own, so the mouse, a finger
// and the keyboard's focus all reach it though the level's button cannot be pressed.
class LevelPadlocks : public ah::Component {
public:
    static void describe(ah::TypeBuilder<LevelPadlocks>& t);
    static constexpr const char* kLockName = "Lock";

    // The line (shown for a moment) and its text.
    ah::Ref<ah::SceneObject> notice;
    ah::Ref<ah::Text> noticeLabel;

    // Bound to the padlock of level `level`.
    void TellWhyLocked(int level);
    // What the line says for a shut level, in the player's language.
    std::string whyLocked(int level) const;

protected:
    void onStarted() override;
};

} // namespace game
