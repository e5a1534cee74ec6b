/*
 * Ties the field names used in the data tables to the members of the row structs. Each Describe
 * lists its pairs of name and member, and the loading in GAssetMgr reads a whole record through
 * them, going from the outer object to its lists and on to their rows. The quoted names belong to
 * the data: a member can be renamed freely while its string stays, but a changed string no longer
 * matches the tables.
 */
#include "game/core/data/GAssetRecords.h"

void GAssetPrefabInfo::Describe(Fields<GAssetPrefabInfo>& fields) {
    // The key of the asset indexes; a row that leaves it empty is loaded but cannot be looked up.
    fields.Add("nameID", &GAssetPrefabInfo::nameID)
        .Add("prefabPath", &GAssetPrefabInfo::prefabPath)
        .Add("renderName", &GAssetPrefabInfo::renderName)
        .Add("paramValue", &GAssetPrefabInfo::paramValue);
}

void GAssetPrefabJsonData::Describe(Fields<GAssetPrefabJsonData>& fields) {
    // The order of these calls is free, but the order of the members in the struct is not:
    // LoadAssetPrefabsData unpacks them by position.
    fields.Add("roleInfos", &GAssetPrefabJsonData::roleInfos)
        .Add("gunInfos", &GAssetPrefabJsonData::gunInfos)
        .Add("proInfos", &GAssetPrefabJsonData::proInfos)
        .Add("goodsInfos", &GAssetPrefabJsonData::goodsInfos);
}

void GRoleGunProbItemInfo::Describe(Fields<GRoleGunProbItemInfo>& fields) {
    // With bands of 0 to 30 and 31 to 100, a roll of 30 falls to the first gun and 31 to the
    // second. Bands that share an end would both claim that roll.
    fields.Add("gunNameID", &GRoleGunProbItemInfo::gunNameID)
        .Add("min", &GRoleGunProbItemInfo::min)
        .Add("max", &GRoleGunProbItemInfo::max);
}

void GRoleGunProbInfo::Describe(Fields<GRoleGunProbInfo>& fields) {
    fields.Add("roleNameID", &GRoleGunProbInfo::roleNameID).Add("guns", &GRoleGunProbInfo::guns);
}

void GRoleGunProbJsonData::Describe(Fields<GRoleGunProbJsonData>& fields) {
    // The table is an object with the list under this name, not a bare list.
    fields.Add("roleGunInfos", &GRoleGunProbJsonData::roleGunInfos);
}

void GWeaponJsonInfoItem::Describe(Fields<GWeaponJsonInfoItem>& fields) {
    // The key for GetWeaponInfo, so it must be unique in the list, or the whole weapon index stays
    // empty.
    fields.Add("gunID", &GWeaponJsonInfoItem::gunID)
        .Add("damage", &GWeaponJsonInfoItem::damage)
        .Add("bulletOriLimit", &GWeaponJsonInfoItem::bulletOriLimit)
        .Add("bulletClipLimit", &GWeaponJsonInfoItem::bulletClipLimit)
        .Add("bulletSpeed", &GWeaponJsonInfoItem::bulletSpeed)
        .Add("gunRandomMess", &GWeaponJsonInfoItem::gunRandomMess)
        .Add("shootInterval", &GWeaponJsonInfoItem::shootInterval)
        .Add("indGun", &GWeaponJsonInfoItem::indGun)
        .Add("weight", &GWeaponJsonInfoItem::weight)
        .Add("bulletLifeDistance", &GWeaponJsonInfoItem::bulletLifeDistance);
}

void GWeaponJsonInfo::Describe(Fields<GWeaponJsonInfo>& fields) {
    fields.Add("guns", &GWeaponJsonInfo::guns);
}

void GGoodsInfoJsonInfoItem::Describe(Fields<GGoodsInfoJsonInfoItem>& fields) {
    fields.Add("id", &GGoodsInfoJsonInfoItem::id).Add("price", &GGoodsInfoJsonInfoItem::price);
}

void GGoodsInfoJsonInfo::Describe(Fields<GGoodsInfoJsonInfo>& fields) {
    fields.Add("goodsItem", &GGoodsInfoJsonInfo::goodsItem);
}

void GProsthesisSkillJsonInfoItem::Describe(Fields<GProsthesisSkillJsonInfoItem>& fields) {
    fields.Add("id", &GProsthesisSkillJsonInfoItem::id).Add("total", &GProsthesisSkillJsonInfoItem::total);
}

void GProsthesisSkillJsonInfo::Describe(Fields<GProsthesisSkillJsonInfo>& fields) {
    fields.Add("skillInfos", &GProsthesisSkillJsonInfo::skillInfos);
}

void GRoleEntityJsonInfoItem::Describe(Fields<GRoleEntityJsonInfoItem>& fields) {
    // These fields serve players and enemies alike, so one added here is read for both.
    fields.Add("roleName", &GRoleEntityJsonInfoItem::roleName)
        .Add("heartNum", &GRoleEntityJsonInfoItem::heartNum)
        .Add("heartNumMax", &GRoleEntityJsonInfoItem::heartNumMax)
        .Add("moveSpeed", &GRoleEntityJsonInfoItem::moveSpeed)
        .Add("friction", &GRoleEntityJsonInfoItem::friction)
        .Add("bruisingRevertHeartPercent", &GRoleEntityJsonInfoItem::bruisingRevertHeartPercent)
        .Add("hurtDeltaNum", &GRoleEntityJsonInfoItem::hurtDeltaNum)
        .Add("shieldNum", &GRoleEntityJsonInfoItem::shieldNum)
        .Add("reboundBullet", &GRoleEntityJsonInfoItem::reboundBullet);
}

void GEnemyEntityJsonInfoItem::Describe(Fields<GEnemyEntityJsonInfoItem>& fields) {
    // Takes over the fields of the base row, so an enemy row is written flat, with enemyType
    // beside roleName and the rest.
    fields.Inherit<GRoleEntityJsonInfoItem>().Add("enemyType", &GEnemyEntityJsonInfoItem::enemyType);
}

void GRoleEntityJsonInfo::Describe(Fields<GRoleEntityJsonInfo>& fields) {
    // Only the rows under "enemyInfos" have an enemyType; those under "playerInfos" are plain role
    // rows.
    fields.Add("enemyInfos", &GRoleEntityJsonInfo::enemyInfos).Add("playerInfos", &GRoleEntityJsonInfo::playerInfos);
}
