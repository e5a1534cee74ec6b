// Changes of a gun's numbers that are taken back later. A gun that is put down goes back to its template's numbers, so
// a change is taken back only from numbers that have not been reset since it was made.
#pragma once

#include "game/prosthesis/numberSets/StatLedger.h"
#include "game/weapon/GWeaponBase.h"

template <class Value>
void AddToGun(StatLedger& ledger, Ref<GWeaponBase> gun, Value GunStats::*field, std::type_identity_t<Value> amount) {
    if (amount == 0) return;
    gun->Stats().*field += amount;
    const int restores = gun->OwnStatsRestores();
    ledger.OnTakeBack(gun, [=] {
        if (gun->OwnStatsRestores() == restores) gun->Stats().*field -= amount;
    });
}

template <class Value>
void SetOnGun(StatLedger& ledger, Ref<GWeaponBase> gun, Value GunStats::*field, std::type_identity_t<Value> value) {
    const Value before = gun->Stats().*field;
    gun->Stats().*field = value;
    const int restores = gun->OwnStatsRestores();
    ledger.OnTakeBack(gun, [=] {
        if (gun->OwnStatsRestores() == restores) gun->Stats().*field = before;
    });
}
