// A callback that can be recognised again, so that it can be taken off a list, and that falls silent with its owner.
//     {this, &Door::Open}          a member function; equal to any other made of the same two
//     &Stats::Count                a function; equal to any other made of it
//     {this, [this] { ... }}       a lambda with an owner; equal only to its copies
//     [] { ... }                   a lambda without one
// Whatever is called may also take no arguments at all.
#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

template <class Call, class... Args>
concept TakesAllOrNone = std::is_invocable_v<Call&, Args...> || std::is_invocable_v<Call&>;

template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <TakesAllOrNone<Args...> Call>
    requires(!std::is_same_v<Call, Delegate>) Delegate(Call call) {
        if constexpr (std::is_convertible_v<std::nullptr_t, Call>) {
            if (!call) return;
        }
        if constexpr (std::is_pointer_v<Call>) {
            target = Recognisable(Adapt(call), call);
        } else {
            target = std::make_shared<const Target>(Target{Adapt(std::move(call))});
        }
    }

    // `callOwner` is a pointer or a Ref.
    template <class Owner, class Call>
    requires(std::is_member_function_pointer_v<Call> || TakesAllOrNone<Call, Args...>)
        Delegate(const Owner& callOwner, Call call) {
        if constexpr (std::is_member_function_pointer_v<Call>) {
            target = Recognisable(Adapt(std::bind_front(call, &*callOwner)), call);
        } else {
            *this = Delegate(std::move(call));
        }
        owner = callOwner;
    }

    // False when empty, and once the owner is destroyed.
    explicit operator bool() const { return target && (owner || owner.Id() == 0); }

    // The same callback, with this owner unless it has one.
    Delegate OwnedBy(Ref<Object> callOwner) const {
        Delegate owned = *this;
        if (owner.Id() == 0) owned.owner = callOwner;
        return owned;
    }

    // Does nothing when the delegate tests false. The call may replace this very delegate.
    void operator()(Args... args) const {
        if (*this) std::shared_ptr(target)->call(args...);
    }

    bool operator==(const Delegate& other) const {
        if (owner != other.owner) return false;
        if (target == other.target) return true;
        return target && other.target && target->same && target->same(target->function, other.target->function);
    }

private:
    using Function = std::function<void(Args...)>;

    struct Target {
        Function call;
        std::any function;  // The function or member pointer behind `call`, if there is one.
        bool (*same)(const std::any& mine, const std::any& other) = nullptr;
    };

    template <class Call>
    static Function Adapt(Call call) {
        if constexpr (std::is_invocable_v<Call&, Args...>) {
            return call;
        } else {
            return [call = std::move(call)](Args...) mutable { call(); };
        }
    }

    template <class Pointer>
    static std::shared_ptr<const Target> Recognisable(Function call, Pointer function) {
        const auto same = [](const std::any& mine, const std::any& other) {
            return other.type() == typeid(Pointer) && std::any_cast<Pointer>(mine) == std::any_cast<Pointer>(other);
        };
        return std::make_shared<const Target>(Target{std::move(call), function, same});
    }

    std::shared_ptr<const Target> target;
    Ref<Object> owner;
};

// Delegates that run one after the other. A change builds a new list, so a run in progress keeps the one that it began
// with, and running allocates nothing.
template <class... Args>
class DelegateList {
public:
    using Entry = Delegate<Args...>;

    // Also forgets the delegates whose owners are gone.
    void Add(Entry call) {
        List next = list ? *list : List();
        next.push_back(std::move(call));
        std::erase_if(next, [](const Entry& entry) { return !entry; });
        list = std::make_shared<const List>(std::move(next));
    }

    // Takes off the one that was added last of those equal to `call`.
    void Remove(const Entry& call) {
        if (!list) return;
        List next = *list;
        const auto latest = std::find(next.rbegin(), next.rend(), call);
        if (latest == next.rend()) return;
        next.erase(std::prev(latest.base()));
        list = std::make_shared<const List>(std::move(next));
    }

    void Clear() { list.reset(); }
    int Count() const { return list ? static_cast<int>(list->size()) : 0; }

    void operator()(Args... args) const {
        if (const auto running = list) {
            for (const Entry& call : *running) call(args...);
        }
    }

private:
    using List = std::vector<Entry>;

    std::shared_ptr<const List> list;
};
