/*
 * Launches bullets of particular kinds and checks what each does beyond plain flight, such as
 * dividing, scattering, chilling or stunning. The tests arrange dummies and bullets, let simulated
 * time pass with Step or StepSeconds, then read the bullets still flying, the damages a dummy
 * noted, or the counts of the pool and of messages. Where only the effect of a hit matters,
 * HitTargetAction is called directly, so no collision has to be arranged.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/bullet/ShootingRange.h"
#include "game/bullet/kinds/BulletFirBoss.h"
#include "game/bullet/kinds/BulletMonster12.h"
#include "game/roles/IEntityListen.h"

using testing::ElementsAre;
using testing::IsEmpty;

using BulletKindsTest = ShootingRange;

TEST_F(BulletKindsTest, TheBossBulletDoublesEveryFiveSecondsAndItsLastGenerationShrinksAway) {
    // With divideNum at 1 the bullet divides once, so the count stays at 2 after the second five
    // seconds. The halves leave 30 degrees to either side of heading 0, and Headings gives -30 as
    // 330.
    Launch({.kind = "splittingBullet"}).As<BulletFirBoss>()->divideNum = 1;
    StepSeconds(5.1f);
    EXPECT_THAT(Headings(), ElementsAre(30, 330));
    StepSeconds(5.1f);
    ASSERT_EQ(Flying().size(), 2u);
    EXPECT_LT(Flying()[0]->render->GetTransform()->LocalScale().x, 0.6f);
    GameMgr::RecycleAllEntity();
    StepSeconds(0.3f);
    EXPECT_EQ(ObjPool::CountInPool("prefabs/bullet/splittingBullet"), 3);
}

TEST_F(BulletKindsTest, TheBombStandsStillInAPauseLandsAndBlastsFiveSecondsLater) {
    const auto bomb = Launch({.kind = "bomb", .speed = 0.05f});
    Step(10);
    GameMgr::SetGamePause();
    const Vector3 paused = bomb->GetMassCenter();
    Step(60);
    EXPECT_EQ(bomb->GetMassCenter(), paused);
    GameMgr::SetGameResume();

    StepSeconds(5);
    EXPECT_THAT(bomb->GetMassCenter(), IsWithin(Vector2(1.2f, -0.45f), 0.1f));
    // Unpaused time so far is the ten frames before the pause plus 5 seconds; the blast must come
    // within the next 0.3.
    EXPECT_FALSE(Scenes::FindObject("2-7_FireBoom"));
    StepSeconds(0.3f);
    EXPECT_TRUE(Scenes::FindObject("2-7_FireBoom"));
}

TEST_F(BulletKindsTest, AClusterScattersItsBulletsBackwardsOrTakesThemToThePool) {
    const auto load = [] {
        const auto carrier = Launch({.kind = "clusterBullet"}).As<BulletMonster12>();
        carrier->SetSubBullets({Launch({.speed = 3}), Launch({.speed = 3}), Launch({.speed = 3})});
        return carrier;
    };
    const auto carrier = load();
    StepSeconds(1);
    carrier->BulletDisappear();
    ASSERT_EQ(Flying().size(), 3u);
    for (const auto bullet : Flying()) {
        EXPECT_THAT(bullet->GetMassCenter(), IsNear({2, 0}));
        // The cosine of 30 degrees is about 0.866, so each bullet heads back within some 30
        // degrees of the carrier's path, and at 0.6 to 1 instead of its launch speed of 3.
        EXPECT_LT(bullet->Direct().x, -0.86f);
        EXPECT_NEAR(bullet->Speed(), 0.8f, 0.2f);
    }
    GameMgr::RecycleAllEntity();

    // The second load takes its three bullets out of the pool again, so a count of 3 afterwards
    // shows that an unscattered load goes back with its carrier.
    load();
    GameMgr::RecycleAllEntity();
    EXPECT_EQ(ObjPool::CountInPool("prefabs/bullet/enemyBullet"), 3);
    Launch({.kind = "clusterBullet"})->BulletDisappear();
    EXPECT_THAT(Flying(), IsEmpty());
}

TEST_F(BulletKindsTest, AShootableBulletDiesOfASlowingShotButNotOfFireAndItsCopiesAreSafe) {
    const int& disappeared = CountMessages("BulletDisappear");
    // castTag names the side that a bullet hits: this bubble is aimed at the player, and the
    // default shot below, cast at "Enemy", can strike it.
    const auto bubble = Launch({.kind = "fireproofBullet", .from = {1, 0}, .speed = 0, .castTag = "Player"});
    const auto part = bubble->GetComponentInChildren<IRoleActionListen>();
    part->Hitted({.hitType = HitType::FIRE});
    EXPECT_TRUE(bubble->IsAlive());
    EXPECT_FALSE(bubble->ReBuildBullet({0, 3, 0}, right)->GetComponentInChildren<IRoleActionListen>());

    Launch()->hitSlowSec = 1;
    ASSERT_TRUE(StepUntil([&] { return !bubble->IsAlive(); }, 1));
    EXPECT_EQ(disappeared, 1) << "the shot; the bubble is still bursting";
    // Ending it again while it bursts, and once more when it is back in the pool, must neither
    // repeat its message nor pool it twice.
    bubble->BulletDisappear();
    StepSeconds(1);
    bubble->BulletDisappear();
    StepSeconds(1);
    EXPECT_EQ(disappeared, 2);
    EXPECT_EQ(ObjPool::CountInPool("prefabs/bullet/fireproofBullet"), 1);

    const auto again = Launch({.kind = "fireproofBullet", .speed = 0, .castTag = "Player"});
    ASSERT_EQ(again, bubble);
    StepSeconds(1);
    EXPECT_TRUE(again->IsAlive()) << "no death is left over from before it went back";
}

TEST_F(BulletKindsTest, ABeamSpansItsEndsAndVanishesIntoItsPool) {
    const auto beam = BulletBase::Take("prefabs/bullet/beam");
    beam->SetHeadAndEndTrans(MakeDummy({1, 0})->GetTransform(), MakeDummy({1, 1.234f})->GetTransform());
    Step();
    // The mass centre stays near the head instead of halfway along, and the drawn size is a little
    // shorter than the 1.234 between the ends.
    EXPECT_THAT(beam->GetMassCenter(), IsNear({1, 0.05f}));
    EXPECT_NEAR(beam->DirQua(), 90, 0.01f);
    EXPECT_FLOAT_EQ(beam->render->Size().x, 1.13f);
    beam->DisappearAnimation();
    StepSeconds(1);
    EXPECT_EQ(ObjPool::CountInPool("prefabs/bullet/beam"), 1);
}

TEST_F(BulletKindsTest, IceChillsDownToAFloorAndThaws) {
    struct Walker : Component, IEntityListen {
        void EntitySetup(const std::string&) override {}
        // Changes are added to the rate, so the thaw must give back just what the chills took for
        // the rate to return to 1.
        void ChangeEntitySpeed(float value) override { GetComponent<RoleProperty>()->moveSpeedRate += value; }
    };
    const auto player = MakeDummy({0, 0}, "Player")->AddComponent<Walker>()->GetComponent<RoleProperty>();
    for (int i = 0; i < 5; ++i) Launch({.kind = "iceBullet", .castTag = "Player"});
    StepSeconds(2.9f);
    EXPECT_NEAR(player->MoveSpeedRate(), 0.4f, 0.001f);
    StepSeconds(0.2f);
    EXPECT_NEAR(player->MoveSpeedRate(), 1, 0.001f);
}

TEST_F(BulletKindsTest, AilmentsTickFourTimesAndDoNotStack) {
    for (const auto& [kind, tick] : {std::pair{"paralysingBullet", 2}, {"poisonBullet", 1}}) {
        const auto target = MakeDummy({0, 2});
        const auto bullet = Launch({.kind = kind});
        bullet->HitTargetAction(target->GetComponent<Collider>());
        // The second hit must not start a second ailment: one child on the target, and four ticks
        // instead of eight. With the bullet recycled, the ailment has to run on without it.
        bullet->HitTargetAction(target->GetComponent<Collider>());
        bullet->Recycle();
        EXPECT_EQ(target->GetTransform()->ChildCount(), 1);
        StepSeconds(5.1f);
        EXPECT_THAT(target->damages, ElementsAre(tick, tick, tick, tick));
        EXPECT_EQ(target->GetTransform()->ChildCount(), 0);
    }
}

TEST_F(BulletKindsTest, MarksWearOffFromTheTopAndBurstOnTheFourthHit) {
    const auto target = MakeDummy({0, 2});
    const auto bullet = Launch({.kind = "markingBullet"});
    const auto mark = [&](int times) {
        for (int i = 0; i < times; ++i) bullet->HitTargetAction(target->GetComponent<Collider>());
        return target->GetComponentsInChildren<SpriteRenderer>().size();
    };
    EXPECT_EQ(mark(3), 3u);
    StepSeconds(3.1f);
    EXPECT_EQ(mark(0), 2u);
    // The marks held decide, not the hits made: 3 less 1 worn off plus 1 is 3 again, and only the
    // next hit makes a fourth and bursts them.
    EXPECT_EQ(mark(1), 3u);
    EXPECT_THAT(target->damages, IsEmpty());
    EXPECT_EQ(mark(1), 0u);
    EXPECT_THAT(target->damages, ElementsAre(8));
}

TEST_F(BulletKindsTest, TheStunningBulletEndsItsRangeFromWhereItWasPlacedWithoutAMessage) {
    const int& disappeared = CountMessages("BulletDisappear");
    const auto bullet = Launch({.kind = "stunningBullet", .range = 4});
    bullet->GetTransform()->SetPosition({0, 3.9f, 0});
    Step();
    EXPECT_TRUE(bullet->IsAlive());
    bullet->GetTransform()->SetPosition({0, 4, 0});
    Step();
    EXPECT_EQ(bullet->State(), BulletState::IDLE);
    EXPECT_EQ(disappeared, 0);
}

TEST_F(BulletKindsTest, AStunShowsItsStarsOnceAndForThreeSeconds) {
    const auto enemy = Templates::Spawn("prefabs/enemy/scout");
    const auto bullet = Launch({.kind = "stunningBullet", .from = {5, 0}});
    Step();
    // All forty hits fall in one frame, so stuns that added up their seconds would still show at
    // the last check.
    for (int attempt = 0; attempt < 40; ++attempt) bullet->HitTargetAction(enemy->GetComponent<Collider>());
    StepSeconds(2.9f);
    EXPECT_TRUE(enemy->GetTransform()->Find("dizzinessAnima"));
    StepSeconds(0.2f);
    EXPECT_FALSE(enemy->GetTransform()->Find("dizzinessAnima"));
}
