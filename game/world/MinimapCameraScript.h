#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

namespace ah {
class Engine;
}

namespace game {

// The camera high above the player that draws the minimap. It follows the player's
// position but keeps its own orientation, and marks the enemy's arrow when the enemy is on
// a floor with a higher or lower number than the player.
class MinimapCameraScript : public ah::Component {
public:
    // What the floor zones share with the minimap through a run, kept by the run
    // (ClassWideValues).
    struct ClassWide {
        // Floor numbers of the floor zones the player and the enemy entered last. A new
        // level shows what the last one left until zones are entered.
        int playerFloor = 1;
        int enemyFloor = 1;
    };
    static ClassWide& classWide(const ah::Engine& engine);

    static void describe(ah::TypeBuilder<MinimapCameraScript>& t);

    ah::Ref<ah::SceneObject> playerNode;
    ah::Ref<ah::SceneObject> enemyArrow;
    ah::Ref<ah::SceneObject> higherFloorMark;
    ah::Ref<ah::SceneObject> lowerFloorMark;
    float height = 110.0f;

protected:
    void onStarted() override;
    // After all other per-frame work, so the camera and marks use this frame's positions.
    void onLateFrame() override;

private:
    void placeMark(ah::SceneObject* mark, bool shown);
};

} // namespace game
