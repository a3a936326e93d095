/*
 * Turns a source's calls and lifecycle events into requests to the engine's AudioSystem, which
 * owns the voices; the source holds only settings. The system is looked up on each call, and
 * without one, starting and stopping do nothing and isPlaying() is false. The system re-reads the
 * settings during playback, so a new volume or pitch is heard while a sound runs.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace ah {

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("loop", &AudioSource::loop)
        .field("spatial", &AudioSource::spatial)
        .field("minDistance", &AudioSource::minDistance)
        .field("maxDistance", &AudioSource::maxDistance)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .operation("Play", &AudioSource::play)
        .operation("Stop", &AudioSource::stop);
}

AudioSystem* AudioSource::system() const {
    return engine().findSystem<AudioSystem>();
}

void AudioSource::play() {
    // A hidden object makes no sound.
    if (AudioSystem* audio = system(); audio != nullptr && isActiveAndEnabled()) {
        audio->play(*this);
    }
}

void AudioSource::stop() {
    if (AudioSystem* audio = system()) {
        audio->stop(*this);
    }
}

bool AudioSource::isPlaying() const {
    const AudioSystem* audio = system();
    return audio != nullptr && audio->isPlaying(*this);
}

void AudioSource::playOneShot(AudioClipRef oneShot, float volumeScale) {
    if (AudioSystem* audio = system(); audio != nullptr && isActiveAndEnabled()) {
        audio->playOneShot(*this, std::move(oneShot), volumeScale);
    }
}

void AudioSource::setVolume(float v) {
    volume = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

void AudioSource::setPitch(float p) {
    // Zero and negative pitches are kept here; the audio system raises them to 0.05 when it plays.
    pitch = std::isfinite(p) ? p : 1.0f;
}

void AudioSource::onActivated() {
    if (playOnAwake) {
        play();
    }
}

void AudioSource::onDeactivated() {
    stop();
}

void AudioSource::onRemoved() {
    // Voices hold a bare pointer to their source and read it each frame, so they must be gone
    // before it is.
    stop();
}

} // namespace ah
