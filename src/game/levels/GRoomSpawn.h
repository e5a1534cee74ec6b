// Releases a fight room's enemies in waves, from the table for the room's difficulty. All of them count towards the
// room's enemy sum from the start; each wave follows on the death of the last enemy of the one before.
#pragma once

#include <set>

#include "game/levels/RoomSpawnBase.h"

class Payload;

class GRoomSpawn : public RoomSpawnBase {
public:
    static void Describe(Fields<GRoomSpawn>& fields);

    Ref<SceneObject> CreateEntity(const GAssetPrefabInfo* proInfo) override;

    // Without waves when the room has no table for that difficulty.
    RoomEnemySpwanItem GetRoomEnemySpwanItem(RoomEnemySpwanType type) const;

    // Makes the next wave, which begins to appear after `delaySeconds`, or else ends the waves.
    void BornEnmey(int delaySeconds);

    void SetSpawnEnemyList(Ref<SceneObject> enemy);

private:
    using Enemies = std::vector<Ref<SceneObject>>;

    void OnFirstFrame() override;
    void OnDestroy() override;

    const FloorEnemySpawnItemTurn* FindWave(int number) const;
    Enemies MakeWave(const FloorEnemySpawnItemTurn& wave);
    void AppearOneByOne(Enemies enemies);
    void OnRoleDie(const Payload& msg);

    std::vector<RoomEnemySpwanItem> roomEnemySpwanItem;

    std::vector<FloorEnemySpawnItemTurn> floorEnemySpawnItemTurns;  // The waves of this visit.
    std::set<Ref<SceneObject>> enemyList;                           // Made, and not yet dead.
    bool turnEnd = false;
    const GAssetPrefabInfo* currentProInfo = nullptr;
    int turn = 0;  // The number of the next wave.
};
