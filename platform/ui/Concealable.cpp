/*
 * Describes the concealed flag as a field named "concealed".
 */
#include "platform/ui/Concealable.h"

namespace ah {

void Concealable::describe(TypeBuilder<Concealable>& t) {
    t.field("concealed", &Concealable::concealed_);
}

} // namespace ah
