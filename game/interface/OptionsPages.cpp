/*
 * Runs the options window: it builds the rows for key and gamepad bindings, ties the widgets to
 * PlayerOptions, and shows one page at a time. Activation copies the stored options to the
 * widgets; from then on a widget's listener applies its new value and refreshes the numbers shown.
 * Rebinding spans several frames: rebind marks a row in waiting_ and starts a capture, onFrame
 * polls for the key, and finishRebinding binds it and reports the outcome. waiting_ and the input
 * system's capture belong together, so code that cancels the capture also resets waiting_.
 */
#include "game/interface/OptionsPages.h"

#include "game/Show.h"
#include "game/interface/ButtonMark.h"
#include "game/interface/KeyHint.h"
#include "game/menus/PlayerOptions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/TextTable.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRect.h"

#include <cmath>

namespace game {

using Options = PlayerOptions;

void OptionsPages::describe(ah::TypeBuilder<OptionsPages>& t) {
    t.field("tabs", &OptionsPages::tabs)
        .field("pages", &OptionsPages::pages)
        .field("fullscreenToggle", &OptionsPages::fullscreenToggle)
        .field("vsyncToggle", &OptionsPages::vsyncToggle)
        .field("renderScaleSlider", &OptionsPages::renderScaleSlider)
        .field("renderScaleValue", &OptionsPages::renderScaleValue)
        .field("brightnessSlider", &OptionsPages::brightnessSlider)
        .field("brightnessValue", &OptionsPages::brightnessValue)
        .field("fieldOfViewSlider", &OptionsPages::fieldOfViewSlider)
        .field("fieldOfViewValue", &OptionsPages::fieldOfViewValue)
        .field("frameRateToggle", &OptionsPages::frameRateToggle)
        .field("invertLookToggle", &OptionsPages::invertLookToggle)
        .field("captionsToggle", &OptionsPages::captionsToggle)
        .field("keyColumns", &OptionsPages::keyColumns)
        .field("padColumns", &OptionsPages::padColumns)
        .field("bindingRow", &OptionsPages::bindingRow)
        .field("message", &OptionsPages::message)
        .field("resetButton", &OptionsPages::resetButton)
        .operation("Open", &OptionsPages::Open)
        .operation("Close", &OptionsPages::Close)
        .operation("ShowDisplayPage", &OptionsPages::ShowDisplayPage)
        .operation("ShowControlsPage", &OptionsPages::ShowControlsPage)
        .operation("ShowKeysPage", &OptionsPages::ShowKeysPage)
        .operation("ShowGamepadPage", &OptionsPages::ShowGamepadPage)
        .operation("ResetBindings", &OptionsPages::ResetBindings);
}

std::string OptionsPages::text(std::string_view id) const {
    const auto* texts = engine().findSystem<ah::TextTable>();
    // Without a text table the id itself is shown, so a label still has something to read.
    return texts != nullptr ? texts->text(id) : std::string(id);
}

std::string OptionsPages::keyLabel(std::string_view key) const {
    return KeyHint::labelOf(engine(), key, false);
}

void OptionsPages::onCreated() {
    // Rows are made here without texts; Relabel, run at each activation, fills in the action names
    // and keys.
    makeRows(keyColumns, ah::BindingSlot::Keyboard);
    makeRows(padColumns, ah::BindingSlot::Gamepad);
    listen();
}

void OptionsPages::makeRows(const std::vector<ah::Ref<ah::SceneObject>>& columns,
                            ah::BindingSlot slot) {
    if (!bindingRow || columns.empty()) {
        return;
    }
    std::vector<std::string_view> actions;
    for (std::string_view action : ah::InputBindings::actions()) {
        // An action gets a row just for the slots it has, so the two pages can differ in length.
        if (ah::InputBindings::hasSlot(action, slot)) {
            actions.push_back(action);
        }
    }
    // Rounds up, so that i / perColumn stays below the number of columns. Nine actions in two
    // columns give (9 + 2 - 1) / 2 = 5, hence five rows and four; rounding down to 4 would send
    // action 8 to a third column. With no actions this is 0, but then the loop below never divides
    // by it.
    const std::size_t perColumn = (actions.size() + columns.size() - 1) / columns.size();
    for (std::size_t i = 0; i < actions.size(); ++i) {
        ah::SceneObject* column = columns[i / perColumn].get();
        ah::SceneObject* row =
            column ? scenes().instantiate(*bindingRow, ah::Vec3(0.0f), ah::kIdentity, column)
                   : nullptr;
        // A skipped row leaves a gap, because the places of the others come from i and not from a
        // count of rows made.
        if (row == nullptr) {
            continue;
        }
        // Named after its action, so each row can be found by its path.
        row->setName(std::string(actions[i]));
        if (auto* rect = row->getComponent<ah::UiRect>()) {
            // Rows go downwards from the top of their column: with five per column, action 7 is
            // row 2 of the second column, at -88.
            rect->setAnchoredPosition({0.0f, -kRowStep * static_cast<float>(i % perColumn)});
        }
        Row r{std::string(actions[i]), slot, {}, {}, {}};
        for (const ah::Transform* child : row->transform().children()) {
            ah::SceneObject& o = child->object();
            if (o.name() == "Action") {
                r.name = o.getComponent<ah::Text>();
            } else if (o.name() == "Key") {
                r.button = o.getComponent<ah::Button>();
                r.key = o.getComponentInChildren<ah::Text>(true);
            }
        }
        if (r.button) {
            // The listener runs long after this loop and r is moved away below, so the closure
            // keeps its own copy of the action.
            const std::string action = r.action;
            r.button->addListener(*this, [this, action, slot] { rebind(action, slot); });
        }
        // A row that lacks a text or a button is kept as well, which is why Relabel tests the
        // references before using them.
        rows_.push_back(std::move(r));
    }
}

void OptionsPages::listen() {
    // The listeners outlive this call. Capturing e by reference refers to the engine itself, not
    // to something local to this method.
    ah::Engine& e = engine();
    // While the widgets are set from the store, what they report is no new choice.
    auto choice = [this](auto apply) {
        // The inner lambda takes its value as auto, so one wrapper serves the toggles with bool
        // and the sliders with float. showValues comes after apply, to bring the numbers beside
        // the sliders up to date.
        return [this, apply](auto value) {
            if (!showingStored_) {
                apply(value);
                showValues();
            }
        };
    };
    if (fullscreenToggle) {
        fullscreenToggle->addListener(*this,
                                      choice([&e](bool on) { Options::setFullscreen(e, on); }));
    }
    if (vsyncToggle) {
        vsyncToggle->addListener(*this, choice([&e](bool on) { Options::setVsync(e, on); }));
    }
    if (frameRateToggle) {
        frameRateToggle->addListener(*this,
                                     choice([&e](bool on) { Options::setShowFrameRate(e, on); }));
    }
    if (invertLookToggle) {
        invertLookToggle->addListener(*this, choice([&e](bool on) {
            Options::set(e.system<ah::SettingsStore>(), Options::kInvertLook, on ? 1 : 0);
        }));
    }
    if (captionsToggle) {
        captionsToggle->addListener(*this, choice([&e](bool on) {
            Options::set(e.system<ah::SettingsStore>(), Options::kCaptions, on ? 1 : 0);
        }));
    }
    if (renderScaleSlider) {
        renderScaleSlider->addListener(*this, choice([&e](float v) {
            // The slider gives a position in the list of scales, not a scale: 2.6 is stored as
            // choice 3.
            Options::setRenderScale(e, static_cast<int>(std::lround(v)));
        }));
    }
    if (brightnessSlider) {
        brightnessSlider->addListener(*this,
                                      choice([&e](float v) { Options::setBrightness(e, v); }));
    }
    if (fieldOfViewSlider) {
        fieldOfViewSlider->addListener(*this, choice([&e](float v) {
            // The value has to be stored first, because the camera below gets what fieldOfView
            // reads back from the store, not v.
            Options::set(e.system<ah::SettingsStore>(), Options::kFieldOfView, v);
            // In a level the player's view widens at once; a menu's camera is scenery.
            ah::Camera* camera = ah::Camera::main(e);
            if (camera != nullptr && e.scenes().findByTag("Player") != nullptr) {
                camera->fieldOfView = Options::fieldOfView(e.system<ah::SettingsStore>());
            }
        }));
    }
}

void OptionsPages::onActivated() {
    // The widgets need their stored values before the numbers beside them are written. Each
    // opening starts on the display page, whichever was shown last.
    showStored();
    showPage(kDisplay);
    Relabel();
}

void OptionsPages::showStored() {
    const ah::SettingsStore& store = engine().system<ah::SettingsStore>();
    // The flag stays up across all eight setters. Otherwise a listener run by one of them would
    // apply the value again as if the player had chosen it. It has to come down before the method
    // ends, or later choices would be ignored.
    showingStored_ = true;
    auto setToggle = [](const ah::Ref<ah::Toggle>& toggle, bool on) {
        if (toggle) {
            toggle->setIsOn(on);
        }
    };
    auto setSlider = [](const ah::Ref<ah::Slider>& slider, float v) {
        if (slider) {
            slider->setValue(v);
        }
    };
    setToggle(fullscreenToggle, Options::on(store, Options::kFullscreen));
    setToggle(vsyncToggle, Options::on(store, Options::kVsync));
    setToggle(frameRateToggle, Options::on(store, Options::kShowFrameRate));
    setToggle(invertLookToggle, Options::on(store, Options::kInvertLook));
    setToggle(captionsToggle, Options::on(store, Options::kCaptions));
    setSlider(renderScaleSlider, static_cast<float>(Options::get(store, Options::kRenderScale)));
    setSlider(brightnessSlider, Options::get(store, Options::kBrightness));
    setSlider(fieldOfViewSlider, Options::fieldOfView(store));
    showingStored_ = false;
    showValues();
}

void OptionsPages::showValues() {
    const auto* texts = engine().findSystem<ah::TextTable>();
    if (texts == nullptr) {
        return;
    }
    auto percent = [texts](float share) {
        // Turns a share into whole percent, with halves rounded away from zero: 0.125 becomes 13.
        return texts->format("format.percent", {std::to_string(std::lround(share * 100.0f))});
    };
    if (renderScaleSlider && renderScaleValue) {
        // Position 0 means automatic and has no percentage of its own. Higher positions index
        // kRenderScales, with 4 as the cap, so a slider that reaches further cannot read past that
        // entry.
        const int i = static_cast<int>(std::lround(renderScaleSlider->value()));
        renderScaleValue->setText(i <= 0 ? texts->text("options.auto")
                                         : percent(Options::kRenderScales[std::min(i, 4)]));
    }
    if (brightnessSlider && brightnessValue) {
        brightnessValue->setText(percent(brightnessSlider->value()));
    }
    if (fieldOfViewSlider && fieldOfViewValue) {
        fieldOfViewValue->setText(texts->format(
            "format.degrees", {std::to_string(std::lround(fieldOfViewSlider->value()))}));
    }
}

void OptionsPages::Relabel() {
    const auto& bindings = engine().system<ah::InputSystem>().bindings();
    // Reads the keys anew from the bindings, so this one method serves a change of language, a new
    // key and a reset.
    for (Row& row : rows_) {
        if (row.name) {
            row.name->setText(text("action." + row.action));
        }
        if (row.key) {
            row.key->setText(keyLabel(bindings.key(row.action, row.slot)));
        }
    }
    showValues();
    // While a row waits, the message line asks for a key, and a relabel must not replace that with
    // the page hint.
    if (waiting_ < 0) {
        sayPageHint();
    }
}

void OptionsPages::showPage(Page page) {
    page_ = page;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The position in the list is compared with the Page value, so pages and tabs must keep
        // the order of that enum.
        show(pages[i], static_cast<int>(i) == page);
    }
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        showMark(tabs[i].get(), static_cast<int>(i) == page);
    }
    show(resetButton, page == kKeys || page == kGamepad);
    // Leaving a page ends a pending rebind; otherwise the next key would go to a row that is no
    // longer in view. Since activation comes through here too, the window always opens with no row
    // waiting.
    engine().system<ah::InputSystem>().cancelCapture();
    waiting_ = -1;
    sayPageHint();
}

