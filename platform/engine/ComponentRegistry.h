#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/SceneValue.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace ah {

class Component;
class Engine;
class ObjectTemplate;
class SceneObject;

// An operation without arguments (or with one int, for buttons such as "load level 3") that
// scenes bind to buttons and that timed invocation calls by name.
struct Operation {
    std::string name;
    std::function<void(Component&)> call;
    std::function<void(Component&, int)> callWithInt; // set when the operation takes an int
};

// What a field reader can ask of the scene being loaded.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    virtual Engine& engine() = 0;
    // The object whose component (or whose own keys) is being read.
    virtual SceneObject& holder() = 0;
    // Records the first error; the scene is then not loaded.
    virtual void fail(std::string message) = 0;
    virtual bool failed() const = 0;
    // Object paths are resolved once the whole scene is built. `apply` returns an error text,
    // or an empty string when the target fits.
    virtual void deferReference(std::string path,
                                std::function<std::string(SceneObject* target)> apply) = 0;
    virtual std::shared_ptr<const ObjectTemplate> findTemplate(const std::string& name) = 0;
    // Where in the object the reader is, for error messages ("m_MouseLook.XSensitivity").
    virtual void pushField(std::string name) = 0;
    virtual void popField() = 0;
};

class FieldScope {
public:
    FieldScope(LoadContext& context, std::string name) : context_(context) {
        context_.pushField(std::move(name));
    }
    ~FieldScope() { context_.popField(); }
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

private:
    LoadContext& context_;
};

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

struct FieldInfo {
    std::string name;
    const FieldCodec* codec;
    std::function<void*(void* owner)> address;
};

template <class T> class StructBuilder {
public:
    explicit StructBuilder(std::vector<FieldInfo>& fields) : fields_(fields) {}
    template <class V> StructBuilder& field(std::string name, V T::*member) {
        fields_.push_back(
            {std::move(name), &FieldTraits<V>::codec(),
             [member](void* owner) -> void* { return &(static_cast<T*>(owner)->*member); }});
        return *this;
    }

private:
    std::vector<FieldInfo>& fields_;
};

// Reads the object's members one by one; unknown keys are errors.
void readFields(const std::vector<FieldInfo>& fields, const SceneValue& value, void* owner,
                LoadContext& context, std::string_view ownerName,
                const std::vector<std::string>& reservedKeys = {});

class ComponentType {
public:
    const std::string& name() const { return name_; }
    const std::vector<FieldInfo>& fields() const { return fields_; }
    const Operation* findOperation(std::string_view name) const;
    const std::vector<Operation>& operations() const { return operations_; }
    std::unique_ptr<Component> create() const;
    void* self(Component& component) const { return self_(component); }

private:
    template <class T> friend class TypeBuilder;
    friend class ComponentRegistry;

    std::string name_;
    std::function<std::unique_ptr<Component>()> factory_;
    std::function<void*(Component&)> self_;
    std::vector<FieldInfo> fields_;
    std::vector<Operation> operations_;
};

template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : type_(type) {}
    template <class V> TypeBuilder& field(std::string name, V T::*member) {
        type_.fields_.push_back(
            {std::move(name), &FieldTraits<V>::codec(),
             [member](void* owner) -> void* { return &(static_cast<T*>(owner)->*member); }});
        return *this;
    }
    TypeBuilder& operation(std::string name, void (T::*method)()) {
        type_.operations_.push_back(
            {std::move(name), [method](Component& c) { (static_cast<T&>(c).*method)(); }, {}});
        return *this;
    }
    TypeBuilder& operation(std::string name, void (T::*method)(int)) {
        type_.operations_.push_back(
            {std::move(name), [method](Component& c) { (static_cast<T&>(c).*method)(0); },
             [method](Component& c, int v) { (static_cast<T&>(c).*method)(v); }});
        return *this;
    }

private:
    ComponentType& type_;
};

template <class T>
concept Describable = requires(TypeBuilder<T>& t) {
    T::describe(t);
};

// Every component type the scenes may name, with its fields and operations.
class ComponentRegistry {
public:
    template <class T> ComponentType& add(std::string name) {
        auto type = std::make_unique<ComponentType>();
        type->name_ = std::move(name);
        type->factory_ = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        type->self_ = [](Component& c) -> void* { return static_cast<void*>(&static_cast<T&>(c)); };
        if constexpr (Describable<T>) {
            TypeBuilder<T> builder(*type);
            T::describe(builder);
        }
        return insert(std::type_index(typeid(T)), std::move(type));
    }

    const ComponentType* find(std::string_view name) const;
    const ComponentType* find(std::type_index type) const;
    std::vector<std::string> names() const;

private:
    ComponentType& insert(std::type_index index, std::unique_ptr<ComponentType> type);

    std::vector<std::unique_ptr<ComponentType>> types_;
    std::map<std::string, const ComponentType*, std::less<>> byName_;
    std::map<std::type_index, const ComponentType*> byType_;
};

} // namespace ah

#include "platform/engine/FieldTraits.h"
