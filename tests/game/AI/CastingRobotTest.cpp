#include "game/AI/EnemyRoomTest.h"
#include "game/bullet/BulletBase.h"
#include "game/core/data/GAssetMgr.h"

namespace {

// A robot whose weapon lays its shots out before it lets them go, and when its volleys fly.
struct CastingRobot {
    const char* nameID;
    float firstVolley;     // Seconds from being found to the first volley's flight.
    float period;          // Seconds between volleys.
    const char* castClip;  // The clip that the robot plays as the volley is laid out, if any.
};

void PrintTo(const CastingRobot& robot, std::ostream* out) {
    *out << robot.nameID;
}

// Its first series of dashes comes 5 s after it finds the player and takes 0.9 s, and the arc flies when its last dart
// has lit, 0.85 s after that; the next series comes 4 + 5 s after the first. The caster's first cast comes after 1 s,
// lays the ring out at frame 15 of its clip, whose frames of 0.055 s show for four of the game's, and lets it go 1.2 s
// later; it casts at its weapon's interval of 7 s.
const CastingRobot castingRobots[] = {
    {.nameID = "dasher", .firstVolley = 5 + 0.9f + 0.85f, .period = 9, .castClip = nullptr},
    {.nameID = "caster", .firstVolley = 1 + 15 * 4 / 60.0f + 1.2f, .period = 7, .castClip = "ATTACK"},
};

// In the scavengers' camp, the player stands by the south wall and the robot comes in at the west.
class CastingRobotTest : public EnemyRoomTest, public testing::WithParamInterface<CastingRobot> {
protected:
    static constexpr int campRows = 13;

    void SetUp() override {
        EnemyRoomTest::SetUp();
        EnterRoom("room_30");
        PlacePlayer(Cell(11, 10, campRows));
    }

    Ref<AIBehaviour> Bring() {
        const auto* asset = GAssetMgr::GetRoleAssetData(GetParam().nameID);
        EXPECT_TRUE(asset) << "not in the asset table";
        const std::string prefab = asset->prefabPath.substr(std::string("prefabs/enemy/").size());
        return BringWaveEnemy(prefab, Cell(4, 5, campRows));
    }

    // The robot's shots, laid out or on their way.
    static int ShotsOut() {
        return std::ranges::count_if(Scenes::FindAll<BulletBase>(),
                                     [](Ref<BulletBase> bullet) { return bullet->castTag == ConstDefine::PlayerTag; });
    }

    // Those that are on their way, not hanging where they were laid out.
    static int ShotsInFlight() {
        return std::ranges::count_if(Scenes::FindAll<BulletBase>(), [](Ref<BulletBase> bullet) {
            return bullet->IsAlive() && bullet->canMove && bullet->castTag == ConstDefine::PlayerTag;
        });
    }

    // Seconds until the next volley takes flight, at most that long.
    float SecondsToNextVolley(float longest) {
        const int before = ShotsInFlight();
        const double start = Clock::Time();
        StepUntil([&] { return ShotsInFlight() > before; }, longest);
        return static_cast<float>(Clock::Time() - start);
    }
};

TEST_P(CastingRobotTest, FindsThePlayerMovesCastsOnTimeTakesHitsAndDiesForGood) {
    const CastingRobot kind = GetParam();
    const Ref<AIBehaviour> robot = Bring();
    const Ref<RoleProperty> role = robot->GetRoleProperty();
    const Vector2 start = PositionOf(robot);

    const double found = Clock::Time();
    ASSERT_TRUE(StepUntil([] { return ShotsOut() > 0; }, kind.firstVolley + 1));
    if (kind.castClip) {
        EXPECT_EQ(robot->GetRoleAction()->GetAnimatingName(), kind.castClip);
    }
    EXPECT_EQ(ShotsInFlight(), 0) << "the figure flies before it is lit";
    ASSERT_TRUE(StepUntil([] { return ShotsInFlight() > 0; }, 2));
    EXPECT_NEAR(Clock::Time() - found, kind.firstVolley, 0.2f);
    EXPECT_GT(glm::distance(PositionOf(robot), start), 0.3f) << "it never moves";
    EXPECT_GE(ShotsInFlight(), 10) << "a volley is a figure of shots";
    StepSeconds(1);

    // Into the next volley's wind-up, then a pause of three seconds.
    StepSeconds(kind.period - 2.5f);
    GameMgr::SetGamePause();
    const Vector2 paused = PositionOf(robot);
    const int flyingAtPause = ShotsInFlight();
    StepSeconds(3);
    EXPECT_EQ(PositionOf(robot), paused);
    EXPECT_EQ(ShotsInFlight(), flyingAtPause);
    GameMgr::SetGameResume();
    EXPECT_NEAR(SecondsToNextVolley(3), 1.5f, 0.25f) << "the pause changed the attack";

    const float heart = role->Heart();
    robot->Hitted({.enemyRole = Player(), .damage = 2});
    EXPECT_LT(role->Heart(), heart);
    EXPECT_EQ(std::ranges::count(hitRoles, role), 1);

    Kill(role);
    EXPECT_EQ(std::ranges::count(dead, role), 1);
    EXPECT_EQ(GGameState::CurrentRoomEnemySum(), 0);
    StepSeconds(3);
    const Vector2 fallen = PositionOf(robot);
    const int flying = ShotsInFlight();
    StepSeconds(kind.period * 2);
    EXPECT_EQ(PositionOf(robot), fallen) << "it moves after its death";
    EXPECT_LE(ShotsInFlight(), flying) << "it fires after its death";
    EXPECT_EQ(std::ranges::count(dead, role), 1);
}

INSTANTIATE_TEST_SUITE_P(Robots, CastingRobotTest, testing::ValuesIn(castingRobots),
                         [](const auto& info) { return std::string(info.param.nameID); });

}  // namespace
