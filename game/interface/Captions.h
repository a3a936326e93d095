#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Math.h"

#include <string>
#include <string_view>

namespace ah {
struct SoundStarted;
class Text;
} // namespace ah

namespace game {

// With captions on: a line for each sound that matters to the player (the enemy's steps and
// chase, the catch, doors, locks, glass) as it begins within earshot, and where it comes
// from, in the player's language. The line stays for a few seconds after the last sound.
class Captions : public ah::Component {
public:
    static void describe(ah::TypeBuilder<Captions>& t);
    static constexpr double kShownFor = 3.0;

    ah::Ref<ah::SceneObject> panel;
    ah::Ref<ah::Text> label;

    // What the line says for a sound: empty when it has no caption or is out of earshot.
    // `listener` is where the player hears from (the main camera), `facing` its forward and
    // `right` its right.
    std::string captionFor(const ah::SoundStarted& sound, ah::Vec3 listener, ah::Vec3 facing,
                           ah::Vec3 right) const;

protected:
    void onActivated() override;
    void onDeactivated() override;
    void onFrame() override;

private:
    void heard(const ah::SoundStarted& sound);

    int listenerId_ = 0;
    double shownAt_ = 0.0;
};

} // namespace game