void OptionsPages::say(const std::string& line) {
    if (message) {
        message->setText(line);
    }
}

void OptionsPages::sayPageHint() {
    say(page_ == kKeys ? text("bind.hintKeys") : page_ == kGamepad ? text("bind.hintPad") : "");
}

void OptionsPages::rebind(std::string_view action, ah::BindingSlot slot) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // Both parts are compared because an action can have a row for the keyboard and another
        // for the gamepad.
        if (rows_[i].action == action && rows_[i].slot == slot) {
            waiting_ = static_cast<int>(i);
        }
    }
    if (waiting_ < 0) {
        return;
    }
    // This just starts the wait; the key is collected by onFrame in a later frame.
    engine().system<ah::InputSystem>().captureKey(slot);
    const auto* texts = engine().findSystem<ah::TextTable>();
    const std::string name = text("action." + std::string(action));
    say(texts == nullptr ? name
                         : texts->format(slot == ah::BindingSlot::Keyboard ? "bind.pressKey"
                                                                           : "bind.pressButton",
                                         {name}));
}

void OptionsPages::onFrame() {
    if (waiting_ < 0) {
        return;
    }
    auto& input = engine().system<ah::InputSystem>();
    // The key is asked for before capturing() is, so that one which has arrived is not mistaken
    // for a wait that was called off.
    if (std::optional<std::string> key = input.takeCapturedKey()) {
        finishRebinding(*key);
    } else if (!input.capturing()) {
        // The wait was called off elsewhere.
        waiting_ = -1;
        sayPageHint();
    }
}

