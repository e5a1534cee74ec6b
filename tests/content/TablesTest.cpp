/*
 * Holds the game's data tables against each other and against the templates that their rows point
 * to. The asset table is the hub: its rows lead to a template, an icon and texts, and the tables
 * of guns, roles and prices are matched to it by name. ExpectAgreement then compares a row with a
 * component on the template's root, field by field, using Shown to turn both values into text. The
 * last test covers the chances by which a role is given its gun.
 */
#include "content/ContentTest.h"
#include "engine/render/Atlas.h"
#include "game/core/data/GAtlasSpriteLoad.h"
#include "game/prosthesis/GGoodsBase.h"
#include "game/roles/RoleProperty.h"
#include "game/weapon/GWeaponBase.h"

namespace {

class TableContentTest : public ContentTest {
protected:
    // The baker makes the rows from the templates; the row and the `Holder` of its template, as the game loads it, must
    // agree on every field that both have, which catches a default that the template leaves unsaid.
    template <class Holder, class Row>
    static void ExpectAgreement(Row row, const std::string& key, const GAssetPrefabInfo* asset) {
        // A failure here or below ends only this call, so the calling test goes on to its
        // remaining rows. The key serves the message alone.
        ASSERT_TRUE(asset) << key << " has no row in data/AssetInfo";
        const Ref<SceneObject> root = Templates::Load(asset->prefabPath);
        const Ref<Holder> holder = root ? root->GetComponent<Holder>() : nullptr;
        ASSERT_TRUE(holder) << asset->prefabPath << " is not of the table's kind";

        FieldList columns;
        ListFields(row, columns);
        int compared = 0;
        // Where the table names a number otherwise.
        const std::map<std::string_view, std::string_view> renamed = {
            {"bulletOriLimit", "bulletLimit"}, {"indGun", "ind"}, {"id", "ID"}};
        for (const FieldEntry& column : columns) {
            const auto other = renamed.find(column.name);
            // The column bulletOriLimit is thus sought as bulletLimit on the component, while a
            // failure still reports it under the table's name.
            const std::string_view name = other == renamed.end() ? std::string_view(column.name) : other->second;
            for (const FieldEntry& field : FieldsOf(*holder)) {
                if (field.name != name) continue;
                EXPECT_EQ(Shown(column), Shown(field)) << asset->prefabPath << ": " << column.name;
                ++compared;
            }
        }
        // Columns with no field of the same name are passed over in silence, so this keeps the
        // comparison from becoming hollow after a renaming. With 9 columns, 9 / 2 gives 4 and at
        // least 5 must have been compared.
        EXPECT_GT(compared, std::ssize(columns) / 2);
    }

    static std::string Shown(const FieldEntry& field) {
        // ValueOf gives null when the field is of another type, so the types are tried in turn. A
        // type not listed here must fail aloud: both sides would come out empty and seem to agree.
        if (const auto* value = ValueOf<int>(field)) return fmt::to_string(*value);
        if (const auto* value = ValueOf<float>(field)) return fmt::to_string(*value);
        if (const auto* value = ValueOf<bool>(field)) return fmt::to_string(*value);
        if (const auto* value = ValueOf<EnemyTypeEnum>(field)) return std::string(EnumName(*value));
        if (const auto* value = ValueOf<std::string>(field)) return *value;
        ADD_FAILURE() << field.name << " is of a type that cannot be compared";
        return {};
    }

    static void ExpectAsset(const GAssetPrefabInfo& row, const std::string& iconAtlas) {
        const std::string place = "data/AssetInfo: " + row.nameID;
        ExpectExists(Names::Template, row.prefabPath, place);
        const Atlas* atlas = Atlas::Load(iconAtlas);
        EXPECT_TRUE(atlas && atlas->Find(row.renderName)) << place << ": no icon " << row.renderName;
    }

    static void ExpectGoods(const GAssetPrefabInfo& row, const std::string& iconAtlas) {
        ExpectAsset(row, iconAtlas);
        // A row named "x" needs the texts goods_x_name and goods_x_des.
        for (const char* part : {"_name", "_des"}) ExpectExists(Names::Text, "goods_" + row.nameID + part, "AssetInfo");
    }

