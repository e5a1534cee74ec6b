#include "game/AI/EnemyKinds.h"
#include "game/AI/EnemyRoomTest.h"
#include "game/AI/gun/NormalGunAIB.h"
#include "game/AStar/AStarMgr.h"
#include "game/bullet/BulletBase.h"
#include "game/core/data/GAssetMgr.h"
#include "game/prosthesis/CoinEntity.h"

namespace {

// In the sorting hall, the player stands behind a crate and the robot comes in below it.
class SortingHallTest : public EnemyRoomTest {
protected:
    static constexpr int hallRows = 13;

    void SetUp() override {
        EnemyRoomTest::SetUp();
        EnterRoom("room_5");
        PlacePlayer(Cell(4.5f, 2, hallRows));
    }

    Ref<AIBehaviour> Bring(const EnemyKind& kind, Vector2 at,
                           const std::function<void(Ref<AIBehaviour>)>& prepare = nullptr) {
        return kind.special ? BringTrapEnemy(kind.id, at, prepare) : BringWaveEnemy(kind.id, at, Gun(kind), prepare);
    }

    // The gun that a robot of the waves is given, or none for one with a weapon of its own.
    static std::string Gun(const EnemyKind& kind) {
        const auto robot =
            Templates::Load(GAssetMgr::GetRoleAssetData(kind.id)->prefabPath)->GetComponent<NormalGunAIB>();
        return robot ? robot->gunAssetPath : "";
    }

    static int CoinsAbout() { return std::ssize(Scenes::FindAll<CoinEntity>()); }

    static std::vector<Ref<GWeaponBase>> FreeGuns() {
        std::vector<Ref<GWeaponBase>> guns = Scenes::FindAll<GWeaponBase>();
        std::erase_if(guns, [](auto gun) { return gun->State() != GoodState::FREE || !gun->Owner(); });
        return guns;
    }
};

class GunRobotTest : public SortingHallTest, public testing::WithParamInterface<EnemyKind> {};

TEST_P(GunRobotTest, WakesGetsRoundCoverKeepsFiringForAMinuteAndDiesOnce) {
    const EnemyKind robot = GetParam();
    const EnemyKind::Loot loot = *robot.loot;
    const Ref<AIBehaviour> enemy = Bring(robot, Cell(4.5f, 6, hallRows));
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
    EXPECT_GE(CoinsAbout() - coinsBefore, loot.fewestCoins);
    EXPECT_LT(CoinsAbout() - coinsBefore, std::max(loot.mostCoins, loot.fewestCoins + 1));
    EXPECT_EQ(FreeGuns().size(), loot.dropsGun ? 1u : 0u);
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
        for (const EnemyKind& kind : EnemyKinds([](const EnemyKind& kind) {
                 return kind.family == EnemyFamily::Gun || kind.family == EnemyFamily::Trap;
             })) {
            SCOPED_TRACE(fmt::format("{} {}", kind.id, roomGoes ? "room" : "target"));
            SetUp();
            PlacePlayer(Cell(9, 4, hallRows));
            Bring(kind, PositionOf(Player()) + (kind.closeIn ? Vector2(0.6f, -0.3f) : Vector2(1.2f, -0.6f)));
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

// The offered items are many, so each wearer's are tried in a few groups, each in a test of its own.
constexpr int itemGroups = 4;

class ItemWearerTest : public SortingHallTest, public testing::WithParamInterface<std::tuple<EnemyKind, int>> {};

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
        Bring(wearer, Cell(wearer.wearerCell->x, wearer.wearerCell->y, hallRows), wear);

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

// Each stands at a few steps from the player in the open.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ItemWearerTest,
    testing::Combine(testing::ValuesIn(EnemyKinds([](const EnemyKind& kind) { return bool(kind.wearerCell); })),
                     testing::Range(0, itemGroups)),
    [](const auto& info) { return fmt::format("{}_{}", std::get<0>(info.param).id, std::get<1>(info.param)); });

class GunRobotRhythmTest : public SortingHallTest, public testing::WithParamInterface<EnemyKind> {};

// In the open, each fires to a rhythm of its own: volleys a frame apart are one, and those less than a second apart
// make a burst.
TEST_P(GunRobotRhythmTest, FiresToItsOwnRhythm) {
    const EnemyKind::Rhythm rhythm = *GetParam().rhythm;
    PlacePlayer(Cell(9, 4, hallRows));
    const Ref<AIBehaviour> enemy = Bring(GetParam(), Cell(9, 8, hallRows));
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
                         testing::ValuesIn(EnemyKinds([](const EnemyKind& kind) { return bool(kind.rhythm); })),
                         [](const auto& info) { return info.param.id; });

INSTANTIATE_TEST_SUITE_P(Kinds, GunRobotTest,
                         testing::ValuesIn(EnemyKinds([](const EnemyKind& kind) { return bool(kind.loot); })),
                         [](const auto& info) { return info.param.id; });

}  // namespace
