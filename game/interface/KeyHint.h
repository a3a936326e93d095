#pragma once

#include "game/interface/Relabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

#include <string>
#include <string_view>
#include <vector>

namespace ah {
class Engine;
}

namespace game {

// The key cap on an on-screen button: the keyboard keys the player chose for its actions,
// short, in the player's language where a key has a name ("Space", "Leertaste"), joined by
// `separator`, and then the text `extra` if any ("F / Click"). "W A S D" is the four
// movement actions.
class KeyHint : public ah::Component, public Relabelled {
public:
    static void describe(ah::TypeBuilder<KeyHint>& t);

    std::vector<std::string> actions;
    std::string separator = " ";
    // A text of the table of texts ("key.click"); empty for none.
    std::string extra;

    void Relabel() override;

    // A key as the player reads it: its name in the player's language, or what its cap says.
    // `cap` asks for the short form a small key cap has room for ("Shift").
    static std::string labelOf(const ah::Engine& engine, std::string_view key, bool cap);

protected:
    void onActivated() override { Relabel(); }
};

} // namespace game
