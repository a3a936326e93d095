/*
 * Turns a table of (name, value) pairs into both a value-to-name lookup and a scene field reader.
 * Specializing EnumNames for an enum satisfies NamedEnum, which in turn selects the FieldTraits
 * specialization below, so no separate codec has to be written.
 */
#pragma once

// Scene-file names for enum values, so designers write "filled" rather than 2.
#include "platform/engine/ComponentRegistry.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace ah {

// Each named enum lists its scene names in `values`, a constexpr array of (name, value) pairs.
template <class E> struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::values;
};

// Scans in table order, so the first name wins if two share a value. A value absent from the table
// gives "?".
template <NamedEnum E> std::string_view enumName(E value) {
    for (const auto& [name, v] : EnumNames<E>::values) {
        if (v == value) {
            return name;
        }
    }
    return "?";
}

template <class E> struct FieldTraits<E, std::enable_if_t<NamedEnum<E>>> {
    struct Codec final : FieldCodec {
        std::string expected() const override {
            std::string out;
            for (const auto& [name, v] : EnumNames<E>::values) {
                // The empty check picks the prefix: names "a" and "b" give "one of a, b".
                out += (out.empty() ? "one of " : ", ") + std::string(name);
            }
            return out;
        }
        void read(const SceneValue& value, void* field, LoadContext& context) const override {
            if (value.isString()) {
                const std::string text = value.asString();
                for (const auto& [name, v] : EnumNames<E>::values) {
                    if (name == text) {
                        *static_cast<E*>(field) = v;
                        return;
                    }
                }
                // The member keeps its earlier value on this path, and on the one below, which
                // also refuses plain numbers.
                context.fail("expected " + expected() + ", got '" + text + "'");
                return;
            }
            context.fail("expected " + expected() + ", got " + value.kind());
        }
    };
    static const FieldCodec& codec() {
        static const Codec instance;
        return instance;
    }
};

} // namespace ah
