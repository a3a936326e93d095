/*
 * Checks the settings window that opens over a level's options: its pages for display, controls,
 * keys and gamepad buttons. SetUp() opens the options and taps through to the settings, so each
 * test begins in a paused level with both windows up. The tests work the widgets as a player would
 * and then compare three places, the widget's own text, the stored setting and the system that
 * uses it. Rebinding goes in two steps, a click on an action's row and then the key that the
 * window is waiting for.
 */
#include "game/interface/OptionsPages.h"

#include "game/interface/KeyHint.h"
#include "game/menus/PlayerOptions.h"
#include "platform/engine/TextTable.h"
#include "platform/input/InputNames.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/game/interface/LevelInterface.h"

namespace game::test {
namespace {

constexpr const char* kPanel = "SettingsWindow/Panel/";

class OptionsWindow : public LevelInterface {
protected:
    void SetUp() override {
        LevelInterface::SetUp();
        ui().OpenOptionsWindow();
        game.frames(1);
        tap("OptionsWindow/Panel/MoreOptionsButton");
    }
    OptionsPages& pages() { return game.component<OptionsPages>("Canvas/SettingsWindow"); }
    template <class T> T& widget(const std::string& path) {
        return game.component<T>("Canvas/" + std::string(kPanel) + path);
    }
    std::string message() { return widget<ah::Text>("Message").text(); }
    // The page argument includes the column here, as in "KeysPage/Left", while clickRow() takes
    // the page alone and looks in both columns.
    std::string keyOnRow(const std::string& page, const std::string& action) {
        return widget<ah::Text>(page + "/" + action + "/Key/Label").text();
    }
    // Finds the row of the action in either column of the page and clicks its key.
    void clickRow(const std::string& page, const std::string& action) {
        for (const char* column : {"Left", "Right"}) {
            const std::string path = std::string(kPanel) + page + "/" + column + "/" + action;
            // The lookup needs the path from "Canvas" down, but tap() takes it from below the
            // canvas, so the prefix is added here and left out there.
            if (game.scenes().findByName("Canvas/" + path) != nullptr) {
                tap(path + "/Key");
                return;
            }
        }
        // Records the failure without ending the test, so the expectations that follow still run
        // and report what the window shows.
        ADD_FAILURE() << "no row for " << action;
    }
    ah::RenderSystem& render() { return game.engine().system<ah::RenderSystem>(); }
};

TEST_F(OptionsWindow, OpensOverTheOptionsWithTheStoredValues) {
    EXPECT_TRUE(shown("SettingsWindow"));
    EXPECT_TRUE(shown("OptionsWindow")) << "the options stay open below";
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(widget<ah::Toggle>("DisplayPage/VsyncRow/Vsync").isOn());
    EXPECT_FALSE(widget<ah::Toggle>("DisplayPage/FullscreenRow/Fullscreen").isOn());
    EXPECT_EQ(widget<ah::Text>("DisplayPage/RenderScaleRow/Value").text(), "Auto");
    EXPECT_EQ(widget<ah::Text>("DisplayPage/BrightnessRow/Value").text(), "100%");
    EXPECT_EQ(widget<ah::Text>("DisplayPage/FieldOfViewRow/Value").text(), "62°");
    // Vsync reads as on although the store has no key for it, so the value shown is the default. A
    // widget that stored its value while being filled in would create the key and fail here.
    EXPECT_FALSE(store().hasKey(PlayerOptions::kVsync.name)) << "showing them stores nothing";
}

TEST_F(OptionsWindow, EachChoiceIsStoredAndInForceAtOnce) {
    widget<ah::Toggle>("DisplayPage/FullscreenRow/Fullscreen").submit();
    EXPECT_TRUE(render().fullscreen());
    EXPECT_EQ(store().getInt("Fullscreen"), 1);
    // This slider holds a step and not the scale itself: position 2 gives a render scale of 0.5
    // and the text "50%". The brightness slider below passes its value on unchanged, 1.25 for
    // 1.25.
    widget<ah::Slider>("DisplayPage/RenderScaleRow/RenderScale").setValue(2.0f);
    EXPECT_FLOAT_EQ(render().renderScale(), 0.5f);
    EXPECT_EQ(widget<ah::Text>("DisplayPage/RenderScaleRow/Value").text(), "50%");
    widget<ah::Slider>("DisplayPage/BrightnessRow/Brightness").setValue(1.25f);
    EXPECT_FLOAT_EQ(render().brightness(), 1.25f);
    widget<ah::Slider>("DisplayPage/FieldOfViewRow/FieldOfView").setValue(90.0f);
    EXPECT_FLOAT_EQ(ah::Camera::main(game.engine())->fieldOfView, 90.0f) << "the level's view";
    widget<ah::Toggle>("DisplayPage/FrameRateRow/FrameRate").submit();
    // The frame rate display is looked up by name in the scene, so turning the option on has to
    // create it without a reload.
    EXPECT_NE(game.scenes().findByName("PlayerOverlay/FrameRate"), nullptr);
    tap(std::string(kPanel) + "ControlsTab");
    widget<ah::Toggle>("ControlsPage/InvertLookRow/InvertLook").submit();
    widget<ah::Toggle>("ControlsPage/CaptionsRow/Captions").submit();
    EXPECT_EQ(store().getInt("InvertLook"), 1);
    EXPECT_EQ(store().getInt("Captions"), 1);
}

// Takes one action through the possible ends of a wait: a free key is accepted, a key used by
// another action or kept by the game is refused, and Esc cancels. The row is clicked again before
// each attempt, and the binding made first, R, has to survive the refusal.
TEST_F(OptionsWindow, ANewKeyIsTakenTheLevelsKeyCapsFollowAndAClashIsRefused) {
    tap(std::string(kPanel) + "KeysTab");
    EXPECT_EQ(keyOnRow("KeysPage/Left", "Use"), "E");
    clickRow("KeysPage", "Use");
    EXPECT_EQ(message(), "Press a key for Open, take (Esc cancels)");
    tapKey("r");
    EXPECT_EQ(message(), "Open, take: R");
    EXPECT_EQ(keyOnRow("KeysPage/Left", "Use"), "R");
    EXPECT_EQ(input().bindings().key(ah::input::kUse, ah::BindingSlot::Keyboard), "r");
    // The door button's cap reads the new key once a door comes into view.
    ui().doorButton->setActive(true);
    // No frame runs between showing the button and reading its cap, so the cap must already have
    // the new text when setActive() returns.
    const auto& cap = *ui().doorButton->getComponentInChildren<KeyHint>();
    EXPECT_EQ(cap.getComponent<ah::Text>()->text(), "R");

    clickRow("KeysPage", "Use");
    tapKey("q");
    EXPECT_EQ(message(), "Q is already used for Eat.");
    EXPECT_EQ(keyOnRow("KeysPage/Left", "Use"), "R") << "the old key stays";
    clickRow("KeysPage", "Use");
    tapKey("tab");
    EXPECT_EQ(message(), "Tab is kept for the game itself.");
    clickRow("KeysPage", "Use");
    tapKey(ah::input::kEscape.data());
    // Esc could also close the window or leave the level. The expectations here check that the
    // wait alone used it up: the hint is back, the window is still shown and the scene is still
    // level 3.
    EXPECT_EQ(message(), game.engine().system<ah::TextTable>().text("bind.hintKeys"))
        << "Esc gives up the wait";
    EXPECT_TRUE(shown("SettingsWindow")) << "and does nothing else";
    EXPECT_EQ(game.scenes().activeName(), "3");

    // The reset takes back the one binding this test changed, from R to E.
    tap(std::string(kPanel) + "ResetButton");
    EXPECT_EQ(keyOnRow("KeysPage/Left", "Use"), "E");
}

TEST_F(OptionsWindow, GamepadButtonsAreChosenOnTheirOwnPage) {
    tap(std::string(kPanel) + "GamepadTab");
    clickRow("GamepadPage", "Jump");
    // A keyboard key is no answer to a wait for a gamepad button. The next button is sent without
    // another click on the row, which shows that the wait went on.
    tapKey("k");
    EXPECT_NE(message().find("gamepad button"), std::string::npos)
        << "still waiting: " << message();
    tapKey("gamepad y");
    EXPECT_EQ(message(), "Y is already used for Eat.");
    clickRow("GamepadPage", "Jump");
    tapKey("gamepad rightstick");
    EXPECT_EQ(input().bindings().key(ah::input::kJump, ah::BindingSlot::Gamepad),
              "gamepad rightstick");
}

// The key stays down for two frames before it is released. A handler that reacted on each frame of
// a held key would close the options below as well, or go on to leave the level.
TEST_F(OptionsWindow, EscClosesItWithoutLeavingTheLevel) {
    script().pressKey(ah::input::kEscape.data());
    game.frames(2);
    script().releaseKey(ah::input::kEscape.data());
    game.frames(1);
    EXPECT_FALSE(shown("SettingsWindow"));
    EXPECT_TRUE(shown("OptionsWindow"));
    EXPECT_EQ(game.scenes().activeName(), "3") << "the back key was the window's";
}

TEST_F(OptionsWindow, EveryMessageFitsItsLineInEveryLanguage) {
    auto& texts = game.engine().system<ah::TextTable>();
    auto& uis = game.engine().system<ah::UiSystem>();
    const ah::Text& line = widget<ah::Text>("Message");
    // The line's width is read from its rectangle, so the layout has to run first.
    uis.layout();
    const float width = line.getComponent<ah::UiRect>()->rect().width;
    // The longest names there are, in each language.
    for (int language = 0; language < ah::TextTable::kLanguages; ++language) {
        texts.setLanguage(language);
        std::string action;
        for (std::string_view a : ah::InputBindings::actions()) {
            const std::string& name = texts.text("action." + std::string(a));
            // The length compared is the size of the string in bytes, so a letter that takes two
            // bytes in UTF-8 counts twice. Of two names with equal length the first one stays.
            action = name.size() > action.size() ? name : action;
        }
        const std::string key = texts.text("key.right shift");
        // The arguments follow the order of each text's placeholders: bind.taken gets the key and
        // then the action, bind.done the action and then the key.
        for (const std::string& m :
             {texts.format("bind.pressKey", {action}), texts.format("bind.pressButton", {action}),
              texts.format("bind.taken", {key, action}), texts.format("bind.reserved", {key}),
              texts.format("bind.done", {action, key}), texts.text("bind.hintKeys"),
              texts.text("bind.hintPad")}) {
            // Measured with the font size and weight of the real message line, so a change to
            // either in the scene is covered too.
            EXPECT_LE(uis.fonts().measure(m, line.fontSize(), line.bold()).x, width)
                << language << ": " << m;
        }
    }
}

} // namespace
} // namespace game::test
