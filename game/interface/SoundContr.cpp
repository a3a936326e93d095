/*
 * Plays two clips through one audio source, so they replace each other and never overlap here.
 * Both operations pass through play; the stored volume is read once, at creation, and a later
 * change is not picked up by this class.
 */
#include "game/interface/SoundContr.h"

#include "game/menus/StoredSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/storage/SettingsStore.h"

namespace game {

void SoundContr::describe(ah::TypeBuilder<SoundContr>& t) {
    t.field("musicClip", &SoundContr::musicClip)
        .field("catchClip", &SoundContr::catchClip)
        .operation("PlayMusicSound", &SoundContr::PlayMusicSound)
        .operation("PlayCatchSound", &SoundContr::PlayCatchSound);
}

void SoundContr::onCreated() {
    audioSource = getComponent<ah::AudioSource>();
    if (audioSource) {
        audioSource->setVolume(
            StoredSettings::get(engine().system<ah::SettingsStore>(), StoredSettings::kVolume));
    }
}

void SoundContr::play(const ah::AudioClipRef& clip) {
    if (!audioSource) {
        return;
    }
    // Set before the start below, so an idle source begins with the new clip.
    audioSource->setClip(clip);
    if (!audioSource->isPlaying()) {
        audioSource->play();
    }
}

void SoundContr::PlayMusicSound() {
    play(musicClip);
}

void SoundContr::PlayCatchSound() {
    play(catchClip);
}

} // namespace game
