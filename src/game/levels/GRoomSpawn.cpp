/*
 * Plays out a list of enemy waves, numbered from 0. CreateEntity picks the list for the current
 * difficulty, announces the total and calls BornEnmey, which makes a whole wave at once through
 * MakeWave and lets AppearOneByOne show it after a delay. OnRoleDie takes the dead out of
 * enemyList and, once that is empty, calls BornEnmey again. Deaths thus chain the waves together,
 * until there is none with the next number and the room's turn is ended.
 */
#include "game/levels/GRoomSpawn.h"

#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/roles/RoleProperty.h"

REGISTER_COMPONENT(GRoomSpawn);

namespace {

// Seconds of game time.
constexpr int firstWaveDelay = 1, nextWaveDelay = 3;
// The first wave's enemies thus appear at about 1.1, 1.5 and 1.9 seconds, and a later wave's at
// 3.1, 3.5 and 3.9 after the last death.
constexpr float firstAppearance = 0.1f, appearanceInterval = 0.4f;

constexpr int greatPercent = 15;

}  // namespace

void GRoomSpawn::Describe(Fields<GRoomSpawn>& fields) {
    fields.Inherit<RoomSpawnBase>().Add("roomEnemySpwanItem", &GRoomSpawn::roomEnemySpwanItem);
}

void GRoomSpawn::OnFirstFrame() {
    GTransformExtensions::RegisterMsg(this, Msg::RoleDie, &GRoomSpawn::OnRoleDie);
}

void GRoomSpawn::OnDestroy() {
    GTransformExtensions::ClearRegisterAllMsg(this);
}

Ref<SceneObject> GRoomSpawn::CreateEntity(const GAssetPrefabInfo* proInfo) {
    GameMgr::SetRoomInTurn(true);
    currentProInfo = proInfo;

    const RoomEnemySpwanType difficulty = GGameState::CurrentRoomSpawnType();
    Log::Info("GGameState.CurrentRoomSpawnType:{}", EnumName(difficulty));
    floorEnemySpawnItemTurns = GetRoomEnemySpwanItem(difficulty).spawnItemTurn;

    if (!floorEnemySpawnItemTurns.empty()) {
        int total = 0;
        // Goes by number, as BornEnmey does, so both stop at the first gap: with waves 0, 1 and 3,
        // the last is neither announced nor made.
        for (int number = 0; const auto* wave = FindWave(number); ++number) total += CountEnemies(wave->itemDetails);
        Log::Info("allEnemyCount:{}", total);
        // Sent before the first wave is made, since MakeWave takes its failures off this total.
        Msg::CreateEnemy.Send(total);
    }
    BornEnmey(firstWaveDelay);
    return {};
}

RoomEnemySpwanItem GRoomSpawn::GetRoomEnemySpwanItem(RoomEnemySpwanType type) const {
    const auto found = std::ranges::find(roomEnemySpwanItem, type, &RoomEnemySpwanItem::roomEnemySpwanType);
    return found != roomEnemySpwanItem.end() ? *found : RoomEnemySpwanItem();
}

const FloorEnemySpawnItemTurn* GRoomSpawn::FindWave(int number) const {
    const auto found = std::ranges::find(floorEnemySpawnItemTurns, number, &FloorEnemySpawnItemTurn::turn);
    return found != floorEnemySpawnItemTurns.end() ? &*found : nullptr;
}

void GRoomSpawn::BornEnmey(int delaySeconds) {
    if (turnEnd) return;

    // No death would follow a wave without enemies, so the next one takes its place.
    while (const FloorEnemySpawnItemTurn* wave = FindWave(turn++)) {
        const Enemies enemies = MakeWave(*wave);
        if (enemies.empty()) continue;

        if (currentProInfo) {
            for (const Ref<SceneObject> enemy : enemies) GiveItem(enemy, *currentProInfo, ItemLook::Hidden);
        }
        GBehaviourExtension::TimeCorCall(this, delaySeconds, [this, enemies] { AppearOneByOne(enemies); });
        return;
    }

    // Reached when no wave is left; further calls then return at once.
    turnEnd = true;
    GameMgr::SetRoomInTurn(false);
    Log::Info("SetCurrentRoomEnemyChange:{}", GGameState::CurrentRoomEnemySum());
    GameMgr::SetCurrentRoomEnemyChange(0);
}

GRoomSpawn::Enemies GRoomSpawn::MakeWave(const FloorEnemySpawnItemTurn& wave) {
    Enemies enemies;
    for (const FloorEnemySpawnItemDetail& detail : wave.itemDetails) {
        for (int i = 0; i < detail.enemyNumber; ++i) {
            const Ref<SceneObject> enemy = CreateEnemyObj(detail.enemyName);
            if (!enemy) continue;
            SetAngerByRoomLevel(enemy);
            // Recorded when made, before it appears, so that early deaths cannot empty the list
            // while others of the wave still wait.
            SetSpawnEnemyList(enemy);
            enemies.push_back(enemy);
            SetUpEnemy(enemy, detail.param);
        }
    }

    // Those that could not be made were announced, and would keep the doors shut for good.
    if (const int missing = CountEnemies(wave.itemDetails) - static_cast<int>(enemies.size())) {
        // If 2 enemies out of 5 could not be made, the change is -2.
        GameMgr::SetCurrentRoomEnemyChange(-missing);
        Msg::CurrentRoomEnemySumUpdate.Send();
    }
    return enemies;
}

void GRoomSpawn::SetSpawnEnemyList(Ref<SceneObject> enemy) {
    if (enemy) enemyList.insert(enemy);
}

void GRoomSpawn::AppearOneByOne(Enemies enemies) {
    constexpr auto born = [](Ref<SceneObject> enemy) {
        AnnounceBirth(enemy);
        Wake(enemy);
    };
    for (float delay = firstAppearance; !enemies.empty(); delay += appearanceInterval) {
        // Picked at random and then removed, so the order varies and no enemy is scheduled twice.
        const Ref<SceneObject> enemy = Random::Pick(enemies);
        std::erase(enemies, enemy);
        RollGreat(enemy, greatPercent);
        GBehaviourExtension::TimeCorCall(this, delay, [enemy, born] { Appear(enemy, born); });
    }
}

void GRoomSpawn::OnRoleDie(const Payload& msg) {
    const Ref<RoleProperty> dead = Msg::RoleDie.Get<0>(msg);
    // The erase finds nothing for an enemy that this spawner did not make, such as a trap's, so
    // its death does not bring on the next wave.
    if (!dead || dead->Tag() != ConstDefine::EnemyTag || !enemyList.erase(dead->GetSceneObject())) return;
    if (!enemyList.empty()) return;

    // An error here must not break off the death that is being announced.
    try {
        BornEnmey(nextWaveDelay);
    } catch (const std::exception& error) {
        Faults::Caught(Path(), error);
    }
}
