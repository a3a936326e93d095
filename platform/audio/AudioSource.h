#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

namespace ah {

class AudioSystem;

// Plays clips from its object: one main clip (play, stop) and any number of overlapping
// one-shots. Spatial sources are placed at the object and fade between their near and far
// distances; the others are heard the same everywhere.
class AudioSource final : public Component {
public:
    AudioClipRef clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool spatial = true;
    float minDistance = 1.0f;
    float maxDistance = 30.0f;
    bool playOnAwake = false;

    static void describe(TypeBuilder<AudioSource>& t);

    // Plays the clip from its start, replacing what the main clip was playing.
    void play();
    // Stops the main clip and every one-shot.
    void stop();
    // The main clip or a one-shot is sounding.
    bool isPlaying() const;
    // The next play() uses this clip; what plays now goes on.
    void setClip(AudioClipRef newClip) { clip = std::move(newClip); }
    // Plays a clip once over whatever the source plays, at volume × volumeScale.
    void playOneShot(AudioClipRef oneShot, float volumeScale = 1.0f);

    void setVolume(float v);
    void setPitch(float p);

protected:
    void onActivated() override;
    void onDeactivated() override;
    void onRemoved() override;

private:
    AudioSystem* system() const;
};

} // namespace ah
