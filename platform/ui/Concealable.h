#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

namespace ah {

// Widgets that can go out of sight without being switched off: while concealed, nothing
// under its object is drawn or reached by a pointer, yet every component there goes on
// working (a hold button still answers its key, a scheme switch still shows and hides its
// sets), so whoever shows and hides the objects inside need not know.
class Concealable : public Component {
public:
    static void describe(TypeBuilder<Concealable>& t);

    bool concealed() const { return concealed_; }
    void setConcealed(bool on) { concealed_ = on; }

private:
    bool concealed_ = false;
};

} // namespace ah
