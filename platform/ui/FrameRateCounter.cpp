/*
 * Counts frames until a period of unscaled time has passed, then writes the rate to the label and
 * starts again.
 */
#include "platform/ui/FrameRateCounter.h"

#include "platform/engine/Time.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>

namespace ah {

void FrameRateCounter::onActivated() {
    periodStart_ = time().unscaledTime();
    frames_ = 0;
}

void FrameRateCounter::onFrame() {
    ++frames_;
    const double elapsed = time().unscaledTime() - periodStart_;
    if (elapsed < kPeriod) {
        return;
    }
    if (Text* label = getComponent<Text>()) {
        // Divides by the time really elapsed, as a period ends on a frame: 31 frames in 0.52 s
        // show 60.
        const long fps = std::lround(static_cast<double>(frames_) / elapsed);
        label->setText(std::to_string(fps) + " fps");
    }
    periodStart_ = time().unscaledTime();
    frames_ = 0;
}

} // namespace ah
