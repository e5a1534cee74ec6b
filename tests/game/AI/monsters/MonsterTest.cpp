// The monsters in the sorting hall, whose middle is open floor, brought in as waves bring them.
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/AI/EnemyKinds.h"
#include "game/AI/EnemyRoomTest.h"
#include "game/AI/monsters/NMonster_2AIB.h"
#include "game/AI/monsters/NMonster_5AIB.h"
#include "game/bullet/BulletBase.h"
#include "game/core/data/GAssetMgr.h"
#include "game/roles/motion/GFollowCom.h"
#include "game/weapon/monsters/NMonster1Weapon.h"
#include "game/weapon/monsters/NMonster2Weapon.h"

namespace {

constexpr int hallRows = 13;

class MonsterTest : public EnemyRoomTest {
protected:
    void SetUp() override {
        EnemyRoomTest::SetUp();
        EnterRoom("room_5");
        PlacePlayer(Cell(9, 9, hallRows));
    }

    static Vector2 Middle() { return Cell(9, 5, hallRows); }

    // The bullets fired by that weapon so far, as the hub announced them.
    int ShotsOf(Ref<GWeaponBase> weapon) const { return std::ranges::count(shooters, weapon); }

    static std::vector<Ref<BulletBase>> FlyingBullets() {
        auto bullets = Scenes::FindAll<BulletBase>();
        std::erase_if(bullets, [](auto bullet) { return !bullet->IsAlive() || bullet->Defused(); });
        return bullets;
    }

    // A jelly in a corner, that keeps the room from being won while it stands.
    Ref<AIBehaviour> Bystander() { return BringWaveEnemy("jelly", Cell(1, 1, hallRows)); }

    static const std::string& Clip(Ref<AIBehaviour> enemy) { return enemy->GetRoleAction()->GetAnimatingName(); }

    // Hits until it is dead, which for a jelly takes hits after its hearts are gone.
    void KillOff(Ref<AIBehaviour> enemy) {
        const auto struckDead = [&] {
            enemy->Hitted({.enemyRole = Player(), .damage = 1000});
            return enemy->GetRoleState() == RoleState::DEAD;
        };
        EXPECT_TRUE(StepUntil(struckDead)) << enemy->Path();
    }

    void KillAll() {
        for (const auto enemy : Scenes::FindAll<AIBehaviour>()) {
            if (enemy->GetRoleState() != RoleState::DEAD && enemy->GetSceneObject()->ActiveInHierarchy())
                KillOff(enemy);
        }
    }
};

// Each stands in the room, takes a hit, dies once, and leaves nothing running once its death has played out.
class EveryMonsterTest : public MonsterTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryMonsterTest, ItFightsTakesAHitDiesOnceAndLeavesNothingRunning) {
    const std::string kind = GetParam();
    const int routinesBefore = Routines::Count();
    const std::string& prefab = GAssetMgr::GetRoleAssetData(kind)->prefabPath;
    const Ref<AIBehaviour> monster = BringWaveEnemy(prefab, Middle(), kind == "brooder" ? "Left" : "");
    const Ref<RoleProperty> numbers = monster->GetRoleProperty();
    StepSeconds(4);
    ASSERT_FALSE(numbers->IsDead());

    // One that hides cannot be hit until it shows itself.
    EXPECT_TRUE(StepUntil([&] { return numbers->Targetable(); }, 9));

    const float heart = numbers->Heart();
    monster->Hitted({.enemyRole = Player(), .damage = 1});
    EXPECT_LT(numbers->Heart(), heart);

    KillAll();
    EXPECT_EQ(std::ranges::count(dead, numbers), 1);
    StepSeconds(6);
    KillAll();
    EXPECT_EQ(GGameState::CurrentRoomEnemySum(), 0);
    StepSeconds(6);
    EXPECT_LE(Routines::Count(), routinesBefore) << "something of it still runs";
}

// One run for each monster of the asset table: all in one run is more than a test's time allows.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryMonsterTest, testing::ValuesIn(KindsOf(EnemyFamily::Monster)),
                         [](const auto& info) { return info.param; });

