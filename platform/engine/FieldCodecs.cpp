/*
 * Holds the concrete codecs behind the engine's basic field types, and the call that fires a bound
 * operation. A codec checks the kind of the scene value first, then writes through an untyped
 * pointer that must really point at the member type it was made for. Plain values are stored at
 * once; object references and bindings go through deferObjectReference, which hands a path to the
 * load context along with a function that fills the member. Problems are reported through the
 * context rather than thrown.
 */
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"

#include <cmath>
#include <limits>

namespace ah {

// Does nothing when the binding was never filled or its target is gone from the Ref. The int form
// runs only if the scene gave an argument and the operation has such a form; otherwise the plain
// form runs.
void OperationBinding::call() const {
    Component* component = target.get();
    if (component == nullptr || operation == nullptr) {
        return;
    }
    if (hasArgument && operation->callWithInt) {
        operation->callWithInt(*component, argument);
    } else {
        operation->call(*component);
    }
}

namespace detail {
namespace {

// Takes only a real JSON-style boolean; 0, 1 or "true" are refused.
class BoolCodec final : public FieldCodec {
public:
    std::string expected() const override { return "true or false"; }
    void read(const SceneValue& v, void* field, LoadContext& ctx) const override {
        if (!v.isBool()) {
            ctx.fail("expected " + expected() + ", got " + v.kind());
            return;
        }
        *static_cast<bool*>(field) = v.asBool();
    }
};

class IntCodec final : public FieldCodec {
public:
    std::string expected() const override { return "whole number"; }
    void read(const SceneValue& v, void* field, LoadContext& ctx) const override {
        // The range is tested before the cast to int, because narrowing would change the value:
        // 3000000000 is whole but above 2147483647, so it is refused.
        if (!v.isNumber() || !v.isInteger() || v.asNumber() > std::numeric_limits<int>::max() ||
            v.asNumber() < std::numeric_limits<int>::min()) {
            ctx.fail("expected " + expected() + ", got " + v.kind());
            return;
        }
        *static_cast<int*>(field) = static_cast<int>(v.asInteger());
    }
};

class FloatCodec final : public FieldCodec {
public:
    std::string expected() const override { return "number"; }
    void read(const SceneValue& v, void* field, LoadContext& ctx) const override {
        // Infinity and NaN are kept out, since they would spread through any arithmetic done with
        // the member.
        if (!v.isNumber() || !std::isfinite(v.asNumber())) {
            ctx.fail("expected " + expected() + ", got " + v.kind());
            return;
        }
        *static_cast<float*>(field) = static_cast<float>(v.asNumber());
    }
};

class StringCodec final : public FieldCodec {
public:
    std::string expected() const override { return "text"; }
    void read(const SceneValue& v, void* field, LoadContext& ctx) const override {
        if (!v.isString()) {
            ctx.fail("expected " + expected() + ", got " + v.kind());
            return;
        }
        *static_cast<std::string*>(field) = v.asString();
    }
};

// Demands exactly `count` finite numbers. Elements are written as they pass, so [1, 2, "x"]
// returns false with the first two already stored in `out`.
bool readNumbers(const SceneValue& v, int count, float* out) {
    if (!v.isArray() || static_cast<int>(v.size()) != count) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        const SceneValue e = v.at(static_cast<std::size_t>(i));
        if (!e.isNumber() || !std::isfinite(e.asNumber())) {
            return false;
        }
        out[i] = static_cast<float>(e.asNumber());
    }
    return true;
}

// Treats the member as `size_` floats in a row, so the size must match the vector type that the
// codec is registered for.
class VecCodec final : public FieldCodec {
public:
    explicit VecCodec(int size) : size_(size) {}
    std::string expected() const override {
        return "array of " + std::to_string(size_) + " numbers";
    }
    void read(const SceneValue& v, void* field, LoadContext& ctx) const override {
        if (!readNumbers(v, size_, static_cast<float*>(field))) {
            ctx.fail("expected " + expected() + ", got " + v.kind());
        }
    }

private:
    int size_;
};

class QuatCodec final : public FieldCodec {
public:
    std::string expected() const override { return "array of 3 angles in degrees"; }
    void read(const SceneValue& v, void* field, LoadContext& ctx) const override {
        // Read into a local first, so a bad array leaves the quaternion untouched. Passing
        // &euler.x relies on x, y and z lying next to each other.
        Vec3 euler{0.0f};
        if (!readNumbers(v, 3, &euler.x)) {
            ctx.fail("expected " + expected() + ", got " + v.kind());
            return;
        }
        *static_cast<Quat*>(field) = fromEulerDegrees(euler);
    }
};

class ObjectRefCodec final : public FieldCodec {
public:
    std::string expected() const override { return "object path"; }
    void read(const SceneValue& v, void* field, LoadContext& ctx) const override {
        auto* ref = static_cast<Ref<SceneObject>*>(field);
        // The lambda keeps the address of the member, so the owner must not move or be freed
        // before the reference is resolved. A null value clears the Ref right away.
        deferObjectReference(v, ctx, [ref](SceneObject* target) {
            ref->reset(target);
            return std::string{};
        });
    }
};

class LayerMaskCodec final : public FieldCodec {
public:
    std::string expected() const override { return "array of layer names"; }
    void read(const SceneValue& v, void* field, LoadContext& ctx) const override {
        auto* mask = static_cast<LayerMask*>(field);
        if (!v.isArray()) {
            ctx.fail("expected " + expected() + ", got " + v.kind());
            return;
        }
        // Starts from zero because a default mask holds every layer. An empty array therefore
        // means no layer, and layers 0 and 3 give 1 | 8 = 9.
        mask->bits = 0;
        for (std::size_t i = 0; i < v.size(); ++i) {
            const SceneValue e = v.at(i);
            if (!e.isString()) {
                ctx.fail("expected " + expected() + ", got an array holding " + e.kind());
                return;
            }
            // Names are looked up during the read, not deferred, so the layers must have been
            // named before a scene or template using them is read.
            auto layer = ctx.engine().layers().find(e.asString());
            if (!layer) {
                ctx.fail("unknown layer '" + e.asString() + "'");
                return;
            }
            mask->bits |= 1u << *layer;
        }
    }
};

// Reads in two stages: the shape and the argument are checked now, while the operation name can be
// matched only once the target object is known.
class BindingCodec final : public FieldCodec {
public:
    std::string expected() const override {
        return "{ \"target\": object path, \"operation\": name, \"argument\": optional number }";
    }
    void read(const SceneValue& v, void* field, LoadContext& ctx) const override {
        auto* binding = static_cast<OperationBinding*>(field);
        auto target = v.member("target");
        auto operation = v.member("operation");
        if (!v.isObject() || !target || !operation || !operation->isString()) {
            ctx.fail("expected " + expected());
            return;
        }
        // A misspelled "argument" is reported here; otherwise the binding would quietly call the
        // operation without one.
        for (const std::string& key : v.keys()) {
            if (key != "target" && key != "operation" && key != "argument") {
                ctx.fail("unknown key '" + key + "' in an operation binding");
                return;
            }
        }
        if (auto argument = v.member("argument")) {
            if (!argument->isNumber() || !argument->isInteger()) {
                ctx.fail("an operation's argument must be a whole number");
                return;
            }
            binding->hasArgument = true;
            binding->argument = static_cast<int>(argument->asInteger());
        }
        const std::string name = operation->asString();
        const bool withArgument = binding->hasArgument;
        // The name and flag are captured by value because this may run after read() has returned;
        // `binding` is a bare pointer to the member and must stay valid until then.
        deferObjectReference(*target, ctx, [binding, name, withArgument](SceneObject* object) {
            if (object == nullptr) {
                return std::string("an operation binding needs a target");
            }
            // The first component whose type has the operation wins, in the object's component
            // order. Components without a type are passed over.
            for (const auto& component : object->components()) {
                const ComponentType* type = component->type();
                const Operation* op = type != nullptr ? type->findOperation(name) : nullptr;
                if (op == nullptr) {
                    continue;
                }
                // Refuses at the first match, even if a later component has an operation of the
                // same name that takes an int.
                if (withArgument && !op->callWithInt) {
                    return "operation '" + name + "' takes no argument";
                }
                binding->target.reset(component.get());
                // Points at the operation held by the component type, not at a copy, so that
                // type's operation list must outlive the binding and stay in place.
                binding->operation = op;
                return std::string{};
            }
            return "object '" + object->path() + "' has no operation '" + name + "'";
        });
    }
};

// Unlike an object path, a template name is resolved during the read, and the member then shares
// ownership of the template.
class TemplateCodec final : public FieldCodec {
public:
    std::string expected() const override { return "template name"; }
    void read(const SceneValue& v, void* field, LoadContext& ctx) const override {
        if (!v.isString()) {
            ctx.fail("expected " + expected() + ", got " + v.kind());
            return;
        }
        auto tpl = ctx.findTemplate(v.asString());
        if (!tpl) {
            return; // findTemplate has reported why
        }
        *static_cast<TemplateRef*>(field) = std::move(tpl);
    }
};

} // namespace

// Null calls `apply` immediately with no object, and a text is queued as a path with `apply` moved
// along. The functions passed in return an empty text on success and a message otherwise.
void deferObjectReference(const SceneValue& value, LoadContext& context,
                          std::function<std::string(SceneObject*)> apply) {
    if (value.isNull()) {
        apply(nullptr);
        return;
    }
    if (!value.isString()) {
        context.fail("expected object path, got " + value.kind());
        return;
    }
    context.deferReference(value.asString(), std::move(apply));
}

// The getters below each build their codec on first use and return that same one for the rest of
// the run. FieldInfo stores the address, so it has to stay valid; sharing works because the codecs
// hold no state that changes while reading.
const FieldCodec& codecForBool() {
    static const BoolCodec c;
    return c;
}
const FieldCodec& codecForInt() {
    static const IntCodec c;
    return c;
}
const FieldCodec& codecForFloat() {
    static const FloatCodec c;
    return c;
}
const FieldCodec& codecForString() {
    static const StringCodec c;
    return c;
}
// Sizes other than 2 and 3 fall through to four, so callers must pass 2, 3 or 4.
const FieldCodec& codecForVec(int size) {
    static const VecCodec two(2);
    static const VecCodec three(3);
    static const VecCodec four(4);
    return size == 2 ? two : size == 3 ? three : four;
}
const FieldCodec& codecForQuat() {
    static const QuatCodec c;
    return c;
}
const FieldCodec& codecForObjectRef() {
    static const ObjectRefCodec c;
    return c;
}
const FieldCodec& codecForLayerMask() {
    static const LayerMaskCodec c;
    return c;
}
const FieldCodec& codecForBinding() {
    static const BindingCodec c;
    return c;
}
const FieldCodec& codecForTemplate() {
    static const TemplateCodec c;
    return c;
}

} // namespace detail
} // namespace ah
