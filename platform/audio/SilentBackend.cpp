/*
 * Keeps one started flag per voice and plays nothing: a voice counts as rendering from start until
 * stop, since no clip runs out here.
 */
#include "platform/audio/SilentBackend.h"

namespace ah {

AudioVoiceId SilentBackend::createVoice() {
    playing_.push_back(false);
    // The size after the push is the id, so voice 1 has its flag at index 0.
    return static_cast<AudioVoiceId>(playing_.size());
}

void SilentBackend::start(AudioVoiceId voice, AudioBufferId, const VoiceSettings&) {
    if (voice != kNoAudioObject && voice <= playing_.size()) {
        playing_[voice - 1] = true;
    }
}

void SilentBackend::stop(AudioVoiceId voice) {
    if (voice != kNoAudioObject && voice <= playing_.size()) {
        playing_[voice - 1] = false;
    }
}

bool SilentBackend::rendering(AudioVoiceId voice) const {
    return voice != kNoAudioObject && voice <= playing_.size() && playing_[voice - 1];
}

} // namespace ah
