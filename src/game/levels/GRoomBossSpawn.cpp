/*
 * Turns a table of rounds into enemies that arrive by the clock. CreateEntity only starts the
 * RunRounds routine and returns nothing; the routine walks through rounds, groups and details,
 * waits between them with Wait, and hands each enemy to BringIn, which makes it, sets it up and
 * shows it. CreateRoundDetail reaches the same BringIn through timer callbacks from RecurveTrigger
 * instead. Deaths have no influence on the pace.
 */
#include "game/levels/GRoomBossSpawn.h"

#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/levels/RoomMusic.h"

REGISTER_COMPONENT(GRoomBossSpawn);

void GRoomBossSpawn::Wait::operator++() {
    secondsLeft -= ConstDefine::GetRealDeltaTime();
}

void GRoomBossSpawn::Describe(Fields<GRoomBossSpawn>& fields) {
    fields.Inherit<RoomSpawnBase>()
        .Add("bossEnemySpawnRoundTurns", &GRoomBossSpawn::bossEnemySpawnRoundTurns)
        .Add("attacking", &GRoomBossSpawn::attacking);
}

void GRoomBossSpawn::OnFirstFrame() {
    RoomMusic::ChangeTo(RoomMusic::boss);
    GTransformExtensions::RegisterMsg(this, Msg::AllEnemyRoomClear, [this] { attacking = false; });
    Msg::BossRoomStart.Send();
}

void GRoomBossSpawn::OnDestroy() {
    GTransformExtensions::ClearRegisterAllMsg(this);
}

int GRoomBossSpawn::CountAllSpawnItemEnemy(const BossEnemySpawnRoundTurn& round) {
    int count = 0;
    for (const BossEnemySpawnItemTurn& group : round.roundDetails) count += CountEnemies(group.itemDetails);
    return count;
}

Ref<SceneObject> GRoomBossSpawn::CreateEntity(const GAssetPrefabInfo*) {
    StartRoutine(RunRounds());
    return {};
}

Routine GRoomBossSpawn::RunRounds() {
    constexpr auto born = [](Ref<SceneObject> enemy) {
        Wake(enemy);
        AnnounceBirth(enemy);
    };
    // The routine keeps references into this list across frames, so the list must not change while
    // it runs.
    for (const BossEnemySpawnRoundTurn& round : bossEnemySpawnRoundTurns) {
        enemyCount += CountAllSpawnItemEnemy(round);
        for (const BossEnemySpawnItemTurn& group : round.roundDetails) {
            // The waits add up. With 2 seconds for the round, 1 for the group and one detail of
            // two enemies, these arrive at about 2 and 3; the group's wait ends at 4 and the
            // round's closing one at 6, and then the next round begins with its own wait.
            for (Wait wait = YieldWaitTime(round.intervalTime); wait; ++wait) co_await NextFrame();

            for (const FloorEnemySpawnItemDetail& detail : group.itemDetails) {
                if (detail.enemyName.empty()) continue;
                for (int i = 0; i < detail.enemyNumber; ++i) {
                    BringIn(detail, born);
                    for (Wait wait = YieldWaitTime(group.intervalTime); wait; ++wait) co_await NextFrame();
                }
            }
        }
        co_await Seconds(round.intervalTime);
    }
}

void GRoomBossSpawn::BringIn(const FloorEnemySpawnItemDetail& detail, void (*born)(Ref<SceneObject>)) {
    const Ref<SceneObject> enemy = CreateEnemyObj(detail.enemyName);
    if (!enemy) return;
    SetUpEnemy(enemy, detail.param);
    Appear(enemy, born);
}

void GRoomBossSpawn::CreateRoundDetail(const BossEnemySpawnRoundTurn& round) {
    if (round.roundDetails.empty()) return;
    const BossEnemySpawnItemTurn& group = round.roundDetails.front();
    // The details are copied, because later calls may come when `round` is gone.
    const auto bringIn = [this, details = group.itemDetails](int index) {
        const FloorEnemySpawnItemDetail& detail = details[index];
        if (detail.enemyNumber > 0 && !detail.enemyName.empty()) BringIn(detail, &Wake);
    };
    RecurveTrigger(group.intervalTime, static_cast<int>(group.itemDetails.size()), bringIn, [] { Log::Info(",,,,"); });
}

void GRoomBossSpawn::RecurveTrigger(float interval, int count, std::function<void(int)> tick,
                                    std::function<void()> finish) {
    if (count <= 0) return;
    // Copies of the callback share one counter, so each call gets the next index: 0, 1, 2 for a
    // count of 3.
    const auto next = [tick = std::move(tick), index = std::make_shared<int>(0)] { tick((*index)++); };
    GBehaviourExtension::TimeCor(
        this, "RecurveTrigger", interval,
        {.loop = count, .timeCall = next, .finishCall = std::move(finish), .triggerWhenStart = true});
}
