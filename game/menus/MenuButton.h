#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

#include <string>

namespace game {

// On a menu button: a click loads the scene `sceneName`; holding the back key quits the
// app, whatever windows are open.
class MenuButton : public ah::Component {
public:
    static void describe(ah::TypeBuilder<MenuButton>& t);

    std::string sceneName;

    void ButtonClick();

protected:
    void onStarted() override;
    void onFrame() override;

private:
    // The back key that brought the player here (a level's back key leads to a menu scene)
    // is often still down for a few frames after the load; that hold must not quit the app
    // as well. Only a hold that begins while this scene is up counts.
    bool heldFromBefore_ = false;
};

} // namespace game
