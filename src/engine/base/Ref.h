// A checked handle to an Object, or to an interface that one implements. It tests false once its target is destroyed,
// and throws when used then. Whatever outlives a call holds a Ref, never a pointer.
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <type_traits>

#include "engine/base/Object.h"

class DeadRefError : public std::logic_error {
public:
    explicit DeadRefError(bool wasEverSet);
    [[noreturn]] static void Raise(bool wasEverSet);
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U* pointer) {
        if (!pointer) return;
        if constexpr (std::is_base_of_v<Object, U>) {
            *this = Ref(pointer, *pointer);
        } else {
            *this = Ref(pointer, dynamic_cast<const Object&>(*pointer));
        }
    }

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : target(other.Get()), id(other.id), slot(other.slot) {}

    // For code that knows both views of one object already, and so can spare the cast between them.
    Ref(T* pointer, const Object& object) : target(pointer), id(object.objectId), slot(object.objectSlot) {}

    explicit operator bool() const { return Object::slotOwners[slot] == id; }

    // Null when empty or destroyed. Do not keep the pointer.
    T* Get() const { return *this ? target : nullptr; }

    T* operator->() const {
        if (!*this) DeadRefError::Raise(id != 0);
        return target;
    }
    T& operator*() const { return *operator->(); }

    // The target's id, also after its destruction; 0 for an empty Ref.
    int Id() const { return id; }

    // The same object as another class or interface; empty when it is none.
    template <class U>
    Ref<U> As() const {
        Ref<U> result;
        if ((result.target = dynamic_cast<U*>(Get()))) {
            result.id = id;
            result.slot = slot;
        }
        return result;
    }

    // Refs compare by identity, which destruction does not change; only `== nullptr` asks whether the target lives.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return id == other.id;
    }
    template <class U>
    bool operator==(const U* pointer) const {
        return Get() == pointer;
    }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator<(const Ref& other) const { return id < other.id; }

private:
    template <class U>
    friend class Ref;

    T* target = nullptr;
    int id = 0;
    std::uint32_t slot = 0;
};

template <class T>
Ref(T*) -> Ref<T>;

template <class T>
struct std::hash<Ref<T>> {
    std::size_t operator()(const Ref<T>& ref) const noexcept { return ref.Id(); }
};
