/*
 * Collects a component type's fields and operations into a ComponentType through chained calls,
 * wrapping typed member functions as callables that take a plain Component. The builder keeps only
 * a reference, so the ComponentType must outlive it.
 */
#pragma once

#include "platform/engine/ComponentType.h"

#include <string>

namespace ah {

// What a component type describes its fields and operations to, in its describe().
template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : type_(type) {}
    template <class V> TypeBuilder& field(std::string name, V T::*member) {
        type_.fields_.push_back(fieldInfo<T, V>(std::move(name), member));
        return *this;
    }
    TypeBuilder& operation(std::string name, void (T::*method)()) {
        type_.operations_.push_back(
            {std::move(name), [method](Component& c) { (static_cast<T&>(c).*method)(); }, {}});
        return *this;
    }
    TypeBuilder& operation(std::string name, void (T::*method)(int)) {
        // Invoked without an argument, the method receives 0. The cast is unchecked, so the
        // component handed in must really be a T.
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

} // namespace ah
