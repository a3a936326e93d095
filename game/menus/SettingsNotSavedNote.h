#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

// Shows its note ("settings cannot be saved") while the settings store cannot write its file
// (a full or read-only disk): the player plays on, but should know that what they change and
// win now is gone when the game closes.
class SettingsNotSavedNote : public ah::Component {
public:
    static void describe(ah::TypeBuilder<SettingsNotSavedNote>& t);

    ah::Ref<ah::SceneObject> note;

protected:
    void onStarted() override;
    void onFrame() override;
};

} // namespace game
