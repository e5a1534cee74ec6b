#include "game/AI/EnemyRoomTest.h"
#include "game/AI/gun/NormalGunAIB.h"
#include "game/AStar/AStarMgr.h"
#include "game/bullet/BulletBase.h"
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
class SortingHallTest : public EnemyRoomTest {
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
        return Templates::Load(std::string("prefabs/enemy/") + robot.prefab)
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

class GunRobotTest : public SortingHallTest, public testing::WithParamInterface<GunRobot> {};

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
    enemy->StopFollow();
    EXPECT_EQ(enemy->GetRoleState(), RoleState::DEAD);
}

// A knock-back can leave its feet inside the crate, from where no path leads.
TEST_F(SortingHallTest, PushedIntoACrateItWalksOutAndFiresOn) {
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

TEST_F(SortingHallTest, TheWardensGunFallsFreeAndServesThePlayerWithItsOwnReserve) {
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

TEST_F(SortingHallTest, ItsRoomOrItsTargetCanGoInTheMiddleOfAnyAttack) {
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

struct Wearer {
    const char* prefab;
    bool special;  // A guard of a room's item, brought by a trap point.
    Vector2 cell;  // Its column and row in the hall.
};

void PrintTo(const Wearer& wearer, std::ostream* out) {
    *out << wearer.prefab;
}

// The offered items are many, so each wearer's are tried in a few groups, each in a test of its own.
constexpr int itemGroups = 4;

class ItemWearerTest : public SortingHallTest, public testing::WithParamInterface<std::tuple<Wearer, int>> {};

// The enemies behind a door wear the item that it shows, and the guard of a room wears its item in sight. Whatever that
// item is, a shot of theirs takes one heart, as it does without it: the player cannot tell how an item would change it.
TEST_P(ItemWearerTest, WhateverItemItWearsItsShotTakesOneHeart) {
    const auto [wearer, group] = GetParam();
    const auto& offered = GAssetMgr::AssetPrefabJsonData().proInfos;
    for (std::size_t index = group; index < offered.size(); index += itemGroups) {
        const GAssetPrefabInfo& item = offered[index];
        SCOPED_TRACE(item.nameID);
        SetUp();
        PlacePlayer(Cell(9, 7, hallRows));
        const auto wear = [&](Ref<AIBehaviour> enemy) {
            using Look = RoomSpawnBase::ItemLook;
            RoomSpawnBase::GiveItem(enemy->GetSceneObject(), item, wearer.special ? Look::Shown : Look::Hidden);
        };
        if (wearer.special) {
            BringTrapEnemy(wearer.prefab, Cell(wearer.cell.x, wearer.cell.y, hallRows), wear);
        } else {
            BringWaveEnemy(wearer.prefab, Cell(wearer.cell.x, wearer.cell.y, hallRows), Gun({wearer.prefab}), wear);
        }

        // The hearts that each hit took, and whether a shot of the wearer's dealt it.
        const auto hits = std::make_shared<std::vector<std::pair<float, bool>>>();
        const MessageHandler count = [hits, hearts = Player()->Heart()](const Payload& msg) mutable {
            const Ref<RoleProperty> role = Util::ObjConvertT<RoleProperty>(msg, 1);
            if (role != Player()) return;
            const auto bullet = Util::ObjConvertObj<HitInfoStu>(msg, 0).attackEntity.As<BulletBase>();
            hits->emplace_back(hearts - role->Heart(), bullet && bullet->Owner() && bullet->Owner() != Player());
            hearts = role->Heart();
        };
        MessageCenter::RegisterResquest("RoleHitted", count);
        const auto shot = [&] { return std::ranges::any_of(*hits, &std::pair<float, bool>::second); };
        EXPECT_TRUE(StepUntil(shot, 20)) << "it never hits";
        for (const auto& [lost, byShot] : *hits) EXPECT_EQ(lost, 1) << (byShot ? "a shot" : "a touch");
        MessageCenter::UnRegisterResquest("RoleHitted", count);
    }
}

// Each stands at a few steps from the player in the open; the turret straight above, where one of its barrels fires.
// The snare is left out: its bomb takes two hearts, with a warning, and no item changes that.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ItemWearerTest,
    testing::Combine(testing::Values(Wearer{"scout", false, {6, 7}}, Wearer{"hopper", false, {12, 7}},
                                     Wearer{"trooper", false, {6, 9}}, Wearer{"bulwark", false, {12, 9}},
                                     Wearer{"warden", true, {9, 10}}, Wearer{"turret", true, {9, 4}}),
                     testing::Range(0, itemGroups)),
    [](const auto& info) { return fmt::format("{}_{}", std::get<0>(info.param).prefab, std::get<1>(info.param)); });

struct Rhythm {
    const char* prefab;
    int volleysInABurst, bulletsInAVolley;
    float fewestSecondsBetweenBursts, mostSecondsBetweenBursts;
};

void PrintTo(const Rhythm& rhythm, std::ostream* out) {
    *out << rhythm.prefab;
}

class GunRobotRhythmTest : public SortingHallTest, public testing::WithParamInterface<Rhythm> {};

// In the open, each fires to a rhythm of its own: volleys a frame apart are one, and those less than a second apart
// make a burst.
TEST_P(GunRobotRhythmTest, FiresToItsOwnRhythm) {
    const Rhythm rhythm = GetParam();
    PlacePlayer(Cell(9, 4, hallRows));
    const Ref<AIBehaviour> enemy = rhythm.prefab == std::string("warden")
                                       ? BringTrapEnemy(rhythm.prefab, Cell(9, 8, hallRows))
                                       : BringWaveEnemy(rhythm.prefab, Cell(9, 8, hallRows), Gun({rhythm.prefab}));
    ASSERT_TRUE(StepUntil([&] { return bool(enemy->GetRolePackage()->CurrentHandGun()); }, 6));

    std::vector<std::pair<double, int>> volleys;  // When, and how many bullets.
    for (const double end = Clock::Time() + 25; Clock::Time() < end;) {
        const int before = EnemyShots();
        Step();
        if (EnemyShots() > before) volleys.emplace_back(Clock::Time(), EnemyShots() - before);
    }
    ASSERT_FALSE(volleys.empty());
    std::vector<std::vector<double>> bursts;
    for (const auto& [when, bullets] : volleys) {
        EXPECT_EQ(bullets, rhythm.bulletsInAVolley);
        if (bursts.empty() || when - bursts.back().back() > 1) bursts.emplace_back();
        bursts.back().push_back(when);
    }
    ASSERT_GE(bursts.size(), 4u);
    // The first and the last may be cut short by the watch.
    for (std::size_t index = 1; index + 1 < bursts.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(std::ssize(bursts[index]), rhythm.volleysInABurst);
        const double pause = bursts[index].front() - bursts[index - 1].back();
        EXPECT_GE(pause, rhythm.fewestSecondsBetweenBursts);
        EXPECT_LE(pause, rhythm.mostSecondsBetweenBursts);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, GunRobotRhythmTest,
                         testing::Values(Rhythm{"scout", 1, 1, 1.6f, 1.8f}, Rhythm{"trooper", 3, 1, 1.5f, 8},
                                         Rhythm{"bulwark", 3, 5, 1.5f, 8}, Rhythm{"hopper", 1, 1, 2.9f, 4.1f},
                                         Rhythm{"warden", 8, 1, 1, 8}),
                         [](const auto& info) { return std::string(info.param.prefab); });

INSTANTIATE_TEST_SUITE_P(Kinds, GunRobotTest,
                         testing::Values(GunRobot{"scout", false, 0, 2, false}, GunRobot{"trooper", false, 0, 3, false},
                                         GunRobot{"bulwark", false, 1, 3, false},
                                         GunRobot{"hopper", false, 0, 2, false}, GunRobot{"warden", true, 2, 4, true}),
                         [](const auto& info) { return std::string(info.param.prefab); });

}  // namespace
