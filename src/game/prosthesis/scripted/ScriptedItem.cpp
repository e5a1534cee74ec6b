/*
 * Settles whose a bullet or gun is and which tag is friend or foe; a missing wearer, bullet or gun
 * gives false or null.
 */
#include "game/prosthesis/scripted/ScriptedItem.h"

#include "game/bullet/BulletBase.h"
#include "game/core/data/GAssetMgr.h"
#include "game/weapon/GWeaponBase.h"

bool ScriptedItem::IsOwnBullet(Ref<BulletBase> bullet) const {
    return rolePro && bullet && bullet->Owner() == rolePro;
}

bool ScriptedItem::IsOwnGun(Ref<GWeaponBase> gun) const {
    return rolePro && gun && gun->IsSameWeapon(rolePro);
}

// An item that is not on a player counts as an enemy's, so its opponents are players.
std::string ScriptedItem::OpposingTag() const {
    return std::string(OnPlayer() ? ConstDefine::EnemyTag : ConstDefine::PlayerTag);
}

std::string ScriptedItem::OwnTag() const {
    return std::string(OnPlayer() ? ConstDefine::PlayerTag : ConstDefine::EnemyTag);
}

const GWeaponJsonInfoItem* ScriptedItem::RecordOf(Ref<GWeaponBase> gun) {
    return gun ? GAssetMgr::GetWeaponInfo(gun->GunID()) : nullptr;
}