void OptionsPages::finishRebinding(const std::string& key) {
    // The row is taken by waiting_ before that is reset. The reset comes ahead of every way out,
    // so onFrame will not look for another key.
    const Row row = rows_[static_cast<std::size_t>(waiting_)];
    waiting_ = -1;
    // Tested before bind, so Esc on this path cancels and is never offered as a binding.
    if (key == "escape") {
        sayPageHint();
        return;
    }
    const auto* texts = engine().findSystem<ah::TextTable>();
    const ah::BindResult result = Options::bind(engine(), row.action, row.slot, key);
    const std::string name = text("action." + row.action);
    const std::string cap = keyLabel(key);
    std::string line;
    if (texts != nullptr) {
        switch (result.outcome) {
        case ah::BindResult::Outcome::Bound:
            line = texts->format("bind.done", {name, cap});
            break;
        case ah::BindResult::Outcome::Taken:
            // The key comes first here, then the name of the action that holds it; takenBy is an
            // action id and needs the same lookup as a row's name.
            line = texts->format("bind.taken", {cap, text("action." + result.takenBy)});
            break;
        case ah::BindResult::Outcome::Reserved:
            line = texts->format("bind.reserved", {cap});
            break;
        // These two outcomes have no line of their own, so the message is left empty.
        case ah::BindResult::Outcome::WrongDevice:
        case ah::BindResult::Outcome::NoSlot:
            break;
        }
    }
    // The key caps on the buttons of a level follow the new key.
    relabelAll(engine());
    // This has to come last: relabelAll also reaches this window, whose Relabel writes the page
    // hint now that no row is waiting, and would overwrite the result.
    say(line);
}

void OptionsPages::ResetBindings() {
    Options::resetBindings(engine());
    // The rows of this window are refreshed by the same walk, through its own Relabel.
    relabelAll(engine());
}

void OptionsPages::Open() {
    // Filling the widgets is left to onActivated.
    object().setActive(true);
}

void OptionsPages::Close() {
    // The captured key is collected in onFrame, so a wait is ended here before the window becomes
    // inactive.
    engine().system<ah::InputSystem>().cancelCapture();
    waiting_ = -1;
    object().setActive(false);
}

} // namespace game
