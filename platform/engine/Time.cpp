#include "platform/engine/Time.h"

#include <algorithm>

namespace ah {

int Time::beginFrame(float realDelta) {
    ++frameCount_;
    unscaledDelta_ = std::clamp(realDelta, 0.0f, kMaxFrameDelta);
    deltaTime_ = unscaledDelta_ * timeScale_;
    unscaledTime_ += unscaledDelta_;
    gameTime_ += deltaTime_;

    fixedBacklog_ += deltaTime_;
    // A small tolerance keeps a frame of exactly one step from being rounded down to none.
    int steps = static_cast<int>((fixedBacklog_ + 1e-9) / kFixedStep);
    fixedBacklog_ -= steps * static_cast<double>(kFixedStep);
    if (steps > kMaxFixedStepsPerFrame) {
        steps = kMaxFixedStepsPerFrame;
        fixedBacklog_ = 0.0;
    }
    fixedBacklog_ = std::max(fixedBacklog_, 0.0);
    return steps;
}

} // namespace ah
