/*
 * Makes one SPECIAL enemy at this point and reports it to the room. SpawnInit is the room's way
 * in: it calls CreateEntity, adjusts the enemy's anger and hands the result back through
 * `spawned`, whose entity is null when nothing was made.
 */
#include "game/levels/GRoomEnemyTrapSpawn.h"

#include "game/core/Core.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/hub/Msg.h"

REGISTER_COMPONENT(GRoomEnemyTrapSpawn);

namespace {

constexpr int greatTrapPercent = 10;

}  // namespace

void GRoomEnemyTrapSpawn::Describe(Fields<GRoomEnemyTrapSpawn>& fields) {
    fields.Inherit<RoomSpawnBase>().Add("roomSpawnItems", &GRoomEnemyTrapSpawn::roomSpawnItems);
}

int GRoomEnemyTrapSpawn::SpawnInit(int, GTrapSpawnCloneEntity& spawned) {
    // An inactive point makes no enemy.
    if (ActiveInHierarchy()) {
        enemyEntity = CreateEntity(nullptr);
        if (enemyEntity) SetAngerByRoomLevel(enemyEntity);
    }
    spawned = {spawnRoleType, enemyEntity};
    return enemyEntity ? 1 : 0;
}

Ref<SceneObject> GRoomEnemyTrapSpawn::CreateEntity(const GAssetPrefabInfo*) {
    // A copy, so filtering it leaves the role table alone.
    std::vector<GEnemyEntityJsonInfoItem> candidates = GAssetMgr::GetEnemyRoleEntityInfoList();
    std::erase_if(candidates, [](const auto& row) { return row.enemyType != EnemyTypeEnum::SPECIAL; });
    const Ref<SceneObject> enemy = candidates.empty() ? nullptr : TakeEnemy(Random::Pick(candidates).roleName);
    if (!enemy) return {};

    enemy->GetTransform()->SetPosition(GetTransform()->Position());
    enemy->SetActive(true);
    RollGreat(enemy, greatTrapPercent);
    Msg::CreateEnemy.Send(1);
    AnnounceBirth(enemy);
    return enemy;
}
