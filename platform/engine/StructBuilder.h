#pragma once

#include "platform/engine/FieldInfo.h"

#include <string>
#include <vector>

namespace ah {

// What a value type (a struct field of a component) describes its fields to.
template <class T> class StructBuilder {
public:
    explicit StructBuilder(std::vector<FieldInfo>& fields) : fields_(fields) {}
    template <class V> StructBuilder& field(std::string name, V T::*member) {
        fields_.push_back(fieldInfo<T, V>(std::move(name), member));
        return *this;
    }

private:
    std::vector<FieldInfo>& fields_;
};

} // namespace ah
