#include "platform/camerafx/HeadBob.h"

#include "platform/engine/Transform.h"

#include <cmath>

namespace ah {

namespace {
// Keeps a phase inside the curve's keys, so the sway repeats for as long as the player walks.
float wrapped(float phase, const Curve& curve) {
    const float length = curve.length();
    if (!(length > 0.0f)) {
        return curve.startTime();
    }
    const float into = std::fmod(phase - curve.startTime(), length);
    return curve.startTime() + (into < 0.0f ? into + length : into);
}
} // namespace

void HeadBob::setUp(const Transform& camera, float baseInterval) {
    rest_ = camera.localPosition();
    baseInterval_ = baseInterval;
    phaseX_ = bobCurve.startTime();
    phaseY_ = bobCurve.startTime();
    carried_ = Vec2(0.0f);
    moving_ = false;
}

Vec2 HeadBob::curveOffset() const {
    return {bobCurve.evaluate(phaseX_) * horizontalRange,
            bobCurve.evaluate(phaseY_) * verticalRange};
}

Vec3 HeadBob::position(float speed, float frameTime) {
    const float step = baseInterval_ > 0.0f ? frameTime * speed / baseInterval_ : 0.0f;
    const bool moving = step > 0.0f;
    if (moving_ && !moving) {
        // Stopping mid-sway: hand the current offset to the fade and start the next walk from
        // the curve's beginning, so neither stopping nor starting again jumps the camera.
        const Vec2 before = curveOffset();
        phaseX_ = bobCurve.startTime();
        phaseY_ = bobCurve.startTime();
        carried_ += before - curveOffset();
    }
    moving_ = moving;
    carried_ *= std::exp(-std::max(settleRate, 0.0f) * std::max(frameTime, 0.0f));

    const Vec2 offset = curveOffset() + carried_;
    const Vec3 result{rest_.x + offset.x, rest_.y + offset.y, rest_.z};
    if (moving) {
        phaseX_ = wrapped(phaseX_ + step, bobCurve);
        phaseY_ = wrapped(phaseY_ + step * verticalToHorizontalRatio, bobCurve);
    }
    return result;
}

} // namespace ah
