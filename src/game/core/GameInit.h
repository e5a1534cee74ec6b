// Starts the core services. There is one for the life of the process, among the objects that outlive scenes.
#pragma once

#include "engine/scene/Component.h"
#include "game/levels/SpawnRecords.h"

class GameInit : public Component {
public:
    static void Describe(Fields<GameInit>& fields);

    // The global reset, which comes before every change of scene that ends a run. It leaves the hub's registrations
    // and the pause as they are.
    static void ClearGameAsset();

    // An empty record when there is none for that room.
    static FloorEnemySpwanItem GetFloorEnmeyConfig(int floor, int roomIndex);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnQuit() override;

    static inline Ref<GameInit> instance;

    FloorEnemySpwanConfig floorEnemySpawnConfig;
};
