#include "game/interface/Captions.h"
#include "game/interface/KeyHint.h"
#include "game/interface/LocalScript.h"
#include "game/interface/MouseCaptureScript.h"
#include "game/interface/OptionsPages.h"
#include "game/interface/UIController.h"
#include "game/menus/LevelPadlocks.h"
#include "game/menus/MainMenuScript.h"
#include "game/menus/StoredSettings.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/GameHarness.h"
#include "tests/support/PlayerRoom.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

using ah::test::GameHarness;

// The menu scenes, and the level interface every level is built with, on its own.
const char* const kLevelInterface = "level_interface";
const char* const kLocalisedScenes[] = {"Boot",        "MainMenu",     "Loading", "SchoolSceneMenu",
                                        "LevelSelect", kLevelInterface};

// The level interface with the least of a level its buttons reach: the player.
std::string levelInterfaceScene() {
    return R"({ "objects": [ )" + ah::test::barePlayer() +
           R"(, { "name": "Canvas", "template": "level_canvas" } ] })";
}

void load(GameHarness& game, const std::string& scene) {
    if (scene == kLevelInterface) {
        game.loadScene(scene, levelInterfaceScene());
    } else {
        game.loadContentScene(scene);
    }
}

// The language buttons name each language in itself, in the order of the language indices.
const std::vector<std::string> kLanguages = {"English",  "Русский",   "Español",  "Deutsch",
                                             "Français", "Português", "Italiano", "Türkçe",
                                             "Polski",   "Українська"};