TEST_F(MonsterTest, TheGazerKeepsItsDistanceWindsUpAndLaysFourRingsThatLeaveTogether) {
    const Ref<AIBehaviour> gazer = BringWaveEnemy("gazer", Middle());
    const auto weapon = gazer->GetComponent<NMonster1Weapon>();

    ASSERT_TRUE(StepUntil([&] { return Clip(gazer) == "QIANYAO"; }, 8)) << "it never arrives";
    const float apart = glm::distance(PositionOf(gazer), Vector2(Player()->RoleCenterPos()));
    EXPECT_GT(apart, 0.8f);
    EXPECT_LT(apart, 2.3f);
    EXPECT_EQ(ShotsOf(weapon), 0) << "it fires before it winds up";

    ASSERT_TRUE(StepUntil([&] { return ShotsOf(weapon) > 0; }, 3));
    EXPECT_EQ(ShotsOf(weapon), 10) << "a ring leaves as one";
    StepSeconds(1.6f);
    EXPECT_EQ(ShotsOf(weapon), 40);
    for (const auto bullet : FlyingBullets()) EXPECT_GT(bullet->Speed(), 0);

    // It stares on for five seconds, walks to another spot and fires again.
    StepSeconds(3);
    EXPECT_EQ(ShotsOf(weapon), 40);
    EXPECT_TRUE(StepUntil([&] { return ShotsOf(weapon) > 40; }, 10));
}

TEST_F(MonsterTest, AGazerWhoseWalkComesToNothingTakesAnotherSpot) {
    const Ref<AIBehaviour> gazer = BringWaveEnemy("gazer", Middle());
    Step();
    gazer->GetComponent<GFollowCom>()->StopFollow();
    EXPECT_TRUE(StepUntil([&] { return ShotsOf(gazer->GetComponent<NMonster1Weapon>()) > 0; }, 8));
}

TEST_F(MonsterTest, TheBrooderLaysThreeLarvaeFromItsMouthAndEightMoreAsItBursts) {
    Bystander();
    struct Side {
        std::string param;
        const char *laying, *bursting;
    };
    // One without a side lays and bursts as the right-hand one.
    for (const Side& side : {Side{"Left", "ATTACK-LEFT", "DEAD_L"}, Side{"Right", "ATTACK-RIGHT", "DEAD_R"},
                             Side{"", "ATTACK-RIGHT", "DEAD_R"}}) {
        SCOPED_TRACE(side.param);
        const Ref<AIBehaviour> brooder = BringWaveEnemy("brooder", Middle(), side.param);
        const int before = GGameState::CurrentRoomEnemySum();
        ASSERT_TRUE(StepUntil([&] { return GGameState::CurrentRoomEnemySum() > before; }, 3));
        EXPECT_EQ(Clip(brooder), side.laying);
        EXPECT_EQ(GGameState::CurrentRoomEnemySum(), before + 3);
        ASSERT_EQ(brooder.As<NMonster_5AIB>()->mEnemies.size(), 3u);

        const int shots = EnemyShots();
        Kill(brooder->GetRoleProperty());
        const int afterDeath = GGameState::CurrentRoomEnemySum();
        EXPECT_EQ(Clip(brooder), side.bursting);
        ASSERT_TRUE(StepUntil([&] { return EnemyShots() > shots; }, 5)) << "it never bursts";
        EXPECT_EQ(EnemyShots() - shots, 20);
        EXPECT_EQ(GGameState::CurrentRoomEnemySum(), afterDeath + 8) << "the larvae of its burst are not counted";
        for (const Ref<RoleProperty> enemy : LivingEnemies()) {
            if (enemy->RoleName() == "larva") Kill(enemy);
        }
        StepSeconds(3);
    }
}

TEST_F(MonsterTest, ALarvaHatchesChasesAndTurnsIntoAShotWhenKilled) {
    Bystander();
    const Ref<AIBehaviour> larva = BringWaveEnemy("larva", Middle());
    EXPECT_FALSE(larva->HitCol2D()->Enabled()) << "an egg can be shot";
    ASSERT_TRUE(StepUntil([&] { return larva->HitCol2D()->Enabled(); }, 4));
    const float start = glm::distance(PositionOf(larva), PositionOf(Player()));
    StepSeconds(3);
    EXPECT_LT(glm::distance(PositionOf(larva), PositionOf(Player())), start - 0.3f) << "it does not chase";

    const int shots = EnemyShots();
    Kill(larva->GetRoleProperty());
    ASSERT_TRUE(StepUntil([&] { return EnemyShots() > shots; }, 3));
    EXPECT_EQ(EnemyShots() - shots, 1);
    EXPECT_FALSE(larva->GetSceneObject()->ActiveInHierarchy());
    EXPECT_TRUE(StepUntil([&] { return !larva; }, 8)) << "it outlives its shot";
}

