#pragma once

#include "platform/audio/AudioBackend.h"

#include <vector>

namespace ah {

// No output: the game runs as it would with sound, nobody hears it. Used when no audio
// device can be opened and for content checks.
class SilentBackend final : public AudioBackend {
public:
    std::string description() const override { return "silent (no audio output)"; }
    AudioBufferId createBuffer(const AudioClip&) override { return ++buffers_; }
    AudioVoiceId createVoice() override;
    void start(AudioVoiceId voice, AudioBufferId, const VoiceSettings&) override;
    void update(AudioVoiceId, const VoiceSettings&) override {}
    void stop(AudioVoiceId voice) override;
    bool rendering(AudioVoiceId voice) const override;
    void setListener(Vec3, Vec3, Vec3, float) override {}

private:
    AudioBufferId buffers_ = 0;
    std::vector<bool> playing_; // by voice id - 1
};

} // namespace ah
