/*
 * Keeps the statistics of one run in a single static record, filled from messages. GameCollectInit
 * subscribes the handlers, and GameCollectStart wipes the record for a new run. Births and hits
 * build up enemyDatas, keyed by the enemy's transform; when the player dies, OnRoleDie looks the
 * killer up there, completes the record and sends GameCollectFinish.
 */
#include "game/levels/GameCollectTool.h"

#include "game/core/Core.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/data/IOTool.h"
#include "game/core/hub/Msg.h"
#include "game/roles/HitInfoStu.h"
#include "game/roles/RolePackage.h"

GameCollectTool GameCollectTool::targetGameCollectTool;

namespace {

int WholeSecondsNow() {
    // The fraction is dropped: 12.9 gives 12.
    return static_cast<int>(Clock::UnscaledTime());
}

// A role without a name, such as one made in passing, has none.
std::string Nickname(const RoleProperty& role) {
    return role.RoleName().empty() ? "" : GAssetMgr::GetIntStr("role_" + role.RoleName() + "_nickname");
}

// Who is behind a hit: the role that is named, or else the owner of what struck.
Ref<RoleProperty> Culprit(Ref<RoleProperty> named, Ref<GameEntityBase> entity) {
    return named || !entity ? named : entity->Owner();
}

}  // namespace

void GameCollectTool::GameCollectInit() {
    // The handlers hold a reference to the static object, which GameCollectStart overwrites in
    // place, so it stays valid from run to run.
    GameCollectTool& record = targetGameCollectTool;
    MessageCenter::RegisterResquest(Msg::RoleDie, [&record](const Payload& msg) { record.OnRoleDie(msg); });
    MessageCenter::RegisterResquest(Msg::EnemyBorn, [&record](const Payload& msg) { record.OnEnemyBorn(msg); });
    MessageCenter::RegisterResquest(Msg::RoleHitted, [&record](const Payload& msg) { record.OnRoleHitted(msg); });
    MessageCenter::RegisterResquest(Msg::PlayerEnterRoom, [&record] { ++record.playerPlayGameTotalDepth; });
}

void GameCollectTool::GameCollectStart() {
    targetGameCollectTool = {};
    targetGameCollectTool.playerPlayGameStartTime = WholeSecondsNow();
}

void GameCollectTool::OnRoleDie(const Payload& payload) {
    const auto [dead, entity, shooter] = Msg::RoleDie.Read(payload);
    if (payload.Size() < 3 || !dead) return;
    if (dead->RoleType() == RoleTypeEnum::ENEMY) ++playerKillEnemyCount;
    // An enemy's death only raises the count above; the rest describes the player's end.
    if (dead->RoleType() != RoleTypeEnum::PLAYER) return;

    playerHashCode = dead->GetTransform()->Id();
    playerPlayGameDeathTime = WholeSecondsNow();
    playerName = Nickname(*dead);
    playerID = dead->RoleName();

    const Ref<RoleProperty> killer = Culprit(shooter, entity);
    // With nobody behind the death, the killer's fields keep their values and the finish is still
    // sent.
    if (killer) RecordKiller(*killer);
    Msg::GameCollectFinish.Send("");
}

void GameCollectTool::RecordKiller(const RoleProperty& killer) {
    const auto known = enemyDatas.find(killer.GetTransform());
    // This is the number of hits that OnRoleHitted counted, 3 after three hits however strong they
    // were. A killer without an entry gets 0.
    killerToPlayerDamage = known != enemyDatas.end() ? known->second.killerToPlayerDamage : 0;
    killerID = killer.RoleName();
    killerName = Nickname(killer);

    const Ref<RolePackage> package = killer.GetComponent<RolePackage>();
    const bool hasItem = package && !package->CurrentProID().empty();
    killerProsthesis = hasItem ? GAssetMgr::GetIntStr("goods_" + package->CurrentProID() + "_name") : "";

    // The total lives in storage under the killer's id and not just in the record, so it outlasts
    // GameCollectStart: a stored 4 becomes 5 here.
    const std::string key = killerID + "_killerKillCount";
    killerKillCount = IOTool::LoadIntDataByKey(key) + 1;
    IOTool::SaveDataByKey(key, killerKillCount);
}

void GameCollectTool::OnEnemyBorn(const Payload& payload) {
    if (!Msg::EnemyBorn.Holds<0>(payload)) return;
    for (const Ref<SceneObject> enemy : Msg::EnemyBorn.Get<1>(payload)) {
        if (!enemy) continue;
        const Ref<RoleProperty> role = enemy->GetComponent<RoleProperty>();
        // An entry that is already there stays as it is, with the hits it has counted.
        enemyDatas.try_emplace(enemy->GetTransform(), enemyData{.name = role ? Nickname(*role) : ""});
    }
}

void GameCollectTool::OnRoleHitted(const Payload& payload) {
    const std::optional<HitInfoStu> hit = payload[0].As<HitInfoStu>();
    const Ref<RoleProperty> victim = Msg::RoleHitted.Get<1>(payload);
    if (!hit || !victim || victim->RoleType() != RoleTypeEnum::PLAYER) return;

    // A hit that names no role is traced to the owner of the object that struck.
    const Ref<RoleProperty> attacker = Culprit(hit->enemyRole, hit->attackEntity);
    if (!attacker || attacker->RoleType() != RoleTypeEnum::ENEMY) return;
    // An enemy that a room's template holds, such as the boss, is never announced: it is known from its first hit.
    auto& known =
        enemyDatas.try_emplace(attacker->GetTransform(), enemyData{.name = Nickname(*attacker)}).first->second;
    ++known.killerToPlayerDamage;
}
