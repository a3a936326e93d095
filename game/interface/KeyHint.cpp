/*
 * Builds the text of a key hint from the current key bindings and the table of texts. Relabel puts
 * the whole label together anew each time, on activation or when called from elsewhere, so it can
 * be repeated after a key or the language changes. labelOf is static and can name a key without a
 * hint component.
 */
#include "game/interface/KeyHint.h"

#include "platform/engine/Engine.h"
#include "platform/engine/TextTable.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCodes.h"
#include "platform/ui/Text.h"

namespace game {

void KeyHint::describe(ah::TypeBuilder<KeyHint>& t) {
    t.field("actions", &KeyHint::actions)
        .field("separator", &KeyHint::separator)
        .field("extra", &KeyHint::extra);
}

std::string KeyHint::labelOf(const ah::Engine& engine, std::string_view key, bool cap) {
    const ah::TextTable* texts = engine.findSystem<ah::TextTable>();
    const std::string name(key.empty() ? "none" : key);
    // The most specific text wins: "keycap." plus the name if a cap is wanted, then "key." plus
    // the name, then the key's own label. Without cap the first entry is empty and skipped. An
    // unbound key is looked up as "none".
    for (const std::string& id : {cap ? "keycap." + name : std::string(), "key." + name}) {
        if (texts != nullptr && !id.empty() && texts->has(id)) {
            return texts->text(id);
        }
    }
    return ah::keys::label(key);
}

void KeyHint::Relabel() {
    ah::Text* label = getComponent<ah::Text>();
    const auto* input = engine().findSystem<ah::InputSystem>();
    if (label == nullptr || input == nullptr) {
        return;
    }
    std::string text;
    for (const std::string& action : actions) {
        // Testing the text built so far, not the position in the list, avoids a leading separator
        // when the first labels are empty.
        if (!text.empty()) {
            text += separator;
        }
        text += labelOf(engine(), input->bindings().key(action, ah::BindingSlot::Keyboard), true);
    }
    if (const auto* texts = engine().findSystem<ah::TextTable>(); texts && !extra.empty()) {
        text += separator + texts->text(extra);
    }
    label->setText(text);
}

} // namespace game