// Texts no language changes: names, and the numbers of the levels.
bool untranslatable(const std::string& text) {
    static const std::set<std::string> names = {"AFTERHOURS", "NIGHT SHIFT STUDIO"};
    if (names.count(text) != 0 ||
        std::find(kLanguages.begin(), kLanguages.end(), text) != kLanguages.end()) {
        return true;
    }
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

void setLanguage(GameHarness& game, int language) {
    StoredSettings::set(game.engine().system<ah::SettingsStore>(), StoredSettings::kLanguage,
                        language);
}

// Every window and every hint up, so every label can be looked at.
void openEverything(GameHarness& game) {
    for (const auto& o : game.scenes().objects()) {
        if (!o->destroyed() && !o->activeSelf() && o->name() != "Mark" && o->name() != "Check") {
            o->setActive(true);
        }
    }
}

template <class T> std::vector<T*> all(GameHarness& game) {
    std::vector<T*> out;
    for (const auto& o : game.scenes().objects()) {
        if (!o->destroyed()) {
            for (T* c : o->getComponents<T>()) {
                out.push_back(c);
            }
        }
    }
    return out;
}

// The labels the game writes itself: the level's page counter and food count, the key caps
// (the player's own keys), the mouse hint, the line that says why a level is shut, what the
// options window writes (values, the binding rows, its messages), the frame rate and the
// captions. Their texts in every
// language are the table of texts' (checked with it).
bool writtenByTheGame(GameHarness& game, const ah::Text* text) {
    if (text->getComponent<KeyHint>() != nullptr) {
        return true;
    }
    ah::SceneObject* canvas = game.scenes().findByName("Canvas");
    const UIController* ui = canvas != nullptr ? canvas->getComponent<UIController>() : nullptr;
    if (ui != nullptr && (text == ui->pagesText.get() || text == ui->foodText.get())) {
        return true;
    }
    const auto* capture = canvas != nullptr ? canvas->getComponent<MouseCaptureScript>() : nullptr;
    if (capture != nullptr && capture->hint.get() == text) {
        return true;
    }
    for (const LevelPadlocks* locks : all<LevelPadlocks>(game)) {
        if (locks->noticeLabel.get() == text) {
            return true;
        }
    }
    // The overlay over every scene: the frame rate and the captions.
    if (text->object().getComponentInParent<Captions>() != nullptr) {
        return true;
    }
    return text->getComponent<LocalScript>() == nullptr &&
           text->object().getComponentInParent<OptionsPages>() != nullptr;
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text + " ") {
        if (c == ' ' || c == '\n') {
            if (!word.empty()) {
                words.push_back(word);
            }
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

TEST(MenuContent, EveryTranslatableLabelCarriesItsTenLanguages) {
    for (const char* scene : kLocalisedScenes) {
        SCOPED_TRACE(scene);
        GameHarness game;
        load(game, scene);
        int localised = 0;
        for (ah::Text* text : all<ah::Text>(game)) {
            SCOPED_TRACE(text->object().path());
            const LocalScript* local = text->getComponent<LocalScript>();
            if (writtenByTheGame(game, text)) {
                EXPECT_EQ(local, nullptr) << "it would write over the count every 3 seconds";
                continue;
            }
            if (local == nullptr) {
                // In a level every label speaks the player's language, key caps included.
                EXPECT_TRUE(scene != std::string(kLevelInterface) && untranslatable(text->text()))
                    << "'" << text->text() << "'";
                continue;
            }
            ++localised;
            EXPECT_EQ(text->text(), *local->textFor(0)) << "the scene shows the English text";
            for (int i = 0; i < LocalScript::kLanguages; ++i) {
                EXPECT_FALSE(local->textFor(i)->empty()) << "language " << i;
            }
        }
        EXPECT_GT(localised, 0);
    }
}

TEST(MenuContent, TheLanguageButtonsFollowTheLanguageIndices) {
    GameHarness game;
    game.loadContentScene("MainMenu");
    const MainMenuScript& menu = game.component<MainMenuScript>("Menu");
    ASSERT_EQ(menu.languageButtons.size(), kLanguages.size());
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        const ah::Button& b = *menu.languageButtons[i];
        EXPECT_EQ(b.object().transform().children().front()->object().name(), "Mark");
        EXPECT_EQ(game.component<ah::Text>(b.object().path() + "/Label").text(), kLanguages[i]);
        ASSERT_EQ(b.sceneBindings().size(), 1u);
        EXPECT_EQ(b.sceneBindings()[0].operation->name, "SetLanguage");
        EXPECT_EQ(b.sceneBindings()[0].argument, static_cast<int>(i));
    }
}

TEST(MenuContent, FifteenLevelButtonsOfWhichTheFirstSevenStartTheirLevel) {
    GameHarness game;
    game.loadContentScene("MainMenu");
    const MainMenuScript& menu = game.component<MainMenuScript>("Menu");
    ASSERT_EQ(menu.levelButtons.size(), static_cast<std::size_t>(MainMenuScript::kLevelButtons));
    for (int i = 0; i < MainMenuScript::kLevelButtons; ++i) {
        SCOPED_TRACE(i + 1);
        const ah::Button& b = *menu.levelButtons[i];
        if (i < 7) {
            ASSERT_EQ(b.sceneBindings().size(), 1u);
            EXPECT_EQ(b.sceneBindings()[0].operation->name, "LoadLevel");
            EXPECT_EQ(b.sceneBindings()[0].argument, i + 1);
        } else {
            // The levels still to come start nothing, open or not.
            EXPECT_TRUE(b.sceneBindings().empty());
            EXPECT_NE(game.scenes().findByName(b.object().path() + "/Soon"), nullptr);
        }
    }
}

TEST(MenuContent, ANewLanguageReachesEveryShownLabelWithinThreeSeconds) {
    for (const char* scene : {"MainMenu", "Loading", kLevelInterface}) {
        SCOPED_TRACE(scene);
        GameHarness game;
        load(game, scene);
        game.frames(1);
        for (int language : {1, 7, 9, 0}) {
            SCOPED_TRACE(language);
            setLanguage(game, language);
            game.seconds(3.05);
            ASSERT_EQ(game.scenes().activeName(), scene);
            for (LocalScript* local : all<LocalScript>(game)) {
                if (local->isActiveAndEnabled()) {
                    EXPECT_EQ(local->label->text(), *local->textFor(language))
                        << local->object().path();
                }
            }
        }
    }
}

// Every label of every menu scene and of the level interface fits its rectangle in every
// language, and everything shown lies on the screen, on a desktop window, a wide phone and a
// tablet.
struct Screen {
    float width;
    float height;
};

class Readable : public ::testing::TestWithParam<Screen> {};

TEST_P(Readable, EveryLabelFitsInEveryLanguageAndEverythingIsOnTheScreen) {
    const ah::Vec2 screen{GetParam().width, GetParam().height};
    for (const char* scene : kLocalisedScenes) {
        for (int language = 0; language < LocalScript::kLanguages; ++language) {
            SCOPED_TRACE(std::string(scene) + " in language " + std::to_string(language));
            GameHarness game;
            auto& ui = game.engine().system<ah::UiSystem>();
            ui.setInputSource([screen] {
                ah::UiInputFrame f;
                f.screenSize = screen;
                return f;
            });
            setLanguage(game, language);
            load(game, scene);
            // Past the first frame, whose start steps close the windows that are opened here.
            game.frames(1);
            openEverything(game);
            game.frames(1);
            ui.layout();
            for (ah::Text* text : all<ah::Text>(game)) {
                if (!text->isActiveAndEnabled()) {
                    continue;
                }
                const ah::Rect r = text->getComponent<ah::UiRect>()->rect();
                const ah::Vec2 need = text->preferredSize();
                EXPECT_LE(need.x, r.width + 0.5f)
                    << text->object().path() << " '" << text->text() << "'";
                EXPECT_LE(need.y, r.height + 0.5f)
                    << text->object().path() << " '" << text->text() << "'";
                // Wrapping breaks a word that is wider than the label where it must.
                for (const std::string& word : wordsOf(text->text())) {
                    EXPECT_LE(ui.fonts().measure(word, text->fontSize(), text->bold()).x,
                              r.width + 0.5f)
                        << text->object().path() << " breaks '" << word << "'";
                }
            }
            for (const ah::UiDrawItem& item : ui.drawItems()) {
                const ah::Rect s = item.box.screen;
                const std::string path = item.graphic->object().path();
                EXPECT_GE(s.x, -0.5f) << path;
                EXPECT_GE(s.y, -0.5f) << path;
                EXPECT_LE(s.x + s.width, screen.x + 0.5f) << path;
                EXPECT_LE(s.y + s.height, screen.y + 0.5f) << path;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Readable,
                         ::testing::Values(Screen{1280, 720}, Screen{2400, 1080},
                                           Screen{2048, 1536}));

} // namespace
} // namespace game