TEST_F(MonsterTest, TheStomperStepsUpWarnsAndLaysFiveRingsThatHangThenFly) {
    // Along the open row through the middle, where no ring touches a wall.
    PlacePlayer(Cell(16, 6, hallRows));
    const Ref<AIBehaviour> stomper = BringWaveEnemy("stomper", Cell(4, 6, hallRows));
    const auto weapon = stomper->GetComponent<NMonster2Weapon>();
    // It hears that it has found the player a second time, and still lays one set of rings.
    stomper->BeFoundTarget();

    const float start = glm::distance(PositionOf(stomper), PositionOf(Player()));
    ASSERT_TRUE(StepUntil([&] { return weapon->attackTip->IsPlaying(); }, 30)) << "it never comes near";
    EXPECT_LT(glm::distance(PositionOf(stomper), PositionOf(Player())), start - 1.5f);
    EXPECT_NEAR(weapon->attackTip->GetTransform()->Position().z, 0.94f, 0.0001f);

    ASSERT_TRUE(StepUntil([&] { return ShotsOf(weapon) > 0; }, 1.2f));
    StepSeconds(1);
    EXPECT_EQ(ShotsOf(weapon), 75);
    for (const auto bullet : FlyingBullets()) EXPECT_FALSE(bullet->canMove) << "a ring flies before the rest";
    StepSeconds(0.5f);
    for (const auto bullet : FlyingBullets()) EXPECT_TRUE(bullet->canMove);
    StepSeconds(3);
    EXPECT_EQ(ShotsOf(weapon), 75);
}

TEST_F(MonsterTest, TheStomperTurnsShotsHardensAndBurstsAsItDies) {
    Bystander();
    const Ref<AIBehaviour> stomper = BringWaveEnemy("stomper", Cell(9, 2, hallRows));
    StepSeconds(1);

    const Ref<BulletBase> shot = BulletBase::Take("prefabs/bullet/pistolBullet");
    shot->SetCastTag(ConstDefine::EnemyTag);
    shot->SetOwner(Player());
    stomper->Hitted({.attackEntity = shot, .damage = 20});
    EXPECT_EQ(shot->castTag, ConstDefine::PlayerTag);
    EXPECT_EQ(shot->Owner(), stomper->GetRoleProperty());
    EXPECT_EQ(stomper->GetRoleSkinType(), RoleSkinType::FLESH);

    stomper->Hitted({.enemyRole = Player(), .damage = 4});
    EXPECT_EQ(stomper->GetRoleSkinType(), RoleSkinType::STEEL) << "24 points do not harden it";
    const float hardened = stomper->GetRoleProperty()->Heart();
    stomper->Hitted({.enemyRole = Player(), .damage = 5});
    EXPECT_EQ(stomper.As<NMonster_2AIB>()->HittedTotal(), 0) << "a hardened stomper counts";
    EXPECT_LT(stomper->GetRoleProperty()->Heart(), hardened);
    StepSeconds(3.2f);
    EXPECT_EQ(stomper->GetRoleSkinType(), RoleSkinType::FLESH);

    const int shots = EnemyShots();
    Kill(stomper->GetRoleProperty());
    StepSeconds(1.5f);
    EXPECT_EQ(EnemyShots() - shots, 100);
    for (const auto bullet : FlyingBullets()) EXPECT_FALSE(bullet->canMove);
    StepSeconds(0.6f);
    for (const auto bullet : FlyingBullets()) EXPECT_TRUE(bullet->canMove);
}

TEST_F(MonsterTest, TheJellyCountsHitsBreaksAndGathersAndThenDies) {
    struct Case {
        float heart;
        int breaksAt, diesAt;
    };
    for (const Case& jelly : {Case{3, 3, 6}, Case{2.5f, 3, 6}}) {
        SCOPED_TRACE(jelly.heart);
        const Ref<AIBehaviour> blob = BringWaveEnemy(
            "jelly", Middle(), "", [&](Ref<AIBehaviour> made) { made->GetRoleProperty()->SetHeart(jelly.heart); });
        StepSeconds(0.5f);
        for (int hit = 1; hit <= jelly.diesAt; ++hit) {
            blob->Hitted({.enemyRole = Player(), .damage = 100});
            if (hit == jelly.breaksAt) {
                EXPECT_EQ(blob->GetRoleState(), RoleState::BREAK);
            }
            EXPECT_EQ(blob->GetRoleState() == RoleState::DEAD, hit == jelly.diesAt) << hit;
            StepSeconds(0.3f);
        }
        blob->Hitted({.enemyRole = Player(), .damage = 100});
        EXPECT_EQ(std::ranges::count(dead, blob->GetRoleProperty()), 1);
    }
}

}  // namespace