    const GAssetPrefabJsonData& assets = GAssetMgr::AssetPrefabJsonData();
};

}  // namespace

TEST_F(TableContentTest, EveryAssetHasItsTemplateIconAndTexts) {
    for (const GAssetPrefabInfo& role : assets.roleInfos) {
        // Each role has an atlas of its own, named after it, while all guns share one and need a
        // second icon for the interface.
        ExpectAsset(role, "animaAtlas/" + role.nameID);
        ExpectExists(Names::Text, "role_" + role.nameID + "_nickname", "AssetInfo");
    }
    for (const GAssetPrefabInfo& gun : assets.gunInfos) {
        ExpectGoods(gun, "animaAtlas/gunAtlas");
        EXPECT_TRUE(GAtlasSpriteLoad::LoadAtlasSprite("atlas/uiAtlas", gun.nameID + "_UI"));
    }
    for (const GAssetPrefabInfo& item : assets.proInfos) ExpectGoods(item, "atlas/prosthesis");
    for (const GAssetPrefabInfo& goods : assets.goodsInfos) ExpectGoods(goods, "atlas/prosthesis");
}

TEST_F(TableContentTest, GunsAndRolesAgreeWithTheirTemplates) {
    for (const auto& gun : GAssetMgr::WeaponJsonInfoJsonData().guns) {
        ExpectAgreement<GWeaponBase>(gun, gun.gunID, GAssetMgr::GetGunAssetData(gun.gunID));
    }
    // The loop above goes from the weapon table to the assets; this one goes back, so a gun
    // present in only one of them is found either way.
    for (const GAssetPrefabInfo& gun : assets.gunInfos) EXPECT_TRUE(GAssetMgr::GetWeaponInfo(gun.nameID)) << gun.nameID;

    for (const auto& enemy : GAssetMgr::GetEnemyRoleEntityInfoList()) {
        ExpectAgreement<RoleProperty>(enemy, enemy.roleName, GAssetMgr::GetRoleAssetData(enemy.roleName));
    }
    for (const GAssetPrefabInfo& role : assets.roleInfos) {
        const auto* player = GAssetMgr::GetPlayerRoleEntityInfo(role.nameID);
        if (player) ExpectAgreement<RoleProperty>(*player, role.nameID, &role);
        EXPECT_TRUE(player || GAssetMgr::GetEnemyRoleEntityInfo(role.nameID)) << role.nameID << " has no numbers";
    }
}

TEST_F(TableContentTest, WhatIsSoldHasThePriceOfItsTemplate) {
    for (const auto* rows : {&assets.proInfos, &assets.goodsInfos}) {
        for (const GAssetPrefabInfo& row : *rows) {
            const auto* price = GAssetMgr::GetGoodsInfo(row.nameID);
            EXPECT_TRUE(price) << row.nameID;
            // The expectation above doesn't stop the test, so a missing price must be kept from
            // being dereferenced.
            if (price) ExpectAgreement<GGoodsBase>(*price, row.nameID, &row);
        }
    }
}

TEST_F(TableContentTest, EveryRollGivesAnArmedRoleAGunThatExists) {
    for (const GAssetPrefabInfo& role : assets.roleInfos) {
        const GRoleGunProbInfo* chances = GAssetMgr::GetRoleGunProbItem(role.nameID);
        // A role without a row of chances skips the loop. Both ends of a band count: 0 to 50 and
        // 51 to 100 cover every roll, but 0 to 50 and 52 to 100 fail at 51. Bands may overlap.
        for (int roll = 0; chances && roll <= 100; ++roll) {
            const auto gives = [roll](const GRoleGunProbItemInfo& band) {
                return roll >= band.min && roll <= band.max && GAssetMgr::GetGunAssetData(band.gunNameID);
            };
            ASSERT_TRUE(std::ranges::any_of(chances->guns, gives)) << role.nameID << " gets no gun for " << roll;
        }
    }
}
