// Changes that last a while. Each batch is made through a ledger of its own and taken back when its time is up, or
// earlier together with all the others, as when the item that made them comes off. Whichever comes first takes the
// batch back; the other finds it gone.
//
//     const auto batch = changes.Open();
//     changes[batch].Add(rolePro, &RoleProperty::moveSpeed, boost);
//     co_await HeldSeconds(boostSeconds);
//     changes.TakeBack(batch);
#pragma once

#include <map>

#include "game/prosthesis/numberSets/StatLedger.h"
#include "game/roles/RoleProperty.h"

class TimedChanges {
public:
    using Batch = int;

    Batch Open() {
        batches.try_emplace(++lastBatch);
        return lastBatch;
    }

    // The ledger of a batch that is still open.
    StatLedger& operator[](Batch batch) { return batches.at(batch); }
    bool IsOpen(Batch batch) const { return batches.contains(batch); }
    bool Empty() const { return batches.empty(); }

    void TakeBack(Batch batch) {
        const auto found = batches.find(batch);
        if (found == batches.end()) return;
        StatLedger made = std::move(found->second);
        batches.erase(found);
        made.TakeBack();
    }

    // The latest batch first.
    void TakeBackAll() {
        while (!batches.empty()) TakeBack(batches.rbegin()->first);
    }

private:
    std::map<Batch, StatLedger> batches;
    Batch lastBatch = 0;
};

// God mode on `role` until the ledger is taken back; other holders keep it on for as long as they last.
inline void HoldGodMode(StatLedger& ledger, Ref<RoleProperty> role) {
    role->HoldGodMode();
    ledger.OnTakeBack(role, [role] { role->ReleaseGodMode(); });
}
