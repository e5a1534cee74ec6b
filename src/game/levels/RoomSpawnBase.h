// The base of what brings enemies into a room: the waves, the boss's escorts and the trap points.
//
// They send "CreateEnemy" [count] for enemies that keep the doors shut, and "EnemyBorn" [1, list of one scene object]
// as each appears.
#pragma once

#include "game/levels/SpawnRecords.h"

class RoleProperty;
struct GAssetPrefabInfo;

class RoomSpawnBase : public Component {
public:
    enum class ItemLook { Shown, Hidden };

    static void Describe(Fields<RoomSpawnBase>& fields);

    // Starts a trap point. Returns the number of enemies made.
    virtual int SpawnInit(int roomLevel, GTrapSpawnCloneEntity& spawned);

    // `proInfo` is the item shown on the door that led here, if any.
    virtual Ref<SceneObject> CreateEntity(const GAssetPrefabInfo* /*proInfo*/) { return {}; }

    // An inactive enemy on a free cell near the player, whom it has as its target; nothing when it cannot be made.
    Ref<SceneObject> CreateEnemyObj(const std::string& enemyName);

    void SetAttackTarget(Ref<RoleProperty> target);

    // Puts a new copy of the item into the enemy's package.
    static void GiveItem(Ref<SceneObject> enemy, const GAssetPrefabInfo& item, ItemLook look);

protected:
    // From the pool, by its id in the asset table.
    static Ref<SceneObject> TakeEnemy(const std::string& enemyName);

    // Hands the enemy its spawn parameter, and makes it part of the room.
    static void SetUpEnemy(Ref<SceneObject> enemy, const std::string& param);

    static void SetAngerByRoomLevel(Ref<SceneObject> enemy);
    static void RollGreat(Ref<SceneObject> enemy, int percent);
    static void AnnounceBirth(Ref<SceneObject> enemy);

    // Activates the enemy and sets it on its target.
    static void Wake(Ref<SceneObject> enemy);

    // Plays the appearance effect where the enemy stands. `born` comes only if the enemy still exists by then.
    static void Appear(Ref<SceneObject> enemy, void (*born)(Ref<SceneObject>));

    Ref<SceneObject> enemyEntity;  // What a trap point made.
    GRoomTrapSpawnRoleType spawnRoleType = GRoomTrapSpawnRoleType::NORMAL;
};
