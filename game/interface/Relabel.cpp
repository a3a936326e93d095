/*
 * Sets the text table to the stored language, then walks the scene's objects and relabels the
 * active ones. The table goes first because labels such as MouseCaptureScript read their words
 * from it.
 */
#include "game/interface/Relabel.h"

#include "game/menus/StoredSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TextTable.h"
#include "platform/storage/SettingsStore.h"

namespace game {

void relabelAll(ah::Engine& engine) {
    if (auto* texts = engine.findSystem<ah::TextTable>()) {
        texts->setLanguage(
            StoredSettings::get(engine.system<ah::SettingsStore>(), StoredSettings::kLanguage));
    }
    for (const auto& object : engine.scenes().objects()) {
        if (object->destroyed()) {
            continue;
        }
        for (const auto& component : object->components()) {
            // Relabelled is no base of Component, so this cast finds it sideways and gives null
            // for other components.
            auto* label = dynamic_cast<Relabelled*>(component.get());
            if (label != nullptr && component->isActiveAndEnabled()) {
                label->Relabel();
            }
        }
    }
}

} // namespace game
