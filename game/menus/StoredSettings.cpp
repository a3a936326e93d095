/*
 * Reads and writes typed keys through the settings store, the key's type choosing the integer or
 * float call.
 */
#include "game/menus/StoredSettings.h"

#include "platform/storage/SettingsStore.h"

namespace game {

int StoredSettings::get(const ah::SettingsStore& store, Key<int> key) {
    return store.getInt(key.name, 0);
}

float StoredSettings::get(const ah::SettingsStore& store, Key<float> key) {
    return store.getFloat(key.name, 0.0f);
}

void StoredSettings::set(ah::SettingsStore& store, Key<int> key, int value) {
    store.setInt(key.name, value);
}

void StoredSettings::set(ah::SettingsStore& store, Key<float> key, float value) {
    store.setFloat(key.name, value);
}

// The marker set here is what later calls test, so a second call returns false and leaves the
// player's own choices alone.
bool StoredSettings::writeFirstRunDefaults(ah::SettingsStore& store) {
    if (get(store, kFirstTimeInGame) != 0) {
        return false;
    }
    set(store, kFirstTimeInGame, 1);
    set(store, kSensitivity, kFirstRunSensitivity);
    set(store, kLanguage, kFirstRunLanguage);
    set(store, kVolume, kFirstRunVolume);
    return true;
}

// With 5 stored, winning level 3 changes nothing and winning level 6 stores 6.
void StoredSettings::recordCompletedLevel(ah::SettingsStore& store, int level) {
    if (level > get(store, kCompletedLevels)) {
        set(store, kCompletedLevels, level);
    }
}

} // namespace game
