/*
 * Feeds room spawners with JSON tables built on the spot and checks when and where enemies appear
 * and when the room counts as cleared. Group and Wave build the text, StartWaves wraps it for a
 * GRoomSpawn, and Start puts the spawner in the room and sets it going. NextEffect measures from
 * the shared field started, so a test that wants another origin resets that field first. born and
 * cleared are references that move on as the messages are sent.
 */
#include "game/AStar/AStarMgr.h"
#include "game/levels/EnemyAppearAnima.h"
#include "game/levels/GRoomBossSpawn.h"
#include "game/levels/GRoomSpawn.h"
#include "support/LevelTest.h"

namespace {

// Doubled braces are fmt's escape for literal ones. The count goes in unchecked, so a test can
// also pass 0 or a negative number.
std::string Group(int count, const char* name = "scout") {
    return fmt::format(R"({{"enemyNumber": {}, "enemyName": "{}", "param": "enemyGun-2"}})", count, name);
}

// The groups are pasted in as they stand: several need their own commas between them, and an empty
// text gives an empty itemDetails list.
std::string Wave(int number, const std::string& groups) {
    return fmt::format(R"({{"turn": {}, "itemDetails": [{}]}})", number, groups);
}

// Spawners in the first room, which has no enemies of its own.
class SpawnTest : public LevelTest {
protected:
    void SetUp() override {
        LoadScene("FirstFloor");
        Player()->SetGodMode(true);
        AStarMgr::Instance().GridInit01({11, 10.8f}, {17, 13});
    }

    // The fields are the inside of the component's JSON object, without its braces. The spawner is
    // then reached through RoomSpawnBase, so both kinds of spawner start by the same call.
    void Start(const std::string& component, const std::string& fields) {
        const auto spawner = Make(fmt::format(R"({{"components": {{"{}": {{{}}}}}}})", component, fields));
        GameMgr::AddEntityToRoom(spawner);
        Step();
        spawner->GetComponent<RoomSpawnBase>()->CreateEntity(nullptr);
        started = Clock::Time();
    }

    void StartWaves(const std::vector<std::string>& waves, const char* difficulty = "FIRST") {
        std::string list;
        for (const std::string& wave : waves) list += (list.empty() ? "" : ",") + wave;
        Start("GRoomSpawn",
              fmt::format(R"("roomEnemySpwanItem": [{{"roomEnemySpwanType": "{}", "spawnItemTurn": [{}]}}])",
                          difficulty, list));
    }

    static int Effects() { return std::ssize(Scenes::FindAll<EnemyAppearAnima>()); }

    // Seconds from the spawner's start until one more effect begins.
    double NextEffect() {
        int fewest = Effects();
        // The lowest count seen follows effects that end meanwhile. With 2 running, one ending
        // lowers it to 1, and the next start brings the count back to 2, which is more than 1; a
        // comparison with the first count would miss it.
        EXPECT_TRUE(StepUntil([&] {
            fewest = std::min(fewest, Effects());
            return Effects() > fewest;
        }));
        return Clock::Time() - started;
    }

