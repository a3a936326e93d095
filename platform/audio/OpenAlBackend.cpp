/*
 * Renders voices through OpenAL: a voice id is an OpenAL source and a buffer id an OpenAL buffer.
 * open() must succeed before anything else is called, since the other calls act on the context it
 * makes current. Both kinds of object are recorded as they are made and stay until the destructor
 * deletes them; stop() only silences a voice and detaches its buffer, so the voice can be started
 * again.
 */
#include "platform/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <algorithm>

namespace ah {

void OpenAlBackend::DeviceCloser::operator()(ALCdevice* device) const {
    alcCloseDevice(device);
}

void OpenAlBackend::ContextDestroyer::operator()(ALCcontext* context) const {
    // A context must not be current when it is destroyed.
    if (alcGetCurrentContext() == context) {
        alcMakeContextCurrent(nullptr);
    }
    alcDestroyContext(context);
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::open(std::string& error) {
    auto backend = std::make_unique<OpenAlBackend>(Token{});
    backend->device_.reset(alcOpenDevice(nullptr));
    if (!backend->device_) {
        error = "no audio device could be opened";
        // Returning null destroys the half-built backend, whose destructor allows for having no
        // context.
        return nullptr;
    }
    backend->context_.reset(alcCreateContext(backend->device_.get(), nullptr));
    if (!backend->context_ || alcMakeContextCurrent(backend->context_.get()) != ALC_TRUE) {
        error = "the audio device gave no context";
        return nullptr;
    }
    // Sounds fade with distance like the inverse square law's ear, held at full volume
    // inside the source's near distance and no quieter beyond its far one.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    const ALCchar* name = alcGetString(backend->device_.get(), ALC_DEVICE_SPECIFIER);
    backend->description_ =
        std::string("OpenAL on ") + (name != nullptr ? name : "an unnamed device");
    return backend;
}

OpenAlBackend::~OpenAlBackend() {
    if (!context_) {
        return;
    }
    alcMakeContextCurrent(context_.get());
    // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
    // source.
    for (ALuint s : sources_) {
        alSourceStop(s);
    }
    if (!sources_.empty()) {
        alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
    }
    if (!buffers_.empty()) {
        alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    }
}

AudioBufferId OpenAlBackend::createBuffer(const AudioClip& clip) {
    // Clears any earlier error, so that the checks below report only this method's calls.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
        return kNoAudioObject;
    }
    const ALenum format = clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, clip.samples().data(),
                 static_cast<ALsizei>(clip.samples().size() * sizeof(std::int16_t)),
                 clip.sampleRate());
    if (alGetError() != AL_NO_ERROR) {
        // The buffer is not yet in buffers_, so the destructor would not delete it.
        alDeleteBuffers(1, &buffer);
        return kNoAudioObject;
    }
    buffers_.push_back(buffer);
    return buffer;
}

AudioVoiceId OpenAlBackend::createVoice() {
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        return kNoAudioObject;
    }
    sources_.push_back(source);
    return source;
}

void OpenAlBackend::start(AudioVoiceId voice, AudioBufferId buffer, const VoiceSettings& settings) {
    // OpenAL refuses a new buffer on a playing source, so it is stopped first. Settings go in
    // before play so that the sound's first moment has the right gain and place.
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    update(voice, settings);
    alSourcePlay(voice);
}

void OpenAlBackend::update(AudioVoiceId voice, const VoiceSettings& s) {
    alSourcef(voice, AL_GAIN, s.gain);
    alSourcef(voice, AL_PITCH, s.pitch);
    alSourcei(voice, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
    if (s.spatial) {
        alSourcei(voice, AL_SOURCE_RELATIVE, AL_FALSE);
        alSource3f(voice, AL_POSITION, s.position.x, s.position.y, s.position.z);
        // With near distance 1 and far distance 30, a source 4 units away is heard at 1/4 of its
        // gain, and from 30 units outward at 1/30.
        alSourcef(voice, AL_REFERENCE_DISTANCE, s.minDistance);
        alSourcef(voice, AL_MAX_DISTANCE, s.maxDistance);
        alSourcef(voice, AL_ROLLOFF_FACTOR, 1.0f);
    } else {
        // Heard at the listener whatever it does: music, the interface, the catch sting.
        alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(voice, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(voice, AL_ROLLOFF_FACTOR, 0.0f);
    }
}

void OpenAlBackend::stop(AudioVoiceId voice) {
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, 0);
}

bool OpenAlBackend::rendering(AudioVoiceId voice) const {
    // Starting from AL_STOPPED makes a failed query read as not playing.
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OpenAlBackend::setListener(Vec3 position, Vec3 forward, Vec3 up, float gain) {
    alListener3f(AL_POSITION, position.x, position.y, position.z);
    // OpenAL takes the orientation as six floats, forward first, then up.
    const ALfloat orientation[6] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
    alListenerfv(AL_ORIENTATION, orientation);
    alListenerf(AL_GAIN, gain);
}

} // namespace ah
