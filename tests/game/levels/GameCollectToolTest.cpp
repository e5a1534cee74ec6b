/*
 * Sends the messages of a short run by hand, twice, and checks the record kept of it. The first
 * message sets up the enemy in run 1 only; then come the hits on the player, the enemy's death,
 * five seconds of play and the player's death, which finishes the record. The bullet strikes, but
 * its owner must be named as killer.
 */
#include "game/levels/GameCollectTool.h"

#include "game/core/data/GAssetMgr.h"
#include "game/roles/HitInfoStu.h"
#include "support/LevelTest.h"

namespace {

using GameCollectToolTest = LevelTest;

TEST_F(GameCollectToolTest, CreditsABulletsOwnerAndCountsItsKillsOverRuns) {
    const int& finished = CountMessages("GameCollectFinish");
    for (const int run : {1, 2}) {
        LoadScene("FirstFloor");
        const GameCollectTool& record = GameCollectTool::GetCurrentGameCollectInfo();
        EXPECT_EQ(record.killerID, "");

        const Ref<SceneObject> enemy = Templates::Spawn("prefabs/enemy/scout");
        enemy->SetActive(false);
        const auto bullet = MakeWith<GameEntityBase>();
        bullet->SetOwner(enemy->GetComponent<RoleProperty>());

        // Hits are counted for an enemy that was announced, and for one that a room's template held.
        if (run == 1) MessageCenter::MessageDispatch("EnemyBorn", {1, std::vector{enemy}});
        // Three hits by the bullet make the 3 of damage expected from its owner.
        for (int i = 0; i < 3; ++i) {
            MessageCenter::MessageDispatch("RoleHitted", {HitInfoStu{.attackEntity = bullet}, Player()});
        }
        MessageCenter::MessageDispatch("RoleDie", {bullet->Owner(), nullptr});  // Too short to count.
        MessageCenter::MessageDispatch("RoleDie", {bullet->Owner(), nullptr, nullptr});
        StepSeconds(5);
        MessageCenter::MessageDispatch("RoleDie", {Player(), bullet, nullptr});

        EXPECT_EQ(finished, run);
        EXPECT_EQ(record.playerKillEnemyCount, 1);
        EXPECT_NEAR(record.PlayerPlayGameTotalTime(), 5, 1);
        EXPECT_EQ(record.killerName, GAssetMgr::GetIntStr("role_scout_nickname"));
        EXPECT_EQ(record.killerToPlayerDamage, 3);
        // Kills add up over runs, 1 and then 2, while the player's own count starts again at each
        // load.
        EXPECT_EQ(record.killerKillCount, run);
    }
}

}  // namespace
