/*
 * Moves a timer through Down, then Up, then Idle, and derives the offset from phase and timer
 * alone. start begins or reverses a dip; step advances it.
 */
#include "platform/camerafx/JumpBob.h"

#include <algorithm>

namespace ah {

void JumpBob::start() {
    if (!(bobDuration > 0.0f)) {
        return;
    }
    // With a duration of 0.15 and 0.05 into Up, the offset is 2/3 of bobAmount; 0.10 into Down
    // gives the same.
    if (phase_ == Phase::Up) {
        // Turn back down from where the camera is, so a quick second landing does not jump.
        elapsed_ = bobDuration - elapsed_;
    } else if (phase_ == Phase::Idle) {
        elapsed_ = 0.0f;
    }
    phase_ = Phase::Down;
}

void JumpBob::step(float dt) {
    if (phase_ == Phase::Idle) {
        return;
    }
    elapsed_ += dt;
    if (elapsed_ < bobDuration) {
        return;
    }
    if (phase_ == Phase::Down) {
        phase_ = Phase::Up;
        // Time past the bottom counts towards the way up; a step long enough to cover that too
        // ends the dip.
        elapsed_ = std::min(elapsed_ - bobDuration, bobDuration);
        if (elapsed_ < bobDuration) {
            return;
        }
    }
    phase_ = Phase::Idle;
    elapsed_ = 0.0f;
}

float JumpBob::offset() const {
    if (phase_ == Phase::Idle || !(bobDuration > 0.0f)) {
        return 0.0f;
    }
    const float t = std::clamp(elapsed_ / bobDuration, 0.0f, 1.0f);
    return bobAmount * (phase_ == Phase::Down ? t : 1.0f - t);
}

} // namespace ah
