// Changes numbers and flags of a gun or a role and notes what really changed, so that exactly that can be taken back:
// also when a value met its limit, and in whatever order several ledgers are settled.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

class StatLedger {
public:
    template <class Owner, class Value, class Declarer>
    void Add(Ref<Owner> owner, Value Declarer::*field, std::type_identity_t<Value> amount) {
        if (amount == 0) return;
        (*owner).*field += amount;
        OnTakeBack(owner, [=] { (*owner).*field -= amount; });
    }

    // Takes the value no lower than 0.
    template <class Owner, class Value, class Declarer>
    void AddDownToZero(Ref<Owner> owner, Value Declarer::*field, std::type_identity_t<Value> amount) {
        Add(owner, field, std::max(amount, -std::max<Value>((*owner).*field, 0)));
    }

    // Taking back clears the flag, whoever else may have set it.
    template <class Owner, class Declarer>
    void Raise(Ref<Owner> owner, bool Declarer::*flag) {
        (*owner).*flag = true;
        OnTakeBack(owner, [=] { (*owner).*flag = false; });
    }

    // For a change that has to go through a setter. `undo` is skipped once `owner` is destroyed.
    void OnTakeBack(Ref<Object> owner, std::function<void()> undo) { entries.emplace_back(owner, std::move(undo)); }

    // The latest change first.
    void TakeBack() {
        const auto made = std::exchange(entries, {});
        for (auto entry = made.rbegin(); entry != made.rend(); ++entry) {
            if (entry->first) entry->second();
        }
    }

private:
    std::vector<std::pair<Ref<Object>, std::function<void()>>> entries;
};
