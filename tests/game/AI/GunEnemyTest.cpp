#include "game/AI/EnemyRoomTest.h"
#include "game/AI/gun/NormalGunAIB.h"
#include "game/AStar/AStarMgr.h"
#include "game/core/data/GAssetMgr.h"
#include "game/prosthesis/CoinEntity.h"

namespace {

struct GunRobot {
    const char* prefab;
    bool special;  // Brought by a trap point, not by a wave.
    int fewestCoins, mostCoins;
    bool dropsGun;
};

void PrintTo(const GunRobot& robot, std::ostream* out) {
    *out << robot.prefab;
}

// In the sorting hall, the player stands behind a crate and the robot comes in below it.
class GunRobotTest : public EnemyRoomTest, public testing::WithParamInterface<GunRobot> {
protected:
    static constexpr int hallRows = 13;

    void SetUp() override {
        EnemyRoomTest::SetUp();
        EnterRoom("room_5");
        PlacePlayer(Cell(4.5f, 2, hallRows));
    }

    Ref<AIBehaviour> Bring(const GunRobot& robot) {
        const Vector2 below = Cell(4.5f, 6, hallRows);
        return robot.special ? BringTrapEnemy(robot.prefab, below) : BringWaveEnemy(robot.prefab, below, Gun(robot));
    }

    static std::string Gun(const GunRobot& robot) {
        return ObjPool::Dequeue(std::string("prefabs/enemy/") + robot.prefab)
            ->GetComponent<NormalGunAIB>()
            ->gunAssetPath;
    }

    static int CoinsAbout() { return std::ssize(Scenes::FindAll<CoinEntity>()); }

