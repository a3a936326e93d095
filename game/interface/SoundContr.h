#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

namespace ah {
class AudioSource;
}

namespace game {

// Plays the music or the catch sound on the audio source beside it, at the volume stored
// when it woke. Buttons and animation events of the scene call the two operations.
class SoundContr : public ah::Component {
public:
    static void describe(ah::TypeBuilder<SoundContr>& t);

    ah::Ref<ah::AudioSource> audioSource;
    ah::AudioClipRef musicClip;
    ah::AudioClipRef catchClip;

    void PlayMusicSound();
    void PlayCatchSound();

protected:
    void onCreated() override;

private:
    // The clip changes in every case; only an idle source is started.
    void play(const ah::AudioClipRef& clip);
};

} // namespace game
