/*
 * Writes one of ten stored texts to the label beside it. The language number in the settings store
 * picks the text through textFor, and UpdateLang is called again and again by name. It thus
 * depends on the store alone and keeps no copy of the language between calls.
 */
#include "game/interface/LocalScript.h"

#include "game/menus/StoredSettings.h"
#include "platform/engine/Engine.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"

namespace game {

void LocalScript::describe(ah::TypeBuilder<LocalScript>& t) {
    t.field("text0", &LocalScript::text0)
        .field("text2", &LocalScript::text2)
        .field("text1", &LocalScript::text1)
        .field("text3", &LocalScript::text3)
        .field("text4", &LocalScript::text4)
        .field("text5", &LocalScript::text5)
        .field("text6", &LocalScript::text6)
        .field("text7", &LocalScript::text7)
        .field("text8", &LocalScript::text8)
        .field("text9", &LocalScript::text9)
        .operation("UpdateLang", &LocalScript::UpdateLang);
}

const std::string* LocalScript::textFor(int index) const {
    // The array restores index order, since the members and describe list text2 before text1. With
    // index 2 this gives text2.
    const std::string* const texts[kLanguages] = {&text0, &text1, &text2, &text3, &text4,
                                                  &text5, &text6, &text7, &text8, &text9};
    return index >= 0 && index < kLanguages ? texts[index] : nullptr;
}

void LocalScript::onActivated() {
    label = getComponent<ah::Text>();
    // One refresh schedule per label: a label in a window that opens and closes all game
    // long would otherwise gather another schedule every time it is shown.
    cancelInvoke("UpdateLang");
    invokeRepeating("UpdateLang", 0.0f, kRefreshSeconds);
}

void LocalScript::UpdateLang() {
    const int language =
        StoredSettings::get(engine().system<ah::SettingsStore>(), StoredSettings::kLanguage);
    const std::string* text = textFor(language);
    // A stored number such as 10 or -1 gives null here, and the label keeps the text it has.
    if (text != nullptr && label) {
        label->setText(*text);
    }
}

} // namespace game
