// A trap point. When its room picks it, one of the role table's SPECIAL enemies stands there from the start, finds the
// player by itself, and keeps the doors shut until it is dead.
#pragma once

#include "game/levels/RoomSpawnBase.h"

class GRoomEnemyTrapSpawn : public RoomSpawnBase {
public:
    static void Describe(Fields<GRoomEnemyTrapSpawn>& fields);

    int SpawnInit(int roomLevel, GTrapSpawnCloneEntity& spawned) override;
    Ref<SceneObject> CreateEntity(const GAssetPrefabInfo* proInfo) override;
    void CreateTrapEnemy() {}

private:
    GRoomTrapSpawnItem roomSpawnItems;  // Has no say in the choice.
};
