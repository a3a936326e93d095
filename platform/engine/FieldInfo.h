#pragma once

#include "platform/engine/FieldCodec.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ah {

class LoadContext;

// One field of a component or of a value type: its name in scene files, how its value is
// read, and where the member is in an owner.
struct FieldInfo {
    std::string name;
    const FieldCodec* codec;
    std::function<void*(void* owner)> address;
};

// The field of `T` stored in `member`, read by the codec of its type.
template <class T, class V> FieldInfo fieldInfo(std::string name, V T::*member) {
    return {std::move(name), &FieldTraits<V>::codec(),
            [member](void* owner) -> void* { return &(static_cast<T*>(owner)->*member); }};
}

// Reads the object's members one by one; unknown keys are errors.
void readFields(const std::vector<FieldInfo>& fields, const SceneValue& value, void* owner,
                LoadContext& context, std::string_view ownerName,
                const std::vector<std::string>& reservedKeys = {});

} // namespace ah
