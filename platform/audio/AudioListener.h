#pragma once

#include "platform/engine/Component.h"

namespace ah {

// The ears of the scene, on the main camera's object. With several active, the first one
// activated hears; with none, the listener stays where the last one was.
class AudioListener final : public Component {
protected:
    void onActivated() override;
    void onDeactivated() override;
};

} // namespace ah
