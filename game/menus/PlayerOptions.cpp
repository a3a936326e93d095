/*
 * Reads, limits and applies the player's options, with the settings store as their lasting copy.
 * The setters write a value to the store and pass it to the running system at once, while apply
 * replays the whole store onto the renderer, the overlay and the key bindings. Numbers go through
 * the same limiting helpers on both paths, so a stored value out of range cannot reach the
 * renderer.
 */
#include "game/menus/PlayerOptions.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCodes.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/SettingsStore.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr ah::BindingSlot kSlots[] = {ah::BindingSlot::Keyboard, ah::BindingSlot::Gamepad};

// Keeps the index inside the table of scales: -1 becomes 0, and anything past the end becomes the
// last entry.
int renderScaleIndex(int stored) {
    return std::clamp(stored, 0, static_cast<int>(std::size(PlayerOptions::kRenderScales)) - 1);
}

// The finite test has to come first, since std::clamp hands a NaN back unchanged. An infinite
// value also gives 1 and not the nearer limit.
float brightnessOf(float stored) {
    // A value that is no number reads as the scene as it was lit.
    return std::isfinite(stored)
               ? std::clamp(stored, PlayerOptions::kMinBrightness, PlayerOptions::kMaxBrightness)
               : 1.0f;
}

} // namespace

int PlayerOptions::get(const ah::SettingsStore& store, Key<int> key) {
    return store.getInt(key.name, key.missing);
}

float PlayerOptions::get(const ah::SettingsStore& store, Key<float> key) {
    return store.getFloat(key.name, key.missing);
}

void PlayerOptions::set(ah::SettingsStore& store, Key<int> key, int value) {
    store.setInt(key.name, value);
}

void PlayerOptions::set(ah::SettingsStore& store, Key<float> key, float value) {
    store.setFloat(key.name, value);
}

float PlayerOptions::fieldOfView(const ah::SettingsStore& store) {
    const float fov = get(store, kFieldOfView);
    return std::isfinite(fov) ? std::clamp(fov, kMinFieldOfView, kMaxFieldOfView)
                              : kFieldOfView.missing;
}

// Each action has one store key per device: one called Jump would use "BindKey.Jump" and
// "BindPad.Jump". Changing a prefix would cut players off from the keys they have saved.
std::string PlayerOptions::bindingKey(std::string_view action, ah::BindingSlot slot) {
    return std::string(slot == ah::BindingSlot::Keyboard ? "BindKey." : "BindPad.") +
           std::string(action);
}

// Returns the live root object with the overlay's name, or builds it from its template on first
// need. Keeping it across loads lets later calls find it again instead of making a second one. The
// result is null when it cannot be made, and callers must check for that.
ah::SceneObject* PlayerOptions::overlay(ah::Engine& engine) {
    for (const auto& o : engine.scenes().objects()) {
        if (!o->destroyed() && o->name() == kOverlayName && o->transform().parent() == nullptr) {
            return o.get();
        }
    }
    std::string error;
    const auto tpl = engine.scenes().findTemplate("player_overlay", error);
    ah::SceneObject* made =
        tpl ? engine.scenes().instantiate(*tpl, ah::Vec3(0.0f), ah::kIdentity) : nullptr;
    if (made == nullptr) {
        engine.log().info("options: no overlay for the frame rate and captions: " + error);
        return nullptr;
    }
    engine.scenes().keepAcrossLoads(*made);
    return made;
}

void PlayerOptions::setShowFrameRate(ah::Engine& engine, bool shown) {
    set(engine.system<ah::SettingsStore>(), kShowFrameRate, shown ? 1 : 0);
    showFrameRate(engine, shown);
}

void PlayerOptions::showFrameRate(ah::Engine& engine, bool shown) {
    if (ah::SceneObject* o = overlay(engine)) {
        for (const ah::Transform* child : o->transform().children()) {
            if (child->object().name() == "FrameRate") {
                child->object().setActive(shown);
            }
        }
    }
}

