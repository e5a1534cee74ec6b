// The rows of the data tables, with the field names that the tables use. docs/content.md shows the files.
#pragma once

#include "engine/resources/Fields.h"
#include "game/core/GEnumCollections.h"

// ---- "data/AssetInfo": the template and icon of each role, gun, prosthesis item and other goods

struct GAssetPrefabInfo {
    static void Describe(Fields<GAssetPrefabInfo>& fields);

    std::string nameID;
    std::string prefabPath;
    std::string renderName;  // The icon's sprite.
    std::vector<std::string> paramValue;
};

struct GAssetPrefabJsonData {
    static void Describe(Fields<GAssetPrefabJsonData>& fields);

    std::vector<GAssetPrefabInfo> roleInfos, gunInfos, proInfos, goodsInfos;
};

// ---- "data/RoleGunProb": which gun an enemy carries

struct GRoleGunProbItemInfo {
    static void Describe(Fields<GRoleGunProbItemInfo>& fields);

    std::string gunNameID;
    int min = 0, max = 0;  // Its band of a roll from 0 to 100, both ends included.
};

struct GRoleGunProbInfo {
    static void Describe(Fields<GRoleGunProbInfo>& fields);

    std::string roleNameID;
    std::vector<GRoleGunProbItemInfo> guns;
};

struct GRoleGunProbJsonData {
    static void Describe(Fields<GRoleGunProbJsonData>& fields);

    std::vector<GRoleGunProbInfo> roleGunInfos;
};

// ---- "data/WeaponInfo": the numbers of guns before any item changes them, made from their templates

struct GWeaponJsonInfoItem {
    static void Describe(Fields<GWeaponJsonInfoItem>& fields);

    std::string gunID;
    float damage = 0;
    int bulletOriLimit = 0;
    int bulletClipLimit = 0;
    float bulletSpeed = 0;
    int gunRandomMess = 0;
    float shootInterval = 0;
    bool indGun = false;
    int weight = 0;
    float bulletLifeDistance = 0;
};

struct GWeaponJsonInfo {
    static void Describe(Fields<GWeaponJsonInfo>& fields);

    std::vector<GWeaponJsonInfoItem> guns;
};

// ---- "data/GoodsInfo": prices, made from the templates of the goods that the asset table lists

struct GGoodsInfoJsonInfoItem {
    static void Describe(Fields<GGoodsInfoJsonInfoItem>& fields);

    std::string id;
    int price = 0;
};

struct GGoodsInfoJsonInfo {
    static void Describe(Fields<GGoodsInfoJsonInfo>& fields);

    std::vector<GGoodsInfoJsonInfoItem> goodsItem;
};

// ---- "data/RoleInfo": the numbers of roles before anything changes them, made from their templates

struct GRoleEntityJsonInfoItem {
    static void Describe(Fields<GRoleEntityJsonInfoItem>& fields);

    std::string roleName;
    float heartNum = 0;
    float heartNumMax = 0;
    float moveSpeed = 0;
    float friction = 0;
    int bruisingRevertHeartPercent = 0;  // Per mille.
    float hurtDeltaNum = 0;
    int shieldNum = 0;
    bool reboundBullet = false;
};

struct GEnemyEntityJsonInfoItem : GRoleEntityJsonInfoItem {
    static void Describe(Fields<GEnemyEntityJsonInfoItem>& fields);

    EnemyTypeEnum enemyType = EnemyTypeEnum::NORMAL;
};

struct GRoleEntityJsonInfo {
    static void Describe(Fields<GRoleEntityJsonInfo>& fields);

    std::vector<GEnemyEntityJsonInfoItem> enemyInfos;
    std::vector<GRoleEntityJsonInfoItem> playerInfos;
};

// ---- Rows that no table holds yet

struct GProsthesisSkillJsonInfoItem {
    std::string id;
    int total = 0;
};

struct GRoleFrameAnimaJsonInfoItem {
    std::string type;
    std::string animaName;
    float speed = 0;
    Vector3 localScale{};
};

struct GRoleAnimaJsonInfoItem {
    std::string roleName;
    std::vector<GRoleFrameAnimaJsonInfoItem> frameAnimas;
};

struct GRoleAnimaJsonInfo {
    std::vector<GRoleAnimaJsonInfoItem> roleAnimas;
};

struct InternationalItemDetail {
    std::string des;
};
