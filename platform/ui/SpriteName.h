#pragma once

#include "platform/engine/ComponentRegistry.h"

#include <string>

namespace ah {

// A built-in sprite named in a scene file ("icon-door"); an unknown name is a load error.
struct SpriteName {
    std::string name;
};

namespace detail {
const FieldCodec& codecForSpriteName();
}

template <> struct FieldTraits<SpriteName> {
    static const FieldCodec& codec() { return detail::codecForSpriteName(); }
};

} // namespace ah
