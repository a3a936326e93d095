/*
 * Connects member types to their field codecs at compile time and defines the small value types
 * those codecs fill. Basic types forward to getters defined in a source file, while component
 * references, vectors and self-describing structs get a codec generated from the type. The
 * generated ones nest: a vector uses its element's codec, and a struct reads its fields through
 * theirs. A member type with no matching specialization fails to compile when it is registered.
 */
#pragma once

// Field readers for the engine's own value types.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace ah {

class ObjectTemplate;

// A set of the 32 physics and rendering layers.
struct LayerMask {
    // One bit per layer, with layer 0 lowest. All bits are set by default, so a mask the scene
    // leaves out matches every layer.
    std::uint32_t bits = 0xFFFFFFFFu;
    // The range test comes before the shift, because shifting a 32-bit value by a negative amount
    // or by 32 or more is undefined.
    bool contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
    static LayerMask all() { return {0xFFFFFFFFu}; }
    static LayerMask none() { return {0u}; }
    // `layer` must be from 0 to 31, as nothing checks it here; only(3) gives 8.
    static LayerMask only(int layer) { return {1u << layer}; }
    // Clears the other mask's bits: 11 without 2 leaves 9. Bits that were not set make no
    // difference.
    LayerMask without(LayerMask other) const { return {bits & ~other.bits}; }
    friend bool operator==(LayerMask, LayerMask) = default;
};

// A button's (or animation event's) call into a component operation, bound in the scene:
// { "target": "Canvas", "operation": "LoadLevel", "argument": 3 }.
struct OperationBinding {
    // Filled together with `operation` once the target path is resolved; until both are set,
    // call() does nothing.
    Ref<Component> target;
    const struct Operation* operation = nullptr;
    // Tells an explicit argument of 0 apart from none at all.
    bool hasArgument = false;
    int argument = 0;
    void call() const;
};

using TemplateRef = std::shared_ptr<const ObjectTemplate>;

namespace detail {
template <class V> struct ScalarCodec;
// Only the getters are visible here, so a codec class can change without touching this header.
const FieldCodec& codecForBool();
const FieldCodec& codecForInt();
const FieldCodec& codecForFloat();
const FieldCodec& codecForString();
const FieldCodec& codecForVec(int size);
const FieldCodec& codecForQuat();
const FieldCodec& codecForObjectRef();
const FieldCodec& codecForLayerMask();
const FieldCodec& codecForBinding();
const FieldCodec& codecForTemplate();
// Resolves a reference path to an object and hands it to `apply`.
void deferObjectReference(const SceneValue& value, LoadContext& context,
                          std::function<std::string(SceneObject*)> apply);
} // namespace detail

template <> struct FieldTraits<bool> {
    static const FieldCodec& codec() { return detail::codecForBool(); }
};
template <> struct FieldTraits<int> {
    static const FieldCodec& codec() { return detail::codecForInt(); }
};
template <> struct FieldTraits<float> {
    static const FieldCodec& codec() { return detail::codecForFloat(); }
};
template <> struct FieldTraits<std::string> {
    static const FieldCodec& codec() { return detail::codecForString(); }
};
template <> struct FieldTraits<Vec2> {
    static const FieldCodec& codec() { return detail::codecForVec(2); }
};
template <> struct FieldTraits<Vec3> {
    static const FieldCodec& codec() { return detail::codecForVec(3); }
};
template <> struct FieldTraits<Vec4> {
    static const FieldCodec& codec() { return detail::codecForVec(4); }
};
template <> struct FieldTraits<Quat> {
    static const FieldCodec& codec() { return detail::codecForQuat(); }
};
template <> struct FieldTraits<Ref<SceneObject>> {
    static const FieldCodec& codec() { return detail::codecForObjectRef(); }
};
template <> struct FieldTraits<LayerMask> {
    static const FieldCodec& codec() { return detail::codecForLayerMask(); }
};
template <> struct FieldTraits<OperationBinding> {
    static const FieldCodec& codec() { return detail::codecForBinding(); }
};
template <> struct FieldTraits<TemplateRef> {
    static const FieldCodec& codec() { return detail::codecForTemplate(); }
};

// A reference to a component: the path of its object; the object must carry that type.
template <class T> struct FieldTraits<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    // Works for any component type; the type check waits until the path is resolved, since the
    // object may not exist while the field is read.
    struct Codec final : FieldCodec {
        std::string expected() const override { return "object path (with the component)"; }
        void read(const SceneValue& value, void* field, LoadContext& context) const override {
            auto* ref = static_cast<Ref<T>*>(field);
            detail::deferObjectReference(value, context, [ref](SceneObject* target) -> std::string {
                if (target == nullptr) {
                    ref->reset();
                    return {};
                }
                // An object without the component is an error rather than an empty reference, and
                // the Ref is then left unchanged. Only an explicit null clears it.
                T* component = target->getComponent<T>();
                if (component == nullptr) {
                    return "object '" + target->path() +
                           "' has no component of the referenced type";
                }
                ref->reset(component);
                return {};
            });
        }
    };
    static const FieldCodec& codec() {
        static const Codec instance;
        return instance;
    }
};

// Element types can be anything with a FieldTraits of its own, including another vector or a
// described struct.
template <class V> struct FieldTraits<std::vector<V>> {
    struct Codec final : FieldCodec {
        std::string expected() const override {
            return "array of " + FieldTraits<V>::codec().expected();
        }
        void read(const SceneValue& value, void* field, LoadContext& context) const override {
            // Checked before the member is touched, so a value of the wrong kind leaves the
            // existing list in place.
            if (!value.isArray()) {
                context.fail("expected " + expected() + ", got " + value.kind());
                return;
            }
            auto& out = *static_cast<std::vector<V>*>(field);
            // Sized once so deferred references keep pointing at live elements.
            out.clear();
            // The scene's list replaces the old one instead of adding to it. The elements start
            // out value-initialized, so whatever a struct element omits comes from that struct's
            // own defaults.
            out.resize(value.size());
            for (std::size_t i = 0; i < value.size() && !context.failed(); ++i) {
                // Puts the index into error messages, counted from zero, so the third element is
                // "[2]". The loop condition ends the read at the first failure.
                FieldScope scope(context, "[" + std::to_string(i) + "]");
                FieldTraits<V>::codec().read(value.at(i), &out[i], context);
            }
        }
    };
    static const FieldCodec& codec() {
        static const Codec instance;
        return instance;
    }
};

// Satisfied by having a static describe() that accepts a StructBuilder; no base class or
// registration is needed.
template <class T>
concept DescribableStruct = requires(StructBuilder<T>& b) {
    T::describe(b);
};

// Plain structs that list their own fields, such as the player's look settings.
template <class T> struct FieldTraits<T, std::enable_if_t<DescribableStruct<T>>> {
    struct Codec final : FieldCodec {
        std::vector<FieldInfo> fields;
        // Runs once per struct type, when codec() is first called, so describe() must list the
        // same fields whatever instance is being read.
        Codec() {
            StructBuilder<T> builder(fields);
            T::describe(builder);
        }
        std::string expected() const override { return "object"; }
        void read(const SceneValue& value, void* field, LoadContext& context) const override {
            // The empty owner name drops the " of ..." part from unknown-field errors. No reserved
            // keys are passed, so every key must be a described field.
            readFields(fields, value, field, context, "");
        }
    };
    static const FieldCodec& codec() {
        static const Codec instance;
        return instance;
    }
};

} // namespace ah
