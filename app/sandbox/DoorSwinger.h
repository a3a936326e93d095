#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

namespace app {

// Opens and shuts the door it sits on every `period` seconds of game time, so the render
// sandbox shows the door clip without a player to work it.
class DoorSwinger : public ah::Component {
public:
    static void describe(ah::TypeBuilder<DoorSwinger>& t) {
        t.field("period", &DoorSwinger::period);
    }

    float period = 3.0f;

protected:
    void onFrame() override;

private:
    float elapsed_ = 0.0f;
    bool open_ = false;
};

} // namespace app
