#pragma once

#include "game/interface/Relabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

#include <string>

namespace ah {
class Text;
}

namespace game {

// Shows its label in the language stored under "Language". It reads the store itself, at
// once when enabled and every 3 seconds of game time after that, so nothing has to tell it
// when the player picks another language; a choice in the options also relabels it at once.
class LocalScript : public ah::Component, public Relabelled {
public:
    static void describe(ah::TypeBuilder<LocalScript>& t);

    static constexpr int kLanguages = 10;
    static constexpr float kRefreshSeconds = 3.0f;

    // Declared as the scenes have always listed them: language 2 before language 1.
    std::string text0;
    std::string text2;
    std::string text1;
    std::string text3;
    std::string text4;
    std::string text5;
    std::string text6;
    std::string text7;
    std::string text8;
    std::string text9;
    ah::Ref<ah::Text> label;

    void UpdateLang();
    void Relabel() override { UpdateLang(); }
    // The text of language `index` (0 to 9); null for any other index.
    const std::string* textFor(int index) const;

protected:
    void onActivated() override;
};

} // namespace game
