#pragma once

#include <memory>

namespace ah {

// Scene objects and components are destroyed by the engine while others still point at them.
// Each carries a lifetime token; a Ref watches it, so a destroyed target reads as none.
class EngineObject {
public:
    EngineObject() : token_(std::make_shared<char>(0)) {}
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;
    virtual ~EngineObject() = default;

    bool alive() const { return token_ != nullptr; }
    std::weak_ptr<char> watch() const { return token_; }

protected:
    void endLifetime() { token_.reset(); }

private:
    std::shared_ptr<char> token_;
};

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) { reset(other.get()); }

    T* get() const { return ptr_ != nullptr && !token_.expired() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    void reset(T* target = nullptr) {
        ptr_ = target;
        token_ = target != nullptr ? static_cast<const EngineObject*>(target)->watch()
                                   : std::weak_ptr<char>{};
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> token_;
};

} // namespace ah
