#include "content/ContentTest.h"
#include "engine/physics/Collider.h"
#include "game/AI/EnemyKinds.h"
#include "game/prosthesis/GGoodsBase.h"
#include "game/roles/RoleProperty.h"
#include "game/roles/minions/SmallRoleEntity.h"

// Bullets find a role by the one collider on the object that carries its numbers, and count a hit once for it.
TEST_F(ContentTest, EveryRoleHasOneBodyOnTheRoleLayerAndEveryMinionNone) {
    int roles = 0;
    for (const GAssetPrefabInfo& row : GAssetMgr::AssetPrefabJsonData().roleInfos) {
        SCOPED_TRACE(row.prefabPath);
        const Ref<SceneObject> root = Templates::Load(row.prefabPath);
        const Ref<RoleProperty> property = root ? root->GetComponent<RoleProperty>() : nullptr;
        ASSERT_TRUE(property) << "no role property on the root";
        ++roles;

        EXPECT_EQ(root->Layer(), ConstDefine::RoleLayerIndex);
        const auto bodies = root->GetComponents<Collider>();
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_FALSE(bodies[0]->IsTrigger());
        for (const Ref<Collider> collider : root->GetComponentsInChildren<Collider>(Inactive::Include)) {
            EXPECT_TRUE(collider == bodies[0] || collider->GetSceneObject()->Layer() != ConstDefine::RoleLayerIndex)
                << collider->Path() << " is a second body";
        }
        EXPECT_TRUE(property->RoleCenterTarget()) << "no centre";
    }
    EXPECT_GT(roles, 5);

    // The player slides a little after a knock-back, not for seconds.
    const auto player = GAssetMgr::GetPlayerRoleEntityInfo("player");
    ASSERT_TRUE(player);
    EXPECT_GE(player->friction, 5);
    EXPECT_LE(player->friction, 10);

    int minions = 0;
    for (const auto& [path, root] : LoadAll()) {
        if (!root->GetComponent<SmallRoleEntity>()) continue;
        ++minions;
        EXPECT_TRUE(root->GetComponentsInChildren<Collider>(Inactive::Include).empty()) << path << " can be shot";
    }
    EXPECT_GE(minions, 2);
}

// Only the vending machine shows a pick button; whatever else can be taken is taken on contact.
TEST_F(ContentTest, WhatLiesAboutToBeTakenIsGoods) {
    int goods = 0;
    for (const auto& [path, root] : LoadAll()) {
        if (!root->GetComponent<GGoodsBase>() || root->GetComponent<GameEntityBase>()->recyclePath.empty()) continue;
        ++goods;
        EXPECT_EQ(root->Tag(), ConstDefine::GoodsTag) << path;
    }
    EXPECT_GT(goods, 20);
}

// The tests that run across the kinds of enemies expect of each what its row says.
TEST_F(ContentTest, EveryEnemyOfTheAssetTableHasARowOfExpectations) {
    const std::vector<std::string> enemies = EnemyIdsOfAssetTable();
    EXPECT_GT(enemies.size(), 20u);
    for (const std::string& id : enemies) {
        EXPECT_TRUE(GAssetMgr::GetEnemyRoleEntityInfo(id)) << id << " is not an enemy";
        EXPECT_TRUE(EnemyKindRow(id)) << id << " has no row in EnemyKinds.h";
    }
    for (const EnemyKind& kind : EnemyKindRows()) {
        EXPECT_TRUE(std::ranges::count(enemies, kind.id)) << kind.id << " is not an enemy of the asset table";
    }
}
