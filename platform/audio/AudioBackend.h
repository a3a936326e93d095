#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/engine/Math.h"

#include <cstdint>
#include <string>

namespace ah {

using AudioBufferId = std::uint32_t;
using AudioVoiceId = std::uint32_t;
inline constexpr std::uint32_t kNoAudioObject = 0;

// What one playing voice sounds like this frame.
struct VoiceSettings {
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool spatial = true;
    Vec3 position{0.0f};
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
};

// Where the sound goes: a real device or nowhere. The audio system keeps all the state
// (what plays, for how long); a backend only renders, and owns every library object it makes.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // For the log: which output is in use.
    virtual std::string description() const = 0;
    // kNoAudioObject when the clip cannot be uploaded.
    virtual AudioBufferId createBuffer(const AudioClip& clip) = 0;
    // kNoAudioObject when no more voices can be had.
    virtual AudioVoiceId createVoice() = 0;
    virtual void start(AudioVoiceId voice, AudioBufferId buffer, const VoiceSettings& settings) = 0;
    virtual void update(AudioVoiceId voice, const VoiceSettings& settings) = 0;
    virtual void stop(AudioVoiceId voice) = 0;
    // Whether the output itself is still playing the voice (diagnostics and tests).
    virtual bool rendering(AudioVoiceId voice) const = 0;
    virtual void setListener(Vec3 position, Vec3 forward, Vec3 up, float gain) = 0;
};

} // namespace ah
