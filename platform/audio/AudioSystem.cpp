/*
 * Runs the game's sounds: finds and caches clips by name, uploads each to the output once, and
 * gives each started sound a voice until it ends or is stopped. Sounds enter through play() or
 * playOneShot(), which both end in startVoice(). onLateFrame() then advances each voice by frame
 * time and decides when it ends, whatever the output reports. Voices point at their sources
 * without owning them, so a source must be stopped before it is destroyed. An id of kNoAudioObject
 * marks a released voice, to be erased from the list by whoever released it.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/OpenAlBackend.h"
#include "platform/audio/SilentBackend.h"
#include "platform/audio/WavReader.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ah {

namespace {

// OpenAL cannot play at pitch 0 or below; the frame clock uses the same limits so the two
// never disagree about when a clip ends.
float playablePitch(float pitch) {
    // A pitch of -1 or 0 becomes 0.05, 9 becomes 4, and NaN or infinity plays at normal speed.
    return std::isfinite(pitch) ? std::clamp(pitch, 0.05f, 4.0f) : 1.0f;
}

bool plainName(std::string_view name) {
    // Letting no dot or slash through keeps the path built from the name inside the clip folder.
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

} // namespace

AudioSystem::AudioSystem(Engine& engine, AudioDesc desc) : engine_(engine), desc_(std::move(desc)) {
    if (desc_.openDevice) {
        // OpenAL Soft reads this variable as it initialises, so it must be set before the device
        // is opened.
        if (desc_.nullOutput) {
            ::setenv("ALSOFT_DRIVERS", "null", 1);
        }
        std::string error;
        backend_ = OpenAlBackend::open(error);
        if (!backend_) {
            engine_.log().info("audio: " + error + "; playing silently");
        }
    }
    if (!backend_) {
        backend_ = std::make_unique<SilentBackend>();
    }
    const bool silent = dynamic_cast<SilentBackend*>(backend_.get()) != nullptr;
    engine_.log().info("audio: " + backend_->description() +
                       (desc_.nullOutput && !silent ? " (null output)" : ""));
    backend_->setListener(Vec3(0.0f), kForward, kUp, listenerVolume_);
}

AudioSystem::~AudioSystem() {
    for (Voice& v : voices_) {
        backend_->stop(v.id);
    }
}

AudioClipRef AudioSystem::clip(std::string_view name, std::string& error) {
    // Only loaded clips are cached; a name that failed is searched for again on the next call.
    if (auto it = clips_.find(name); it != clips_.end()) {
        return it->second;
    }
    if (!plainName(name)) {
        error =
            "'" + std::string(name) + "' is not a sound clip name (letters, digits, '_' and '-')";
        return nullptr;
    }
    const std::string file = std::string(name) + ".wav";
    std::string looked;
    for (const auto& folder : desc_.clipFolders) {
        const auto path = folder / file;
        if (!std::filesystem::is_regular_file(path)) {
            looked += (looked.empty() ? "" : ", ") + folder.string();
            continue;
        }
        std::string why;
        AudioClipRef loaded = loadWav(path, std::string(name), why);
        if (!loaded) {
            error = "sound clip '" + std::string(name) + "' (" + path.string() + ") " + why;
            return nullptr;
        }
        clips_.emplace(std::string(name), loaded);
        return loaded;
    }
    error = "no sound clip '" + std::string(name) + "' (no " + file + " in " +
            (looked.empty() ? std::string("any sound folder") : looked) + ")";
    return nullptr;
}

void AudioSystem::setListenerVolume(float volume) {
    // Reaches the output in the next onLateFrame().
    listenerVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

AudioBufferId AudioSystem::bufferFor(const AudioClipRef& clip) {
    // The entry holds the clip as well as its id: while the clip is kept alive, no new one can
    // take its address and be given the wrong buffer.
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end()) {
        return it->second.second;
    }
    const AudioBufferId id = backend_->createBuffer(*clip);
    if (id == kNoAudioObject) {
        engine_.log().info("audio: clip '" + clip->name() + "' could not be given to the output");
        return kNoAudioObject;
    }
    buffers_.emplace(clip.get(), std::make_pair(clip, id));
    return id;
}

// Leaves the entry in voices_ with an empty id, which the caller must erase. The output's voice
// object is kept for reuse.
void AudioSystem::release(Voice& voice) {
    backend_->stop(voice.id);
    idleVoiceIds_.push_back(voice.id);
    voice.id = kNoAudioObject;
}

AudioVoiceId AudioSystem::takeVoiceId() {
    if (!idleVoiceIds_.empty()) {
        const AudioVoiceId id = idleVoiceIds_.back();
        idleVoiceIds_.pop_back();
        return id;
    }
    // Only voices the output really made are counted; if it refuses one below the limit, a playing
    // sound is replaced instead.
    if (voiceIdsMade_ < kMaxVoices) {
        const AudioVoiceId id = backend_->createVoice();
        if (id != kNoAudioObject) {
            ++voiceIdsMade_;
            return id;
        }
    }
    if (voices_.empty()) {
        return kNoAudioObject;
    }
    // All voices busy: the oldest one-shot (or, failing that, the oldest sound) gives way.
    auto oldest =
        std::min_element(voices_.begin(), voices_.end(), [](const Voice& a, const Voice& b) {
            // False sorts before true, so one-shots come first: one started in frame 90 gives way
            // before a main clip from frame 10.
            return std::make_pair(!a.oneShot, a.startFrame) <
                   std::make_pair(!b.oneShot, b.startFrame);
        });
    release(*oldest);
    voices_.erase(oldest);
    return takeVoiceId();
}

VoiceSettings AudioSystem::settingsFor(const Voice& v) const {
    const AudioSource& s = *v.owner;
    VoiceSettings out;
    out.gain = std::max(0.0f, std::clamp(s.volume, 0.0f, 1.0f) * v.volumeScale);
    out.pitch = playablePitch(s.pitch);
    out.loop = !v.oneShot && s.loop;
    out.spatial = s.spatial && v.clip->channels() == 1;
    out.position = s.transform().position();
    // The output gets a near distance above zero and a far one no smaller: 5 and 2 become 5 and 5.
    out.minDistance = std::max(0.01f, s.minDistance);
    out.maxDistance = std::max(out.minDistance, s.maxDistance);
    return out;
}

bool AudioSystem::startVoice(AudioSource& source, AudioClipRef clip, float volumeScale,
                             bool oneShot) {
    if (!clip || clip->frameCount() == 0) {
        return false;
    }
    // The buffer comes first so that a clip the output refuses does not cost another sound its
    // voice.
    const AudioBufferId buffer = bufferFor(clip);
    if (buffer == kNoAudioObject) {
        return false;
    }
    const AudioVoiceId id = takeVoiceId();
    if (id == kNoAudioObject) {
        return false;
    }
    Voice v;
    v.id = id;
    v.owner = &source;
    v.clip = std::move(clip);
    v.volumeScale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f;
    v.oneShot = oneShot;
    v.startFrame = engine_.time().frameCount();
    backend_->start(id, buffer, settingsFor(v));
    // `started.clip` views the clip's own name, so a listener that needs it after the call must
    // copy it.
    const SoundStarted started{v.clip->name(), source.transform().position(), source.spatial,
                               source.volume * v.volumeScale, source.maxDistance};
    // The clip stays alive in `started` through the voice, which the listeners cannot end.
    const AudioClipRef keep = v.clip;
    voices_.push_back(std::move(v));
    // A copy: a listener may add or remove listeners.
    const auto listeners = startListeners_;
    // A listener removed during this round is still called; one added waits for the next sound.
    for (const auto& [listenerId, listener] : listeners) {
        listener(started);
    }
    return true;
}

int AudioSystem::addStartListener(std::function<void(const SoundStarted&)> listener) {
    startListeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void AudioSystem::removeStartListener(int id) {
    std::erase_if(startListeners_, [id](const auto& entry) { return entry.first == id; });
}

void AudioSystem::play(AudioSource& source) {
    // A source has at most one main voice. It is cut even when the new clip is null or cannot
    // start, and one-shots play on.
    for (auto it = voices_.begin(); it != voices_.end(); ++it) {
        if (it->owner == &source && !it->oneShot) {
            release(*it);
            voices_.erase(it);
            break;
        }
    }
    startVoice(source, source.clip, 1.0f, false);
}

void AudioSystem::playOneShot(AudioSource& source, AudioClipRef clip, float volumeScale) {
    startVoice(source, std::move(clip), volumeScale, true);
}

void AudioSystem::stop(const AudioSource& source) {
    for (Voice& v : voices_) {
        if (v.owner == &source) {
            release(v);
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return v.id == kNoAudioObject; });
}

bool AudioSystem::isPlaying(const AudioSource& source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.owner == &source; });
}

bool AudioSystem::outputPlaying(const AudioSource& source) const {
    for (const Voice& v : voices_) {
        if (v.owner == &source && !v.oneShot) {
            return backend_->rendering(v.id);
        }
    }
    return false;
}

void AudioSystem::listenerActivated(AudioListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) {
        listeners_.push_back(&listener);
    }
}

void AudioSystem::listenerDeactivated(AudioListener& listener) {
    std::erase(listeners_, &listener);
}

void AudioSystem::onLateFrame(float) {
    const Time& time = engine_.time();
    // Playback runs on unscaled time: a paused game still plays its music and clicks.
    const double dt = time.unscaledDeltaTime();
    for (Voice& v : voices_) {
        // A voice begun this frame stays at 0, so it is not charged with time from before it
        // started. After that, a 1-second clip at pitch 2 with frames of 0.25 seconds moves 0.5 a
        // frame and ends on the second.
        if (v.startFrame != time.frameCount()) {
            v.position += dt * playablePitch(v.owner->pitch);
        }
        const double length = v.clip->duration();
        if (!v.oneShot && v.owner->loop) {
            // `loop` is read live: switched off mid-clip, the sound plays out its current pass and
            // then ends. At 1.25 seconds into a 1-second clip, the position wraps to 0.25.
            v.position = std::fmod(v.position, length);
        } else if (v.position >= length) {
            release(v);
            continue;
        }
        backend_->update(v.id, settingsFor(v));
    }
    // Erasing waits until here because removing entries inside the loop would invalidate its
    // iteration.
    std::erase_if(voices_, [](const Voice& v) { return v.id == kNoAudioObject; });

    if (!listeners_.empty()) {
        // When the front listener leaves, the next in order of activation hears from then on.
        const Transform& ears = listeners_.front()->transform();
        backend_->setListener(ears.position(), ears.forward(), ears.up(), listenerVolume_);
    } else {
        backend_->setListener(Vec3(0.0f), kForward, kUp, listenerVolume_);
    }
}

namespace {

class ClipCodec final : public FieldCodec {
public:
    std::string expected() const override { return "sound clip name"; }
    void read(const SceneValue& v, void* field, LoadContext& ctx) const override {
        // The field must really be an AudioClipRef, as the cast from void* checks nothing.
        auto* clip = static_cast<AudioClipRef*>(field);
        if (v.isNull()) {
            clip->reset();
            return;
        }
        if (!v.isString()) {
            ctx.fail("expected " + expected() + ", got " + v.kind());
            return;
        }
        AudioSystem* audio = ctx.engine().findSystem<AudioSystem>();
        if (audio == nullptr) {
            ctx.fail("sound clip '" + v.asString() +
                     "' cannot be loaded: the game runs without sound");
            return;
        }
        std::string error;
        *clip = audio->clip(v.asString(), error);
        if (!*clip) {
            ctx.fail(error);
        }
    }
};

} // namespace

const FieldCodec& FieldTraits<AudioClipRef>::codec() {
    static const ClipCodec instance;
    return instance;
}

} // namespace ah
