// The records in which a room's template lists its enemies: waves by difficulty, the boss's escorts, and traps.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/core/GEnumCollections.h"

// `SPE` makes a trap point's enemy the room's special one, which drops the item shown on the door.
enum class GRoomTrapSpawnRoleType { NORMAL, SPE };

// So many enemies of one kind.
struct FloorEnemySpawnItemDetail {
    static void Describe(Fields<FloorEnemySpawnItemDetail>& fields);

    int enemyNumber = 0;
    std::string enemyName;  // An id in the asset table's list of roles.
    std::string param;      // Handed to the enemy's EntitySetup; a gun robot takes it for its gun.
};

int CountEnemies(const std::vector<FloorEnemySpawnItemDetail>& details);

// One wave. Waves are numbered from 0, and end at the first number that is missing.
struct FloorEnemySpawnItemTurn {
    static void Describe(Fields<FloorEnemySpawnItemTurn>& fields);

    int turn = 0;
    std::vector<FloorEnemySpawnItemDetail> itemDetails;
};

// The waves of one difficulty.
struct RoomEnemySpwanItem {
    static void Describe(Fields<RoomEnemySpwanItem>& fields);

    RoomEnemySpwanType roomEnemySpwanType = RoomEnemySpwanType::FIRST;
    std::vector<FloorEnemySpawnItemTurn> spawnItemTurn;
};

// A group of the boss's escorts.
struct BossEnemySpawnItemTurn {
    static void Describe(Fields<BossEnemySpawnItemTurn>& fields);

    float intervalTime = 0;  // Seconds after each enemy.
    std::vector<FloorEnemySpawnItemDetail> itemDetails;
};

struct BossEnemySpawnRoundTurn {
    static void Describe(Fields<BossEnemySpawnRoundTurn>& fields);

    float intervalTime = 0;  // Seconds before each group, and after the last.
    std::vector<BossEnemySpawnItemTurn> roundDetails;
};

// What a trap point reports back.
struct GTrapSpawnCloneEntity {
    GRoomTrapSpawnRoleType type = GRoomTrapSpawnRoleType::NORMAL;
    Ref<SceneObject> entity;
};

// ---- Content may fill in the records below, but no spawner draws from them.

struct FloorEnemySpwanItem {
    static void Describe(Fields<FloorEnemySpwanItem>& fields);

    int floor = 0;
    int roomIndex = 0;
    std::vector<FloorEnemySpawnItemTurn> spawnItemTurn;
};

struct FloorEnemySpwanConfig {
    static void Describe(Fields<FloorEnemySpwanConfig>& fields);

    std::vector<FloorEnemySpwanItem> items;
};

struct GRoomSpawnItem {
    static void Describe(Fields<GRoomSpawnItem>& fields);

    int roomLevel = 0;
    std::string enemyNameID;
    std::string param;
};

struct GTrapSpawnItem {
    static void Describe(Fields<GTrapSpawnItem>& fields);

    std::string enemyNameID;
    std::string param;
    int rateMin = 0;
    int rateMax = 0;
};

struct GRoomTrapSpawnItem {
    static void Describe(Fields<GRoomTrapSpawnItem>& fields);

    int roomLevel = 0;
    std::vector<GTrapSpawnItem> enemyTraps;
};

class GStruct {};
