#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>

namespace quimbor {

// What a Ref can point at: nodes and components.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { MarkDestroyed(); }

    // Where it is and what it is, for messages.
    virtual std::string Describe() const;

protected:
    void MarkDestroyed() { *_alive = false; }

private:
    template <class T>
    friend class Ref;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

std::string TypeName(const std::type_info& type);
[[noreturn]] void ThrowNone(const std::type_info& type);

// A checked weak handle. A destroyed object reads as none, and using none throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _alive(object ? object->Object::_alive : nullptr) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.OrNull()) {}

    explicit operator bool() const { return _alive && *_alive; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) ThrowNone(typeid(Ref));
        return _object;
    }
    T* OrNull() const { return *this ? _object : nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.OrNull() == b.OrNull(); }

private:
    T* _object = nullptr;
    std::shared_ptr<const bool> _alive;
};

}  // namespace quimbor
