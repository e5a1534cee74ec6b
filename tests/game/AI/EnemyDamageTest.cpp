/*
 * Deals hits straight to one enemy and checks what they cost it in hearts, shields and lives, and
 * what it drops when it dies. SetUp gives the enemy 100 hearts, so with hits of one damage the
 * hearts that are missing count the hits that landed. The messages for hits, shields and deaths
 * are counted beside the hearts, to show which hits were reported. The coin test calls SetUp again
 * for each new death.
 */
#include "game/AI/EnemyRoomTest.h"
#include "game/bullet/BulletBase.h"
#include "game/core/data/GAssetMgr.h"
#include "game/prosthesis/CoinEntity.h"
#include "game/prosthesis/GProsthesisAbs.h"

namespace {

// A turret, which stands still, far from the player so that it does not fire; hits are dealt to it directly.
class EnemyDamageTest : public EnemyRoomTest {
protected:
    static constexpr int damageHallRows = 13;

    void SetUp() override {
        EnemyRoomTest::SetUp();
        EnterRoom("room_5");
        PlacePlayer(Cell(2, 2, damageHallRows));
        Player()->SetGodMode(true);
        enemy = BringTrapEnemy("turret", Cell(15, 9, damageHallRows));
        enemy->lookOverDistance = 0;
        role = enemy->GetRoleProperty().As<EnemyRoleProperty>();
        Step();
        // The maximum goes up first, so that the hearts never stand above it.
        role->SetHeartMax(100);
        role->SetHeart(100);
    }

    // Without an entity the hit comes from no bullet, which matters for the slaying kind.
    void Hit(HitType type, float damage = 1, Ref<GameEntityBase> entity = {},
             BulletDamageType kind = BulletDamageType::NORMAL) {
        enemy->Hitted(
            {.attackEntity = entity, .enemyRole = Player(), .hitType = type, .damage = damage, .damageType = kind});
    }

    int HitMessages() const { return std::ranges::count(hitRoles, Ref<RoleProperty>(role)); }