void PlayerOptions::apply(ah::Engine& engine) {
    const ah::SettingsStore& store = engine.system<ah::SettingsStore>();
    showFrameRate(engine, on(store, kShowFrameRate));
    // The renderer is optional here, so the bindings below are still applied in a run without one.
    if (auto* render = engine.findSystem<ah::RenderSystem>()) {
        render->setFullscreen(on(store, kFullscreen));
        render->setVsync(on(store, kVsync));
        render->setRenderScale(kRenderScales[renderScaleIndex(get(store, kRenderScale))]);
        render->setBrightness(brightnessOf(get(store, kBrightness)));
    }
    ah::InputBindings& bindings = engine.system<ah::InputSystem>().bindings();
    // Starting from the defaults means that a slot with no stored key ends up on its default.
    bindings.reset();
    // The stored keys are let go of first: they may swap keys between actions, which one
    // at a time would clash.
    for (std::string_view action : ah::InputBindings::actions()) {
        for (ah::BindingSlot slot : kSlots) {
            if (store.hasKey(bindingKey(action, slot))) {
                bindings.bind(action, slot, "");
            }
        }
    }
    // If two actions have swapped Q and E, both keys are free by now, so the first can take E
    // before the second takes Q.
    for (std::string_view action : ah::InputBindings::actions()) {
        for (ah::BindingSlot slot : kSlots) {
            const std::string key = bindingKey(action, slot);
            if (!store.hasKey(key)) {
                continue;
            }
            const std::string name = ah::keys::nameOf(store.getInt(key));
            if (!bindings.bind(action, slot, name)) {
                // A store written by hand, or by a version with other keys: the action
                // gets its own key back where it is free, and plays without one otherwise.
                engine.log().info("options: the stored " + key + " (" + name +
                                  ") is refused; it keeps its default key where that is free");
                bindings.bind(action, slot, ah::InputBindings::defaultKey(action, slot));
            }
        }
    }
}

void PlayerOptions::setFullscreen(ah::Engine& engine, bool fullscreen) {
    set(engine.system<ah::SettingsStore>(), kFullscreen, fullscreen ? 1 : 0);
    engine.system<ah::RenderSystem>().setFullscreen(fullscreen);
}

void PlayerOptions::setVsync(ah::Engine& engine, bool vsync) {
    set(engine.system<ah::SettingsStore>(), kVsync, vsync ? 1 : 0);
    engine.system<ah::RenderSystem>().setVsync(vsync);
}

void PlayerOptions::setRenderScale(ah::Engine& engine, int index) {
    const int i = renderScaleIndex(index);
    set(engine.system<ah::SettingsStore>(), kRenderScale, i);
    engine.system<ah::RenderSystem>().setRenderScale(kRenderScales[i]);
}

void PlayerOptions::setBrightness(ah::Engine& engine, float factor) {
    // The limited value is what gets both stored and applied, so the store and the screen agree.
    const float b = brightnessOf(factor);
    set(engine.system<ah::SettingsStore>(), kBrightness, b);
    engine.system<ah::RenderSystem>().setBrightness(b);
}

ah::BindResult PlayerOptions::bind(ah::Engine& engine, std::string_view action,
                                   ah::BindingSlot slot, std::string_view key) {
    const ah::BindResult result =
        engine.system<ah::InputSystem>().bindings().bind(action, slot, key);
    // A refused key leaves the store as it was, so the next apply does not meet it. The key is
    // stored as a code, which apply turns back into a name.
    if (result) {
        engine.system<ah::SettingsStore>().setInt(bindingKey(action, slot), ah::keys::codeOf(key));
    }
    return result;
}

void PlayerOptions::resetBindings(ah::Engine& engine) {
    ah::InputBindings& bindings = engine.system<ah::InputSystem>().bindings();
    // The reset must come before the loop, which reads the default keys back out of the bindings.
    bindings.reset();
    ah::SettingsStore& store = engine.system<ah::SettingsStore>();
    // The store has no deletion: the defaults are written as they are.
    for (std::string_view action : ah::InputBindings::actions()) {
        for (ah::BindingSlot slot : kSlots) {
            const std::string key = bindingKey(action, slot);
            // A slot that was never stored needs no entry, because apply already gives it the
            // default.
            if (store.hasKey(key)) {
                store.setInt(key, ah::keys::codeOf(bindings.key(action, slot)));
            }
        }
    }
}

} // namespace game
