/*
 * Lets an enum be a field in scene files by matching the text against the type's table of names.
 * Once EnumNames is specialised for a type, the concept holds and FieldTraits picks this codec for
 * it.
 */
#pragma once

#include "platform/engine/FieldTraits.h"

#include <string>
#include <utility>

namespace ah {

// Enums appear in scene files by name ("shape": "Capsule"). A type opts in by giving
// EnumNames<E>::values, an array of {name, value} pairs.
template <class E> struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::values;
};

template <NamedEnum E> struct FieldTraits<E> {
    struct Codec final : FieldCodec {
        std::string expected() const override {
            std::string names;
            for (const auto& [name, value] : EnumNames<E>::values) {
                // Builds a list such as "one of Color, Depth, Nothing" for error messages.
                names += (names.empty() ? "one of " : ", ") + std::string(name);
            }
            return names;
        }
        void read(const SceneValue& v, void* field, LoadContext& context) const override {
            if (v.isString()) {
                for (const auto& [name, value] : EnumNames<E>::values) {
                    // The match is exact, including upper and lower case.
                    if (v.asString() == name) {
                        *static_cast<E*>(field) = value;
                        // Returning here skips the failure below, which leaves the field at its
                        // previous value.
                        return;
                    }
                }
            }
            context.fail("expected " + expected() + ", got " +
                         (v.isString() ? "'" + v.asString() + "'" : v.kind()));
        }
    };
    static const FieldCodec& codec() {
        // The codec holds no state, so one instance serves each enum type.
        static const Codec instance;
        return instance;
    }
};

} // namespace ah
