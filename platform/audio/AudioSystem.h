#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/EngineSystem.h"
#include "platform/engine/Math.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ah {

class AudioListener;
class AudioSource;
class Engine;

struct AudioDesc {
    // Where clips are found by name, first match wins.
    std::vector<std::filesystem::path> clipFolders;
    // Open an audio device; false plays silently (content checks).
    bool openDevice = true;
    // Mix into OpenAL's null output rather than the speakers (headless runs).
    bool nullOutput = false;
};

// A sound that has just begun: what it is and where, for captions.
struct SoundStarted {
    std::string_view clip;    // the clip's name ("door_open")
    Vec3 position{0.0f};      // where its source is in the world
    bool spatial = false;     // placed in the world, or heard the same everywhere
    float volume = 0.0f;      // the source's volume times the one-shot's scale
    float maxDistance = 0.0f; // beyond this a spatial sound is not heard
};

// The game's sound: clips by name, the sources' voices and the listener. What is playing,
// and for how long, follows the engine's frame clock (unscaled frame time × pitch), never
// the sound card's, so a headless run at a fixed frame time and its replay hear alike;
// the output only renders. Without a device it runs silently with the same behaviour.
class AudioSystem final : public EngineSystem {
public:
    // Voices sounding at once; the oldest one-shot gives way to a new sound beyond this.
    static constexpr std::size_t kMaxVoices = 64;

    AudioSystem(Engine& engine, AudioDesc desc);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The clip of that name (the file name without ".wav"), loaded on first use. Null and
    // `error` set when there is none or it is broken.
    AudioClipRef clip(std::string_view name, std::string& error);

    // The global listener volume, 0 to 1.
    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float volume);

    const AudioBackend& output() const { return *backend_; }

    // Told of every sound as it begins, until removed by the number given back.
    int addStartListener(std::function<void(const SoundStarted&)> listener);
    void removeStartListener(int id);
    std::size_t voicesPlaying() const { return voices_.size(); }

    // Called by AudioSource and AudioListener.
    void play(AudioSource& source);
    void playOneShot(AudioSource& source, AudioClipRef clip, float volumeScale);
    void stop(const AudioSource& source);
    bool isPlaying(const AudioSource& source) const;
    // Whether the output is still sounding the source's main clip (tests and diagnostics).
    bool outputPlaying(const AudioSource& source) const;
    void listenerActivated(AudioListener& listener);
    void listenerDeactivated(AudioListener& listener);

    void onLateFrame(float dt) override;

private:
    struct Voice {
        AudioVoiceId id = kNoAudioObject;
        const AudioSource* owner = nullptr;
        AudioClipRef clip;
        double position = 0.0; // seconds into the clip, at pitch 1
        float volumeScale = 1.0f;
        bool oneShot = false;
        std::int64_t startFrame = 0;
    };

    bool startVoice(AudioSource& source, AudioClipRef clip, float volumeScale, bool oneShot);
    AudioBufferId bufferFor(const AudioClipRef& clip);
    AudioVoiceId takeVoiceId();
    void release(Voice& voice);
    VoiceSettings settingsFor(const Voice& voice) const;

    Engine& engine_;
    AudioDesc desc_;
    std::unique_ptr<AudioBackend> backend_;
    std::map<std::string, AudioClipRef, std::less<>> clips_;
    std::map<const AudioClip*, std::pair<AudioClipRef, AudioBufferId>> buffers_;
    std::vector<Voice> voices_;
    std::vector<AudioVoiceId> idleVoiceIds_;
    std::size_t voiceIdsMade_ = 0;
    std::vector<AudioListener*> listeners_;
    float listenerVolume_ = 1.0f;
    std::vector<std::pair<int, std::function<void(const SoundStarted&)>>> startListeners_;
    int nextListenerId_ = 1;
};

} // namespace ah
