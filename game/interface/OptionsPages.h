#pragma once

#include "game/interface/Relabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/input/InputBindings.h"

#include <string>
#include <string_view>
#include <vector>

namespace ah {
class Button;
class Slider;
class Text;
class Toggle;
} // namespace ah

namespace game {

// The window of the options a desktop player looks for, opened from the options windows of
// the menu and of the levels: the display (full screen, vsync, render scale, brightness,
// field of view, the frame-rate counter), the controls (invert look, captions), and the key
// and gamepad button of every action. A choice is stored and in force at once. To rebind,
// the player picks an action and presses its new key; a key that is in use is refused with
// a line that says what uses it, and Esc leaves the old one.
class OptionsPages : public ah::Component, public Relabelled {
public:
    static void describe(ah::TypeBuilder<OptionsPages>& t);
    // Rows of the binding pages, in canvas units.
    static constexpr float kRowStep = 44.0f;

    // The tabs and their pages, in the same order: display, controls, keys, gamepad.
    std::vector<ah::Ref<ah::Button>> tabs;
    std::vector<ah::Ref<ah::SceneObject>> pages;
    ah::Ref<ah::Toggle> fullscreenToggle;
    ah::Ref<ah::Toggle> vsyncToggle;
    ah::Ref<ah::Slider> renderScaleSlider;
    ah::Ref<ah::Text> renderScaleValue;
    ah::Ref<ah::Slider> brightnessSlider;
    ah::Ref<ah::Text> brightnessValue;
    ah::Ref<ah::Slider> fieldOfViewSlider;
    ah::Ref<ah::Text> fieldOfViewValue;
    ah::Ref<ah::Toggle> frameRateToggle;
    ah::Ref<ah::Toggle> invertLookToggle;
    ah::Ref<ah::Toggle> captionsToggle;
    // Where the rows of the two binding pages go, filled top down, left column first.
    std::vector<ah::Ref<ah::SceneObject>> keyColumns;
    std::vector<ah::Ref<ah::SceneObject>> padColumns;
    // One row: the action's name ("Action") and the button with its key ("Key/Label").
    ah::TemplateRef bindingRow;
    ah::Ref<ah::Text> message;
    ah::Ref<ah::Button> resetButton;

    void Open();
    void Close();
    void ShowDisplayPage() { showPage(kDisplay); }
    void ShowControlsPage() { showPage(kControls); }
    void ShowKeysPage() { showPage(kKeys); }
    void ShowGamepadPage() { showPage(kGamepad); }
    void ResetBindings();
    void Relabel() override;

    // Waits for the next key of the slot for `action` (as a click on its row does).
    void rebind(std::string_view action, ah::BindingSlot slot);

protected:
    void onCreated() override;
    void onActivated() override;
    void onFrame() override;

private:
    enum Page { kDisplay, kControls, kKeys, kGamepad };
    struct Row {
        std::string action;
        ah::BindingSlot slot;
        ah::Ref<ah::Text> name;
        ah::Ref<ah::Text> key;
        ah::Ref<ah::Button> button;
    };

    void makeRows(const std::vector<ah::Ref<ah::SceneObject>>& columns, ah::BindingSlot slot);
    void listen();
    // Puts the stored options on the widgets without storing them again.
    void showStored();
    void showValues();
    void showPage(Page page);
    void say(const std::string& text);
    void sayPageHint();
    void finishRebinding(const std::string& key);
    std::string text(std::string_view id) const;
    std::string keyLabel(std::string_view key) const;

    std::vector<Row> rows_;
    Page page_ = kDisplay;
    // The row waiting for its new key; -1 when none is.
    int waiting_ = -1;
    bool showingStored_ = false;
};

} // namespace game
