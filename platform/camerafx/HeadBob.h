#pragma once

#include "platform/camerafx/Curve.h"
#include "platform/engine/Math.h"

namespace ah {

class Transform;

// The walking sway of a first-person camera: a designer curve read at a phase that runs with
// the player's speed, scaled by a horizontal and a vertical range around the camera's rest
// position. The vertical phase runs `verticalToHorizontalRatio` times as fast, so by default
// the head dips at every step while it sways from side to side once every two.
class HeadBob {
public:
    // One sway cycle: out to one side and back, out to the other and back.
    Curve bobCurve = Curve::smoothThrough(
        {{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}, {1.5f, -1.0f}, {2.0f, 0.0f}});
    float horizontalRange = 0.05f;
    float verticalRange = 0.06f;
    float verticalToHorizontalRatio = 2.0f;
    // How fast (per second) the head comes back to rest once the player stands still.
    float settleRate = 6.0f;

    template <class Builder> static void describe(Builder& b) {
        b.field("bobCurve", &HeadBob::bobCurve)
            .field("horizontalRange", &HeadBob::horizontalRange)
            .field("verticalRange", &HeadBob::verticalRange)
            .field("verticalToHorizontalRatio", &HeadBob::verticalToHorizontalRatio)
            .field("settleRate", &HeadBob::settleRate);
    }

    // Takes the camera's local position as the rest position; the phase runs one curve unit
    // per `baseInterval` of distance (speed × time).
    void setUp(const Transform& camera, float baseInterval);

    // The camera's local position for the current phase, then the phase moves on by
    // frameTime × speed ÷ base interval. At speed 0 the phase stops and the head glides back
    // to rest, without a jump.
    Vec3 position(float speed, float frameTime);

    Vec3 restPosition() const { return rest_; }

private:
    Vec2 curveOffset() const;

    Vec3 rest_{0.0f};
    float baseInterval_ = 1.0f;
    float phaseX_ = 0.0f;
    float phaseY_ = 0.0f;
    // What was left of the sway when the player stopped; it fades out at `settleRate`.
    Vec2 carried_{0.0f};
    bool moving_ = false;
};

} // namespace ah
