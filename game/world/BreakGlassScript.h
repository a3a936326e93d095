#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/physics/TriggerListener.h"

namespace ah {
class AudioSource;
}

namespace game {

// A pane of glass with a trigger volume: a thrown item (tagged "Pick", gravity on) that
// enters it breaks it once. The first child is the whole pane, the second the broken one.
class BreakGlassScript : public ah::Component, public ah::TriggerListener {
public:
    static void describe(ah::TypeBuilder<BreakGlassScript>& t);

    ah::Ref<ah::SceneObject> wholePane;
    ah::Ref<ah::SceneObject> brokenPane;
    ah::Ref<ah::AudioSource> breakSound;
    bool isBroken = false;

    void onTriggerEnter(ah::Collider& other) override;

protected:
    void onStarted() override;
};

} // namespace game