namespace {

TEST_F(MonsterTest, TheStalkerAimsOnlyAtATargetInPlainSightAndStopsAtDeath) {
    const Ref<AIBehaviour> stalker = BringTrapEnemy("stalker", Middle());
    // It looks for nobody, and so does nothing until it is told whom to watch.
    StepSeconds(5);
    EXPECT_NE(stalker->GetRoleState(), RoleState::ATTACK);

    stalker->SetAttackRoleTarget(Player());
    ASSERT_TRUE(StepUntil([&] { return stalker->GetRoleState() == RoleState::ATTACK; }, 5));
    // It crouches to its last frame, and holds its aim there.
    const auto shown = [&] {
        return stalker->GetTransform()->Find("renderer")->GetComponent<SpriteRenderer>()->GetSprite()->Name();
    };
    StepSeconds(1.5f);
    EXPECT_TRUE(shown().starts_with("t_ATTACK") && shown().ends_with("_9")) << shown();

    KillOff(stalker);
    StepSeconds(10);
    EXPECT_EQ(stalker->GetRoleState(), RoleState::DEAD) << "it aims again once dead";
}

TEST_F(MonsterTest, TheStalkerDoesNotAimThroughAWall) {
    // A crate of the upper left quarter stands between them.
    PlacePlayer(Cell(4, 1, hallRows));
    const Ref<AIBehaviour> stalker = BringTrapEnemy("stalker", Cell(4, 5, hallRows));
    stalker->SetAttackRoleTarget(Player());
    StepSeconds(9);
    EXPECT_NE(stalker->GetRoleState(), RoleState::ATTACK);
}

}  // namespace

namespace {

// Across the furnace's chimney from the player, near enough to attack but for the wall: it goes round, and lays
// its rings only where nothing stands between them.
TEST_F(MonsterTest, TheStomperGoesRoundAWallInsteadOfWaitingBehindIt) {
    constexpr int furnaceRows = 13;
    EnterRoom("room_12");
    PlacePlayer(Cell(9, 2, furnaceRows));
    const Ref<AIBehaviour> stomper = BringWaveEnemy("stomper", Cell(9, 9, furnaceRows));
    const auto weapon = stomper->GetComponent<NMonster2Weapon>();

    ASSERT_TRUE(StepUntil([&] { return weapon->attackTip->IsPlaying(); }, 40)) << "it never comes round";
    const Vector2 feet = stomper->GetTransform()->Position();
    EXPECT_FALSE(Physics::FirstOnLine(feet, Vector2(Player()->GetTransform()->Position()), ConstDefine::Barrier2xLayer))
        << "it attacks through the chimney from (" << feet.x << ", " << feet.y << ")";
}

// Found within its reach, it rests before its first rings; a player who walks off meanwhile is followed, and so is one
// whom it had stopped following.
TEST_F(MonsterTest, TheStomperFollowsAPlayerWhoLeavesItsReachWhileItRests) {
    PlacePlayer(Cell(9, 7, hallRows));
    const Ref<AIBehaviour> stomper = BringWaveEnemy("stomper", Cell(9, 5, hallRows));
    Step();
    PlacePlayer(Cell(2, 11, hallRows));
    const auto distance = [&] {
        return glm::distance(Vector2(stomper->GetTransform()->Position()),
                             Vector2(Player()->GetTransform()->Position()));
    };
    const float start = distance();
    StepSeconds(8);
    EXPECT_LT(distance(), start - 1) << "it stamps on the spot";

    stomper->StopFollow();
    const float stopped = distance();
    StepSeconds(6);
    EXPECT_LT(distance(), stopped - 0.5f) << "a stopped follow is never taken up again";
}

// Nothing in a fight asks for these; a stomper that did would bring them about so.
TEST_F(MonsterTest, TheStompersSummonBringsAHatchlingThatDiesFiveSecondsLaterAndItsShotsPopUp) {
    Bystander();
    const Ref<AIBehaviour> stomper = BringWaveEnemy("stomper", Cell(3, 6, hallRows));
    StepSeconds(0.5f);
    stomper->GetComponent<NMonster2Weapon>()->ShootCast(Player()->GetTransform(), stomper->GetTransform()->Position(),
                                                        "Player", "defence");
    Step(2);
    const auto hatchlings = [] {
        auto roles = Scenes::FindAll<NMonster_2AIB_Child>();
        std::erase_if(roles, [](auto role) { return role->GetRoleState() == RoleState::DEAD; });
        return roles.size();
    };
    EXPECT_EQ(hatchlings(), 1u);
    StepSeconds(4.5f);
    EXPECT_EQ(hatchlings(), 1u);
    StepSeconds(1);
    EXPECT_EQ(hatchlings(), 0u);

    stomper.As<NMonster_2AIB>()->CreateBullet();
    const auto shown = [] {
        return std::ranges::count_if(Scenes::FindAll<BulletBase>(),
                                     [](auto bullet) { return bullet->recyclePath == "prefabs/bullet/bullet_1"; });
    };
    Step();
    const auto early = shown();
    StepSeconds(0.6f);
    EXPECT_LT(early, 10);
    EXPECT_EQ(shown(), 10);
}

}  // namespace
