/*
 * Stores interleaved samples and derives the length in seconds from them: 88,200 stereo samples
 * are 44,100 frames, 1 second at 44,100 Hz.
 */
#include "platform/audio/AudioClip.h"

namespace ah {

AudioClip::AudioClip(std::string name, int sampleRate, int channels,
                     std::vector<std::int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels),
      samples_(std::move(samples)) {}

double AudioClip::duration() const {
    return sampleRate_ > 0 ? static_cast<double>(frameCount()) / sampleRate_ : 0.0;
}

} // namespace ah