    static std::vector<Ref<GWeaponBase>> FreeGuns() {
        std::vector<Ref<GWeaponBase>> guns = Scenes::FindAll<GWeaponBase>();
        std::erase_if(guns, [](auto gun) { return gun->State() != GoodState::FREE || !gun->Owner(); });
        return guns;
    }
};

TEST_P(GunRobotTest, WakesGetsRoundCoverKeepsFiringForAMinuteAndDiesOnce) {
    const GunRobot robot = GetParam();
    const Ref<AIBehaviour> enemy = Bring(robot);
    const Ref<RoleProperty> role = enemy->GetRoleProperty();
    EXPECT_EQ(GGameState::CurrentRoomEnemySum(), 1);

    ASSERT_TRUE(StepUntil([&] { return bool(enemy->GetRolePackage()->CurrentHandGun()); }, 4)) << "it never arms";
    EXPECT_TRUE(StepUntil([&] { return PlayerHits() > 0; }, 40)) << "it never gets round the crate";
    StepSeconds(std::max(0.0, 40 - Clock::Time()));
    const int shotsBefore = EnemyShots();
    StepSeconds(20);
    EXPECT_GT(EnemyShots(), shotsBefore) << "it falls silent";

    const int coinsBefore = CoinsAbout();
    Kill(role);
    StepSeconds(1);
    EXPECT_EQ(std::ranges::count(dead, role), 1);
    EXPECT_EQ(GGameState::CurrentRoomEnemySum(), 0);
    EXPECT_GE(CoinsAbout() - coinsBefore, robot.fewestCoins);
    EXPECT_LT(CoinsAbout() - coinsBefore, std::max(robot.mostCoins, robot.fewestCoins + 1));
    EXPECT_EQ(FreeGuns().size(), robot.dropsGun ? 1u : 0u);
    EXPECT_EQ(enemy->GetRoleState(), RoleState::DEAD);
}

// A knock-back can leave its feet inside the crate, from where no path leads.
TEST_F(GunRobotTest, PushedIntoACrateItWalksOutAndFiresOn) {
    const Ref<AIBehaviour> enemy = BringWaveEnemy("trooper", Cell(2, 6, hallRows), "enemyGun-3");
    ASSERT_TRUE(StepUntil([&] { return bool(enemy->GetRolePackage()->CurrentHandGun()); }, 4));
    const Vector3 inCrate = Util::WorldPosTranslateZ({Cell(4.5f, 3, hallRows) - Vector2(0, 0.15f), 0});
    ASSERT_TRUE(AStarMgr::GetStarBase().GetNodeByPosition(inCrate)->IsBarrier());
    enemy->GetTransform()->SetPosition(inCrate);
    enemy->StopFollow();
    enemy->Follow();

    StepSeconds(5);
    EXPECT_FALSE(AStarMgr::GetStarBase().GetNodeByPosition(enemy->GetTransform()->Position())->IsBarrier());
    const int shotsBefore = EnemyShots();
    StepSeconds(10);
    EXPECT_GT(EnemyShots(), shotsBefore);
}

TEST_F(GunRobotTest, TheWardensGunFallsFreeAndServesThePlayerWithItsOwnReserve) {
    const Ref<AIBehaviour> warden = BringTrapEnemy("warden", Cell(9, 2, hallRows));
    ASSERT_TRUE(StepUntil([&] { return bool(warden->GetRolePackage()->CurrentHandGun()); }, 6));
    const Ref<GWeaponBase> gun = warden->GetRolePackage()->CurrentHandGun();
    StepSeconds(2);
    Kill(warden->GetRoleProperty());
    StepSeconds(2);

    ASSERT_TRUE(gun);
    EXPECT_EQ(gun->State(), GoodState::FREE);
    EXPECT_TRUE(gun->ActiveInHierarchy());
    const Vector2 lying = PositionOf(gun);
    StepSeconds(1);
    EXPECT_THAT(PositionOf(gun), IsNear(lying)) << "the corpse still holds it";

    EXPECT_TRUE(WalkTo(lying));
    ASSERT_TRUE(StepUntil([&] { return PlayerPackage()->CurrentHandGun() == gun; }, 2));
    const int reserve = GAssetMgr::GetWeaponInfo(gun->GunID())->bulletOriLimit;
    EXPECT_EQ(gun->BulletCount(), reserve);

    const int shotsBefore = std::ranges::count(shooters, gun);
    HoldAim({1, 0});
    StepSeconds(1);
    ReleaseAim();
    EXPECT_GT(std::ranges::count(shooters, gun), shotsBefore);
}

TEST_F(GunRobotTest, ItsRoomOrItsTargetCanGoInTheMiddleOfAnyAttack) {
    for (const bool roomGoes : {true, false}) {
        for (const char* kind : {"scout", "trooper", "bulwark", "hopper", "warden", "turret", "snare"}) {
            SCOPED_TRACE(fmt::format("{} {}", kind, roomGoes ? "room" : "target"));
            SetUp();
            PlacePlayer(Cell(9, 4, hallRows));
            const std::string prefab = kind;
            const Vector2 near = PositionOf(Player()) + Vector2(1.2f, -0.6f);
            if (prefab == "warden" || prefab == "turret" || prefab == "snare") {
                BringTrapEnemy(prefab, prefab == "snare" ? PositionOf(Player()) + Vector2(0.6f, -0.3f) : near);
            } else {
                BringWaveEnemy(prefab, near, Gun({kind}));
            }
            const int before = EnemyShots();
            ASSERT_TRUE(StepUntil([&] { return EnemyShots() > before; }, 15));
            Step(3);
            if (roomGoes) {
                GameMgr::CleanRoom();
                GameMgr::CleanAllEnemy();
            } else {
                Player()->GetSceneObject()->Destroy();
            }
            StepSeconds(8);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, GunRobotTest,
                         testing::Values(GunRobot{"scout", false, 0, 2, false}, GunRobot{"trooper", false, 0, 3, false},
                                         GunRobot{"bulwark", false, 1, 3, false},
                                         GunRobot{"hopper", false, 0, 2, false}, GunRobot{"warden", true, 2, 4, true}),
                         [](const auto& info) { return std::string(info.param.prefab); });

}  // namespace