    double started = 0;
    const int& born = CountMessages("EnemyBorn");
    const int& cleared = CountMessages("AllEnemyRoomClear");
};

TEST_F(SpawnTest, EachWaveFollowsTheLastDeathAndTheRoomClearsWithTheLastOfAll) {
    StartWaves({Wave(0, Group(3)), Wave(1, Group(2))});
    // Both waves count from the start, 3 + 2, though the second waits for the first to die.
    EXPECT_EQ(GGameState::CurrentRoomEnemySum(), 5);
    for (const double due : {1.1, 1.5, 1.9}) EXPECT_NEAR(NextEffect(), due, 0.05);
    for (const auto effect : Scenes::FindAll<EnemyAppearAnima>()) {
        // Accepts 0.999 to 2.001, so one to two units from the player with a little slack for
        // rounding.
        EXPECT_NEAR(glm::distance(PositionOf(effect), PositionOf(Player())), 1.5f, 0.501f);
    }

    StepSeconds(5);
    EXPECT_EQ(born, 3);
    EXPECT_EQ(Effects(), 0);
    for (const auto enemy : LivingEnemies()) Kill(enemy);
    // From here the 3.1 seconds count from the last death of the first wave, not from the
    // spawner's start.
    started = Clock::Time();
    EXPECT_NEAR(NextEffect(), 3.1, 0.05);

    ASSERT_TRUE(StepUntil([&] { return born == 5; }));
    Kill(LivingEnemies().front());
    EXPECT_EQ(cleared, 0);
    Kill(LivingEnemies().front());
    EXPECT_EQ(cleared, 1);
}

// Each row holds a faulty table and the number of enemies that must still be born. The room must
// clear exactly once whatever the fault; the repeated number, for example, gives 1 enemy, so the
// second table of 3 is left out.
TEST_F(SpawnTest, NoTableLeavesARoomImpossibleToClear) {
    const struct {
        const char* fault;
        std::vector<std::string> waves;
        int enemies;
        const char* difficulty = "FIRST";
    } cases[] = {
        {"an unknown enemy", {Wave(0, Group(2, "nobody") + "," + Group(1))}, 1},
        {"a wave that fails", {Wave(0, Group(2, "nobody")), Wave(1, Group(1))}, 1},
        {"a last wave that fails", {Wave(0, Group(1)), Wave(1, Group(2, "nobody"))}, 1},
        {"an empty wave", {Wave(0, Group(1)), Wave(1, ""), Wave(2, Group(1))}, 2},
        {"a gap in the numbers", {Wave(0, Group(1)), Wave(2, Group(3))}, 1},
        {"a repeated number", {Wave(0, Group(1)), Wave(0, Group(3))}, 1},
        {"a negative count", {Wave(0, Group(-2) + "," + Group(1))}, 1},
        {"no table for the difficulty", {Wave(0, Group(1))}, 0, "HARD"},
    };
    for (const auto& [fault, waves, enemies, difficulty] : cases) {
        SCOPED_TRACE(fault);
        // The counters run on through all rows, so each row is measured against its own start.
        const int bornBefore = born, clearedBefore = cleared;
        StartWaves(waves, difficulty);
        ASSERT_TRUE(ClearRoom());
        EXPECT_EQ(born - bornBefore, enemies);
        EXPECT_EQ(cleared - clearedBefore, 1);
        EXPECT_EQ(GGameState::CurrentRoomEnemySum(), 0);
    }
}

TEST_F(SpawnTest, WithoutRoomNearThePlayerOrAnEffectAnEnemyStillComes) {
    const Bounds farCorner{{16.5f, 11.5f}, {17, 12}};
    // Replaces the grid from SetUp with a corner half a unit wide, whose centre is (16.75, 11.75).
    AStarMgr::Instance().GridInit01(farCorner.min, farCorner.max);
    Resources::Override(EnemyAppearAnima::templatePath, std::nullopt);

    StartWaves({Wave(0, Group(1))});
    ASSERT_TRUE(StepUntil([&] { return born == 1; }, 1.2f));
    EXPECT_THAT(PositionOf(LivingEnemies().front()), IsWithin(farCorner.Center(), 0.5f));
    ExpectFault("enemyAppearAnima");
}

TEST_F(SpawnTest, EscortsComeByTheClockWhichStandsInThePause) {
    Start("GRoomBossSpawn", fmt::format(R"("bossEnemySpawnRoundTurns": [
        {{"intervalTime": 2, "roundDetails": [{{"intervalTime": 0.5, "itemDetails": [{}, {}, {}]}},
                                              {{"intervalTime": 0.5, "itemDetails": [{}]}}]}},
        {{"intervalTime": 1, "roundDetails": [{{"itemDetails": [{}]}}]}}])",
                                        Group(3, ""), Group(0), Group(2), Group(1), Group(1)));
    // The pause lasts longer than the first delay. If the clock ran on during it, the first effect
    // could not come at 2.0.
    GameMgr::SetGamePause();
    StepSeconds(3);
    GameMgr::SetGameResume();

    for (const double due : {2.0, 2.5, 5.0, 8.5}) EXPECT_NEAR(NextEffect(), due, 0.12);
    StepSeconds(2);
    // Four are born, 2 + 1 + 1; the groups of 3 and of 0 add none. Escorts also stay out of the
    // room's enemy sum, which is 0 below.
    EXPECT_EQ(born, 4);
    EXPECT_EQ(GGameState::CurrentRoomEnemySum(), 0);
}

}  // namespace
