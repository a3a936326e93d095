#pragma once

#include "platform/engine/SceneValue.h"

#include <string>

namespace ah {

class LoadContext;

// Reads one field's value from a scene file into the member.
class FieldCodec {
public:
    virtual ~FieldCodec() = default;
    // "number", "object reference", ... for error messages.
    virtual std::string expected() const = 0;
    virtual void read(const SceneValue& value, void* field, LoadContext& context) const = 0;
};

// FieldTraits<V>::codec() gives the codec for a member of type V. The engine provides the
// basic types; other modules add their own (sound clips, sprites, curves, enums).
template <class V, class Enable = void> struct FieldTraits;

} // namespace ah
