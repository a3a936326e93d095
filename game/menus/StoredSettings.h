#pragma once

#include <string_view>

namespace ah {
class SettingsStore;
}

namespace game {

// Everything the game keeps across runs: seven keys of the settings store, nothing else.
// There is no copy of these values in the game; whoever needs one reads the store at that
// moment (the control scheme in force inside a level is the one mirror, kept by the level).
// A missing key reads as 0 or 0.0, which every reader takes as a valid value.
class StoredSettings {
public:
    // A key of the settings store with the one type it holds.
    template <class T> struct Key { std::string_view name; };

    // 0 until the first-run defaults are written, then 1 for ever.
    static constexpr Key<int> kFirstTimeInGame{"1stTimeInGame"};
    // Index of the interface language, 0 to 9.
    static constexpr Key<int> kLanguage{"Language"};
    // kSwipe or kJoystick.
    static constexpr Key<int> kContrType{"ContrType"};
    // Look sensitivity; the options slider runs from 0 to 40.
    static constexpr Key<float> kSensitivity{"Sensitivity"};
    // Sound volume, 0 to 1.
    static constexpr Key<float> kVolume{"Volume"};
    // Non-zero suppresses advertising. The game only reads it.
    static constexpr Key<int> kAdsRemoved{"AdsRemoved"};
    // The highest level completed (levels count from 1; 0 = none). It only grows.
    static constexpr Key<int> kCompletedLevels{"CompletedLevels"};

    static constexpr int kSwipe = 0;    // look by swiping a touch area
    static constexpr int kJoystick = 1; // look with an on-screen joystick

    // What the first run writes; the other three keys stay missing (swipe, no level, ads on).
    static constexpr int kFirstRunLanguage = 0;
    static constexpr float kFirstRunSensitivity = 4.9f;
    static constexpr float kFirstRunVolume = 1.0f;

    static int get(const ah::SettingsStore& store, Key<int> key);
    static float get(const ah::SettingsStore& store, Key<float> key);
    static void set(ah::SettingsStore& store, Key<int> key, int value);
    static void set(ah::SettingsStore& store, Key<float> key, float value);

    // The store part of the main menu's first-run check: while "1stTimeInGame" reads 0,
    // marks the first run done and writes the sensitivity, language and volume defaults.
    // Returns whether it wrote them; after the first time it never writes again.
    static bool writeFirstRunDefaults(ah::SettingsStore& store);

    // A won level raises "CompletedLevels" only when its number is greater.
    static void recordCompletedLevel(ah::SettingsStore& store, int level);
};

} // namespace game
