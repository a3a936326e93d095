/*
 * Turns the start of a sound into a caption line. While active, the component listens to the audio
 * system; heard checks the setting, asks captionFor for the words as heard from the main camera,
 * and shows the panel. The frame step hides the panel again once the line has stood long enough.
 */
#include "game/interface/Captions.h"

#include "game/Show.h"
#include "game/menus/PlayerOptions.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TextTable.h"
#include "platform/render/Camera.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"

namespace game {

void Captions::describe(ah::TypeBuilder<Captions>& t) {
    t.field("panel", &Captions::panel).field("label", &Captions::label);
}

void Captions::onActivated() {
    if (auto* audio = engine().findSystem<ah::AudioSystem>()) {
        listenerId_ = audio->addStartListener([this](const ah::SoundStarted& s) { heard(s); });
    }
}

void Captions::onDeactivated() {
    // The listener holds a pointer to this component, so it must be removed when the component
    // goes inactive. An id of 0 means that none is registered.
    if (auto* audio = engine().findSystem<ah::AudioSystem>(); audio && listenerId_ != 0) {
        audio->removeStartListener(listenerId_);
    }
    listenerId_ = 0;
}

std::string Captions::captionFor(const ah::SoundStarted& sound, ah::Vec3 listener, ah::Vec3 facing,
                                 ah::Vec3 right) const {
    const auto* texts = engine().findSystem<ah::TextTable>();
    const std::string id = "caption." + std::string(sound.clip);
    // Having a text under "caption." plus the clip name is what makes a sound captioned. The
    // negated comparison also turns away a volume that is not a number.
    if (texts == nullptr || !texts->has(id) || !(sound.volume > 0.0f)) {
        return {};
    }
    const std::string& what = texts->text(id);
    if (!sound.spatial) {
        return what;
    }
    const ah::Vec3 to = sound.position - listener;
    const float distance = glm::length(to);
    if (distance > sound.maxDistance) {
        return {};
    }
    // Close by, a sound is all around; further off it has a side.
    if (distance < 1.5f) {
        return what;
    }
    // The close-by return above also keeps this division away from a distance of zero.
    const ah::Vec3 way = to / distance;
    const float ahead = glm::dot(way, facing);
    const float side = glm::dot(way, right);
    // Behind is tested before the sides and wins over them. A sound 6 back and 8 to the left is 10
    // away, with ahead -0.6 and side -0.8, and reads as behind. A limit of 0.5 for a side means
    // more than 30 degrees off the centre line.
    if (ahead < -0.5f) {
        return texts->format("caption.behind", {what});
    }
    if (side < -0.5f) {
        return texts->format("caption.left", {what});
    }
    if (side > 0.5f) {
        return texts->format("caption.right", {what});
    }
    return what;
}

void Captions::heard(const ah::SoundStarted& sound) {
    if (!label ||
        !PlayerOptions::on(engine().system<ah::SettingsStore>(), PlayerOptions::kCaptions)) {
        return;
    }
    const ah::Camera* camera = ah::Camera::main(engine());
    if (camera == nullptr) {
        return;
    }
    const ah::Transform& t = camera->transform();
    const std::string line = captionFor(sound, t.position(), t.forward(), t.right());
    if (line.empty()) {
        return;
    }
    label->setText(line);
    show(panel, true);
    // Each new caption replaces the line and restarts its three seconds. Unscaled time keeps that
    // span the same when game time is slowed or stopped.
    shownAt_ = time().unscaledTime();
}

void Captions::onFrame() {
    if (panel && panel->activeSelf() && time().unscaledTime() - shownAt_ > kShownFor) {
        show(panel, false);
    }
}

} // namespace game