    Ref<AIBehaviour> enemy;
    Ref<EnemyRoleProperty> role;
};

TEST_F(EnemyDamageTest, FireAndOtherHitsAreSpacedOutAndAShieldTakesOneHitEach) {
    Hit(HitType::FIRE);
    StepSeconds(0.4f);
    Hit(HitType::FIRE);
    EXPECT_EQ(role->Heart(), 99) << "fire 0.4 s apart";

    Hit(HitType::ELEC);
    StepSeconds(0.4f);
    Hit(HitType::ELEC);
    EXPECT_EQ(role->Heart(), 97) << "lightning 0.4 s apart";

    for (int shot = 0; shot < 3; ++shot) Hit(HitType::BULLET);
    EXPECT_EQ(role->Heart(), 94) << "bullets in one frame";
    // One fire hit, two of lightning and three bullets landed. The fire hit that came too soon
    // sent no message, just as it took no heart.
    EXPECT_EQ(HitMessages(), 6);

    const int& shieldLost = CountMessages("ShieldNumMinus");
    role->SetShieldNum(2);
    // The first two shots each take a shield and the third takes a heart, from 94 to 93. Only the
    // third adds a hit message, so a hit on a shield is not reported as one.
    for (int shot = 0; shot < 3; ++shot) Hit(HitType::BULLET);
    EXPECT_EQ(role->ShieldNum(), 0);
    EXPECT_EQ(role->Heart(), 93);
    EXPECT_EQ(shieldLost, 2);
    EXPECT_EQ(HitMessages(), 7);
}

TEST_F(EnemyDamageTest, LuckTurnsAwayAtMostEightHitsInTen) {
    role->SetHeartMax(10000);
    role->SetHeart(10000);
    role->SetBruisingRevertHeartPercent(900);
    const int& turnedAway = CountMessages("BruisingRevertHeartPercent");
    for (int shot = 0; shot < 2000; ++shot) Hit(HitType::BULLET);
    // The 900 is held to 80 percent, and 80 percent of 2000 is 1600. Chance spreads the count by
    // about 18, so a margin of 90 is five times that and hardly ever fails by bad luck.
    EXPECT_NEAR(turnedAway, 1600, 90);
    // Each shot is either turned away or costs exactly one heart. The 10000 hearts outlast all
    // 2000 shots.
    EXPECT_EQ(role->Heart(), 10000 - (2000 - turnedAway));
}

TEST_F(EnemyDamageTest, ASlayingBulletKillsOnlyOrdinaryEnemiesOutright) {
    const Ref<BulletBase> bullet = BulletBase::Take("prefabs/bullet/enemyBullet");
    Hit(HitType::BULLET, 1, {}, BulletDamageType::SLAY);
    EXPECT_EQ(role->Heart(), 99) << "without a bullet it is a plain hit";
    Hit(HitType::BULLET, 1, bullet, BulletDamageType::SLAY);
    EXPECT_EQ(role->Heart(), 98) << "the turret guards an item, and is no ordinary enemy";

    // Only the enemy's type changes; the bullet and the hit stay the same. One damage against 98
    // hearts could not kill it, so the death comes from the slaying.
    role->SetEnemyType(EnemyTypeEnum::NORMAL);
    Hit(HitType::BULLET, 1, bullet, BulletDamageType::SLAY);
    EXPECT_TRUE(role->IsDead());
    EXPECT_EQ(std::ranges::count(dead, Ref<RoleProperty>(role)), 1);
}

TEST_F(EnemyDamageTest, SpareLivesEachLeaveOneHeartUntilTheLast) {
    role->SetGameLife(3);
    // With three lives, the first two deadly hits each leave one heart, even the second, which
    // strikes when only one is left. The third kills.
    for (int life = 0; life < 2; ++life) {
        Hit(HitType::BULLET, 500);
        EXPECT_EQ(role->Heart(), 1);
    }
    EXPECT_EQ(Logged("EnemyGameLife"), 2);
    EXPECT_TRUE(dead.empty());
    Hit(HitType::BULLET, 500);
    EXPECT_EQ(dead.size(), 1u);
    Hit(HitType::BULLET, 500);
    EXPECT_EQ(dead.size(), 1u) << "a corpse dies again";
}

TEST_F(EnemyDamageTest, ItDropsEveryItemItWearsAndACoinAFrameBelowTheTopOfItsRange) {
    const auto& items = GAssetMgr::AssetPrefabJsonData().proInfos;
    for (int index = 0; index < 3; ++index) {
        RoomSpawnBase::GiveItem(enemy->GetSceneObject(), items.at(index), RoomSpawnBase::ItemLook::Hidden);
        // The item just given is the last in the package, so back() is the one to put on.
        enemy->GainProthesis(enemy->GetRolePackage()->Prosthesis().back());
    }
    ASSERT_EQ(enemy->GetRolePackage()->EquipProsthesis().size(), 3u);
    enemy->dropCoinRange = {.minCoin = 2, .maxCoin = 5};

    std::set<int> counts;
    for (int death = 0; death < 40; ++death) {
        if (death > 0) {
            // The last enemy is dead, so a new one is brought. The coin range belongs to the enemy
            // and must be set again.
            SetUp();
            enemy->dropCoinRange = {.minCoin = 2, .maxCoin = 5};
        }
        const auto coins = [] { return std::ssize(Scenes::FindAll<CoinEntity>()); };
        // Coins may still lie about from earlier deaths, so only the increase counts.
        const auto before = coins();
        Hit(HitType::BULLET, 1000);
        EXPECT_EQ(coins() - before, 1) << "the first coin comes in the frame of death";
        // The other coins follow in later frames; six frames are enough for the most that can
        // fall, four.
        Step(6);
        counts.insert(coins() - before);
        if (death == 0) {
            EXPECT_TRUE(enemy->GetRolePackage()->EquipProsthesis().empty());
            StepSeconds(1);
            for (int index = 0; index < 3; ++index) {
                EXPECT_TRUE(std::ranges::any_of(Scenes::FindAll<GProsthesisAbs>(), [&](auto pro) {
                    return pro->ID == items[index].nameID && pro->State() == GoodState::FREE;
                })) << items[index].nameID;
            }
        }
    }
    // The range of 2 to 5 gives 2, 3 or 4, as its top is left out. Forty deaths make it all but
    // certain that each of them comes up.
    EXPECT_THAT(counts, testing::ElementsAre(2, 3, 4));
}

}  // namespace
