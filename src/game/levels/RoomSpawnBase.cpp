/*
 * Holds the steps that turn a role id into a living enemy: a pooled copy is placed near the player
 * while inactive, set up, given its items and rolls, and at last activated. Components are looked
 * up at each step, so an enemy that lacks one simply misses that step.
 */
#include "game/levels/RoomSpawnBase.h"

#include "game/AStar/AStarMgr.h"
#include "game/core/Core.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/hub/Msg.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "game/roles/IEntityListen.h"
#include "game/roles/IRoleActionListen.h"
#include "game/roles/RoleInfoMgr.h"

REGISTER_COMPONENT(RoomSpawnBase);

namespace {

// How far from the player an enemy appears.
constexpr float nearestSpawn = 1, farthestSpawn = 2;

// Tries the ring between 1 and 2 units around the player first. If that has no open spot, any free
// cell of the grid will do, however far off, and nullopt comes back only when the grid has none.
std::optional<Vector3> FindSpawnCell(Vector3 playerPos) {
    const Vector3 inRing = Util::GetRandomNoBarrierPositionCircleByAStar(playerPos, farthestSpawn, nearestSpawn);
    if (!Util::IsNoPosition(inRing)) return inRing;

    const std::vector<Vector3>& freeCells = AStarMgr::GetStarBase().GetAllWorldPosByBarrier(false);
    if (freeCells.empty()) return std::nullopt;
    return Random::Pick(freeCells);
}

}  // namespace

void RoomSpawnBase::Describe(Fields<RoomSpawnBase>& fields) {
    fields.Add("spawnRoleType", &RoomSpawnBase::spawnRoleType);
}

// Clears the caller's record, so a type that does not override this reports no enemy rather than
// one left from an earlier call.
int RoomSpawnBase::SpawnInit(int, GTrapSpawnCloneEntity& spawned) {
    spawned = {};
    return 0;
}

Ref<SceneObject> RoomSpawnBase::CreateEnemyObj(const std::string& enemyName) {
    const Ref<RoleProperty> player = RoleInfoMgr::GetMainPlayer();
    if (!player) return {};
    const std::optional<Vector3> cell = FindSpawnCell(player->RoleWorldPos());
    // The pool is asked only once a cell is known, so no copy is taken out that could not be
    // placed.
    const Ref<SceneObject> enemy = cell ? TakeEnemy(enemyName) : nullptr;
    if (!enemy) return {};

    enemy->GetTransform()->SetPosition(*cell);
    // It must not act before its setup is done; Wake activates it later.
    enemy->SetActive(false);
    if (const auto role = enemy->GetComponent<IRoleActionListen>()) role->SetAttackRoleTarget(player);
    return enemy;
}

void RoomSpawnBase::SetAttackTarget(Ref<RoleProperty> target) {
    if (!enemyEntity) return;
    if (const auto role = enemyEntity->GetComponent<IRoleActionListen>()) role->SetAttackRoleTarget(target);
}

void RoomSpawnBase::GiveItem(Ref<SceneObject> enemy, const GAssetPrefabInfo& item, ItemLook look) {
    const Ref<RolePackage> package = enemy->GetComponent<RolePackage>();
    // Without a package there is nowhere to put the item, so no copy leaves the pool.
    const Ref<SceneObject> copy = package ? ObjPool::Dequeue(item.prefabPath) : nullptr;
    if (!copy) return;

    copy->SetActive(true);
    GameMgr::AddEntityToRoom(copy);
    const Ref<GProsthesisAbs> prosthesis = copy->GetComponent<GProsthesisAbs>();
    if (!prosthesis) return;
    // Hiding changes only the look: the item still goes into the package.
    if (look == ItemLook::Hidden) prosthesis->SetVisible(false);
    package->AddProsthesis(prosthesis);
}

Ref<SceneObject> RoomSpawnBase::TakeEnemy(const std::string& enemyName) {
    const GAssetPrefabInfo* asset = GAssetMgr::GetRoleAssetData(enemyName);
    return asset && !asset->prefabPath.empty() ? ObjPool::Dequeue(asset->prefabPath) : nullptr;
}

void RoomSpawnBase::SetUpEnemy(Ref<SceneObject> enemy, const std::string& param) {
    if (const auto entity = enemy->GetComponent<IEntityListen>()) entity->EntitySetup(param);
    GameMgr::AddEntityToRoom(enemy);
}

void RoomSpawnBase::SetAngerByRoomLevel(Ref<SceneObject> enemy) {
    constexpr std::array byLevel{AngerLevel::LOW, AngerLevel::MIDDLE, AngerLevel::HIGH};
    if (const auto role = enemy->GetComponent<IRoleActionListen>()) {
        // Room levels count from 1, the array from 0: level 1 gives LOW and level 3 gives HIGH.
        // Any level outside 1 to 3 makes at() throw.
        role->SetAngerLevel(byLevel.at(GGameState::GetCurrentRoomLevel() - 1));
    }
}

void RoomSpawnBase::RollGreat(Ref<SceneObject> enemy, int percent) {
    const Ref<RoleProperty> property = enemy->GetComponent<RoleProperty>();
    if (property && Util::Roll100Percent(percent)) property->SetPowerType(RolePowerType::GREAT);
}

void RoomSpawnBase::AnnounceBirth(Ref<SceneObject> enemy) {
    Msg::EnemyBorn.Send(1, std::vector{enemy});
}

void RoomSpawnBase::Wake(Ref<SceneObject> enemy) {
    enemy->SetActive(true);
    if (const auto role = enemy->GetComponent<IRoleActionListen>()) role->BeFoundTarget();
}

// `born` is a plain function pointer and carries no state, so whatever it needs must be reachable
// from the enemy. The second check is there because the enemy may vanish while the effect plays.
void RoomSpawnBase::Appear(Ref<SceneObject> enemy, void (*born)(Ref<SceneObject>)) {
    if (!enemy) return;
    Util::CreateEnemyAppearAnima(enemy->GetTransform()->Position(), [enemy, born] {
        if (enemy) born(enemy);
    });
}
