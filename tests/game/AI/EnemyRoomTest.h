// The fixture of the enemies' tests: a real fight room without its waves and trap, the player in it, and enemies
// brought in one at a time the way the spawners bring them.
#pragma once

#include "game/AI/AIBehaviour.h"
#include "game/levels/GRoomEnemyTrapSpawn.h"
#include "game/levels/GRoomMgr.h"
#include "game/levels/RoomSpawnBase.h"
#include "game/weapon/GWeaponBase.h"
#include "support/LevelTest.h"

class EnemyRoomTest : public LevelTest {
protected:
    // A cell's middle, by its column from the left and its row from the top of a room's grid.
    static Vector2 Cell(float column, float row, int rows) {
        return {10 + (column + 0.5f) * 0.4f, 10 + (rows - row - 0.5f) * 0.4f};
    }

    void SetUp() override {
        MessageCenter::RegisterResquest("BulletShoot", [shots = enemyShots](const Payload& msg) {
            const auto weapon = Util::ObjConvertT<GWeaponBase>(msg, 1);
            if (weapon && weapon->Owner() != Player()) ++*shots;
        });
        LoadScene("FirstFloor");
        Player()->SetHeartMax(1000);
        Player()->SetHeart(1000);
    }

    // Leaves the first room for this one, which stays empty but for what its template holds. `prepare` sees the room
    // before its first frame.
    void EnterRoom(const std::string& name, const std::function<void(Ref<SceneObject>)>& prepare = {}) {
        GameMgr::CleanRoom();
        GameMgr::CleanAllEnemy();
        Step();
        const Ref<SceneObject> room = Templates::Spawn("prefabs/level1Room_rebuild/" + name);
        ASSERT_TRUE(room);
        for (const auto trap : room->GetComponentsInChildren<GRoomEnemyTrapSpawn>()) trap->GetSceneObject()->Destroy();
        for (const auto spawner : room->GetComponentsInChildren<RoomSpawnBase>()) spawner->SetEnabled(false);
        if (prepare) prepare(room);
        room->GetComponent<GRoomMgr>()->InitRoom(GDoorDir::MIDDLE);
        Step(3);
    }

    // As a wave brings it: inactive, told its target and its parameter, then shown and told it has found the player.
    // `prepare` sees it before its first frame.
    using Prepare = std::function<void(Ref<AIBehaviour>)>;

    // `prefab` is the name of a template in "prefabs/enemy/", or a whole path.
    Ref<AIBehaviour> BringWaveEnemy(const std::string& prefab, Vector2 where, const std::string& param = "",
                                    const Prepare& prepare = {}) {
        const bool named = prefab.find('/') == std::string::npos;
        const Ref<SceneObject> enemy = ObjPool::Dequeue(named ? "prefabs/enemy/" + prefab : prefab);
        if (prepare) prepare(enemy->GetComponent<AIBehaviour>());
        enemy->GetTransform()->SetPosition(Util::WorldPosTranslateZ({where, 0}));
        enemy->SetActive(false);
        const Ref<AIBehaviour> brain = enemy->GetComponent<AIBehaviour>();
        brain->SetAttackRoleTarget(Player());
        if (!param.empty()) brain->EntitySetup(param);
        GameMgr::AddEntityToRoom(enemy);
        MessageCenter::MessageDispatch("CreateEnemy", {1});
        enemy->SetActive(true);
        brain->BeFoundTarget();
        return brain;
    }

    // As a trap point brings it: shown where it stands, to find the player by itself.
    Ref<AIBehaviour> BringTrapEnemy(const std::string& prefab, Vector2 where, const Prepare& prepare = {}) {
        const Ref<SceneObject> enemy = ObjPool::Dequeue("prefabs/enemy/" + prefab);
        if (prepare) prepare(enemy->GetComponent<AIBehaviour>());
        enemy->GetTransform()->SetPosition(Util::WorldPosTranslateZ({where, 0}));
        enemy->SetActive(true);
        GameMgr::AddEntityToRoom(enemy);
        MessageCenter::MessageDispatch("CreateEnemy", {1});
        return enemy->GetComponent<AIBehaviour>();
    }

    // How often the player has lost heart so far.
    int PlayerHits() const { return std::ranges::count(hitRoles, Player()); }

    // Bullets fired so far by weapons other than the player's.
    int EnemyShots() const { return *enemyShots; }

    const std::vector<Ref<RoleProperty>>& hitRoles = RecordMessages<Ref<RoleProperty>>("RoleHitted", 1);
    const std::vector<Ref<GWeaponBase>>& shooters = RecordMessages<Ref<GWeaponBase>>("BulletShoot", 1);
    std::shared_ptr<int> enemyShots = std::make_shared<int>(0);
    const std::vector<Ref<RoleProperty>>& dead = RecordMessages<Ref<RoleProperty>>("RoleDie");
};
