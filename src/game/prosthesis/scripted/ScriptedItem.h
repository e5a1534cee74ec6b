// The base of the items that do their work in answer to what happens in play: hits, shots, kills and jumps. It tells
// whose bullet, hit or gun a message is about, and makes the lasting changes through the ledgers of NumberItem.
#pragma once

#include "game/core/Core.h"
#include "game/core/time/Waits.h"
#include "game/prosthesis/numberSets/NumberItem.h"
#include "game/roles/HitInfoStu.h"

class BulletBase;
struct GWeaponJsonInfoItem;

class ScriptedItem : public NumberItem {
protected:
    // Registered on the item's object, so that the item's clean-up at removal ends it.
    template <class Owner, class... Args>
    void Listen(std::string_view message, void (Owner::*method)(Args...)) {
        GTransformExtensions::RegisterMsg(static_cast<Owner*>(this), message, method);
    }

    // The first worn copy: a second one registers no handler of its own.
    bool FirstCopy() const { return EquipCount() <= 1; }

    bool IsWearer(Ref<RoleProperty> role) const { return role && role == rolePro; }
    bool IsOwnBullet(Ref<BulletBase> bullet) const;
    bool IsOwnGun(Ref<GWeaponBase> gun) const;
    // A hit by one of the wearer's bullets, effects or minions.
    bool IsOwnHit(const HitInfoStu& hit) const {
        return rolePro && hit.attackEntity && hit.attackEntity->Owner() == rolePro;
    }

    // The tag of the roles that the wearer fights, and its own.
    std::string OpposingTag() const;
    std::string OwnTag() const;

    // The gun's row in the weapon table, or null.
    static const GWeaponJsonInfoItem* RecordOf(Ref<GWeaponBase> gun);

    // A hit of damage 1 that starts no further follow-up.
    static HitInfoStu FollowUpHit(Ref<GameEntityBase> entity) {
        return {.attackEntity = entity, .hitType = HitType::DOUBLE, .damage = 1};
    }
};
