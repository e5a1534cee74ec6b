// The boss room's spawner. It starts the boss's music, sends "BossRoomStart", and brings in escorts by the clock. They
// are not announced to the room's enemy sum: the run ends with the boss, who is part of the room's template.
#pragma once

#include <functional>

#include "game/levels/RoomSpawnBase.h"

class GRoomBossSpawn : public RoomSpawnBase {
public:
    // A wait in game time, for a routine:  for (auto wait = YieldWaitTime(2); wait; ++wait) co_await NextFrame();
    struct Wait {
        explicit operator bool() const { return secondsLeft > 0; }
        void operator++();

        float secondsLeft;
    };

    static void Describe(Fields<GRoomBossSpawn>& fields);

    static Wait YieldWaitTime(float seconds) { return {seconds}; }
    static int CountAllSpawnItemEnemy(const BossEnemySpawnRoundTurn& round);

    const std::vector<BossEnemySpawnRoundTurn>& Rounds() const { return bossEnemySpawnRoundTurns; }

    // Starts the rounds.
    Ref<SceneObject> CreateEntity(const GAssetPrefabInfo* proInfo) override;

    // Brings in one enemy for each detail of the round's first group, without "EnemyBorn".
    void CreateRoundDetail(const BossEnemySpawnRoundTurn& round);

    // Calls `tick` with 0 at once, and with each further index after `interval` seconds.
    void RecurveTrigger(float interval, int count, std::function<void(int)> tick, std::function<void()> finish);

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    Routine RunRounds();
    void BringIn(const FloorEnemySpawnItemDetail& detail, void (*born)(Ref<SceneObject>));

    std::vector<BossEnemySpawnRoundTurn> bossEnemySpawnRoundTurns;
    bool attacking = false;
    int enemyCount = 0;  // In the rounds begun so far.
};
