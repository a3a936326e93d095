#pragma once

#include "platform/engine/Component.h"

namespace ah {

// Shows the frames drawn per second on the label of its object ("60 fps"), counted over
// each half second of unscaled time, so it reads alike in play and in a paused window.
class FrameRateCounter : public Component {
public:
    static constexpr double kPeriod = 0.5;

protected:
    void onActivated() override;
    void onFrame() override;

private:
    double periodStart_ = 0.0;
    int frames_ = 0;
};

} // namespace ah
