/*
 * Offers an operation named "Close" that deactivates the component's own object.
 */
#include "platform/ui/Closable.h"

#include "platform/engine/SceneObject.h"

namespace ah {

void Closable::describe(TypeBuilder<Closable>& t) {
    t.operation("Close", &Closable::Close);
}

void Closable::Close() {
    object().setActive(false);
}

} // namespace ah
