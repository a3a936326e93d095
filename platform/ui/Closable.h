#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

namespace ah {

// A panel the player can dismiss: a button bound to its Close hides its object. For panels
// that need nothing more than going away.
class Closable : public Component {
public:
    static void describe(TypeBuilder<Closable>& t);

    void Close();
};

} // namespace ah
