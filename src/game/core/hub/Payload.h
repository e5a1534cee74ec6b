// What a message carries: values of any type, by position, built on the sender's stack without allocating.
//     MessageCenter::MessageDispatch("RoleDie", {role, entity, killer});
//     const auto role = Util::ObjConvertT<RoleProperty>(msg, 0);
// A payload, and the texts and large records in it, are only borrowed: write it inside the call that sends it, and keep
// what you read from it, never the payload itself.
#pragma once

#include <array>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>

#include "engine/base/Ref.h"

template <class T>
inline constexpr bool isRef = false;
template <class T>
inline constexpr bool isRef<Ref<T>> = true;

// One value of any type, or none. Every whole number counts as an int, every real number as a float, every text as a
// string, and every Ref or pointer to an Object as that object.
class Boxed {
    template <class T>
    static constexpr bool isWhole = std::is_integral_v<T> && !std::is_same_v<T, bool>;

public:
    Boxed() = default;
    Boxed(std::nullptr_t) {}

    template <class T>
    Boxed(const T& value) {
        if constexpr (std::is_convertible_v<T, Ref<Object>>) {
            content = Ref<Object>(value);
        } else if constexpr (isRef<T>) {
            content = value.template As<Object>();
        } else if constexpr (std::is_pointer_v<T> && std::is_polymorphic_v<std::remove_pointer_t<T>>) {
            content = Ref(dynamic_cast<Object*>(value));
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            content = std::string_view(value);
        } else if constexpr (isWhole<T>) {
            Copy(static_cast<int>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            Copy(static_cast<float>(value));
        } else if constexpr (fitsInside<T>) {
            Copy(value);
        } else {
            content = Borrowed{&typeid(T), &value};
        }
    }

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(content); }

    // The object, by its class, a base class or an interface; empty when it is none of these or has been destroyed.
    template <class T>
    Ref<T> AsObject() const {
        const auto* object = std::get_if<Ref<Object>>(&content);
        return object ? object->As<T>() : nullptr;
    }

    // The value when it is of exactly this type: an int is neither a float nor a member of an enumeration.
    template <class T>
    std::optional<T> As() const {
        if constexpr (isRef<T>) {
            if (const T object = AsObject<std::remove_pointer_t<decltype(T().Get())>>()) return object;
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
            if (const auto* text = std::get_if<std::string_view>(&content)) return T(*text);
        } else if constexpr (isWhole<T> && !std::is_same_v<T, int>) {
            if (const auto number = As<int>()) return static_cast<T>(*number);
        } else if constexpr (fitsInside<T>) {
            const auto* copied = std::get_if<Copied>(&content);
            if (copied && *copied->type == typeid(T)) {
                T value{};
                std::memcpy(static_cast<void*>(&value), copied->bytes.data(), sizeof(T));
                return value;
            }
        } else {
            const auto* borrowed = std::get_if<Borrowed>(&content);
            if (borrowed && *borrowed->type == typeid(T)) return *static_cast<const T*>(borrowed->address);
        }
        return std::nullopt;
    }

private:
    static constexpr std::size_t capacity = 48;

    template <class T>
    static constexpr bool fitsInside = std::is_trivially_copyable_v<T> && sizeof(T) <= capacity;

    struct Copied {
        const std::type_info* type;
        std::array<std::byte, capacity> bytes;
    };
    struct Borrowed {
        const std::type_info* type;
        const void* address;
    };

    template <class T>
    void Copy(const T& value) {
        Copied copied{&typeid(T)};
        std::memcpy(copied.bytes.data(), &value, sizeof(T));
        content = copied;
    }

    std::variant<std::monostate, Ref<Object>, std::string_view, Copied, Borrowed> content;
};

class Payload {
public:
    Payload() = default;
    Payload(std::initializer_list<Boxed> values) : items(values.begin(), values.size()) {}

    int Size() const { return static_cast<int>(items.size()); }

    // An empty item outside the payload.
    Boxed operator[](int index) const { return index >= 0 && index < Size() ? items[index] : Boxed(); }

    // Whether that item is a value of type T, or an object that a `Ref<T>` can hold.
    template <class T>
    bool Is(int index) const {
        if constexpr (std::is_polymorphic_v<T>) {
            return static_cast<bool>((*this)[index].AsObject<T>());
        } else {
            return (*this)[index].As<T>().has_value();
        }
    }

private:
    std::span<const Boxed> items;
};
