#pragma once

#include "platform/input/InputBindings.h"

#include <string>
#include <string_view>

namespace ah {
class Engine;
class SceneObject;
class SettingsStore;
} // namespace ah

namespace game {

// The options a desktop player looks for, beside the seven stored settings of the game's
// design: the display, the look, captions and a frame-rate counter, and the keys and
// buttons of every action. Each is a key of its own in the settings store, read with the
// value it has while missing, so a store from before them plays as it always did.
class PlayerOptions {
public:
    // A key with the value it reads as while missing.
    template <class T> struct Key {
        std::string_view name;
        T missing;
    };

    static constexpr Key<int> kFullscreen{"Fullscreen", 0};
    static constexpr Key<int> kVsync{"Vsync", 1};
    // 0 lets the renderer choose; else kRenderScales[the value].
    static constexpr Key<int> kRenderScale{"RenderScale", 0};
    // The view's vertical angle in a level, in degrees; the player's camera is made with it.
    static constexpr Key<float> kFieldOfView{"FieldOfView", 62.0f};
    static constexpr Key<int> kInvertLook{"InvertLook", 0};
    // A factor on how brightly a scene is drawn.
    static constexpr Key<float> kBrightness{"Brightness", 1.0f};
    static constexpr Key<int> kShowFrameRate{"ShowFrameRate", 0};
    static constexpr Key<int> kCaptions{"Captions", 0};

    static constexpr float kRenderScales[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    static constexpr float kMinFieldOfView = 50.0f;
    static constexpr float kMaxFieldOfView = 100.0f;
    static constexpr float kMinBrightness = 0.5f;
    static constexpr float kMaxBrightness = 1.5f;

    static int get(const ah::SettingsStore& store, Key<int> key);
    static float get(const ah::SettingsStore& store, Key<float> key);
    static void set(ah::SettingsStore& store, Key<int> key, int value);
    static void set(ah::SettingsStore& store, Key<float> key, float value);
    static bool on(const ah::SettingsStore& store, Key<int> key) { return get(store, key) != 0; }
    // The stored field of view, kept within its range.
    static float fieldOfView(const ah::SettingsStore& store);

    // The store's key for an action's key or gamepad button ("BindKey.Jump",
    // "BindPad.Jump"); it holds the key's code, 0 for none, and is missing for the default.
    static std::string bindingKey(std::string_view action, ah::BindingSlot slot);

    // Puts what is stored into force: the display and the bindings, at the start of a run.
    static void apply(ah::Engine& engine);
    // Each stores the choice and puts it into force at once.
    static void setFullscreen(ah::Engine& engine, bool on);
    static void setVsync(ah::Engine& engine, bool on);
    static void setRenderScale(ah::Engine& engine, int index);
    static void setBrightness(ah::Engine& engine, float factor);
    static void setShowFrameRate(ah::Engine& engine, bool on);
    // The canvas over every scene that shows the frame rate and the captions; made at the
    // first apply, it lasts the run.
    static constexpr const char* kOverlayName = "PlayerOverlay";
    // The key for the action's slot, unless the result says why not; stored when chosen.
    static ah::BindResult bind(ah::Engine& engine, std::string_view action, ah::BindingSlot slot,
                               std::string_view key);
    // Every action back to the keys the game ships with.
    static void resetBindings(ah::Engine& engine);

private:
    static ah::SceneObject* overlay(ah::Engine& engine);
    static void showFrameRate(ah::Engine& engine, bool shown);
};

} // namespace game
