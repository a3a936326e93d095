/*
 * Asks the settings store on each frame whether it can save and shows or hides the note to match;
 * with no store, the note stays hidden.
 */
#include "game/menus/SettingsNotSavedNote.h"

#include "game/Show.h"
#include "platform/engine/Engine.h"
#include "platform/storage/SettingsStore.h"

namespace game {

void SettingsNotSavedNote::describe(ah::TypeBuilder<SettingsNotSavedNote>& t) {
    t.field("note", &SettingsNotSavedNote::note);
}

// Checks once at start, so the note is already right before the first frame.
void SettingsNotSavedNote::onStarted() {
    onFrame();
}

void SettingsNotSavedNote::onFrame() {
    const auto* store = engine().findSystem<ah::SettingsStore>();
    show(note, store != nullptr && store->cannotSave());
}

} // namespace game
