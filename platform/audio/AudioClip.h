#pragma once

#include "platform/engine/ComponentRegistry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ah {

// A sound in memory: 16-bit samples, mono or stereo (interleaved). Stereo clips play as
// they are; only mono clips are placed in the world.
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    const std::vector<std::int16_t>& samples() const { return samples_; }
    std::size_t frameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    // Length in seconds at pitch 1.
    double duration() const;

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<std::int16_t> samples_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

// Scenes name clips by the file name without ".wav" ("footstep1"); the audio system finds
// and loads them. An unknown or broken clip is a load error naming the field.
template <> struct FieldTraits<AudioClipRef> { static const FieldCodec& codec(); };

} // namespace ah
