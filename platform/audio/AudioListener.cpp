/*
 * Keeps the component on the audio system's list while it is active; in an engine without that
 * system both calls have no effect.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"

namespace ah {

void AudioListener::onActivated() {
    if (auto* audio = engine().findSystem<AudioSystem>()) {
        audio->listenerActivated(*this);
    }
}

void AudioListener::onDeactivated() {
    if (auto* audio = engine().findSystem<AudioSystem>()) {
        audio->listenerDeactivated(*this);
    }
}

} // namespace ah
