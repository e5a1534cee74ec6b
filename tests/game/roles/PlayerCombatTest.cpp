/*
 * Covers the player in a fight: what a hit costs, dying and reviving, aiming, shooting and
 * reloading. The fixture spawns the player for every test, and Arm adds a pistol where one is
 * needed. Many results are read from recorded messages, whose lists keep filling while the test
 * runs, so their order is checked as well as their values. Hitted respects the protected time
 * after a hit, whereas Damage goes past it, and the tests pick between them on purpose.
 */
#include "RolesTest.h"
#include "engine/physics/Spring.h"
#include "game/bullet/BulletBase.h"
#include "game/weapon/IndWeaponBase.h"

namespace {

using testing::ElementsAre;

class PlayerCombat : public RolesTest {
protected:
    PlayerCombat() { SpawnPlayer(); }

    Ref<IndWeaponBase> Arm() {
        const Ref<IndWeaponBase> gun = SpawnAt("prefabs/gun/pistol", Place())->GetComponent<IndWeaponBase>();
        player->GetWeapon(gun);
        Step();
        return gun;
    }
};

// Part hearts are rounded up: 0.3 takes the player from 6 to 5, and 2.01 takes 4 down to 1. A hurt
// time of 0.2 does not shorten the window below about a second, since the hit after 0.9 seconds is
// still ignored and the one after 1.1 counts.
TEST_F(PlayerCombat, OneHitOpensAWindowThatOnlyHolyHitsPass) {
    const auto& hearts = RecordMessages<float>("SetPlayerLife", 1);
    Stats().SetHurtGodTime(0.2f);
    player->Hitted({.damage = 0.3f});
    player->Hitted({.damage = 1});
    player->Hitted({.hitType = HitType::HOLY, .damage = 1});
    StepSeconds(0.9f);
    player->Hitted({.damage = 1});
    StepSeconds(0.2f);
    player->Hitted({.damage = 2.01f});
    EXPECT_THAT(hearts, ElementsAre(5, 4, 1));
}

// God mode swallows a hit without using up a shield. The next two hits empty the boom shields, the
// third takes the plain shield, and only the fourth costs a heart, which makes three absorbed
// hits. Damage works here although the first Hitted has opened the protected time.
TEST_F(PlayerCombat, GodModeThenBoomShieldsThenShieldsComeBeforeHearts) {
    const int& absorbed = CountMessages("ShieldNumMinus");
    Stats().SetBoomShield(2);
    Stats().SetShieldNum(1);
    Stats().SetGodMode(true);
    player->Damage({.damage = 1});
    Stats().SetGodMode(false);

    player->Hitted({.damage = 1});
    EXPECT_TRUE(Stats().HurtGodMode());
    player->Damage({.damage = 1});
    EXPECT_EQ(Stats().ShieldNum(), 1);
    player->Damage({.damage = 1});
    EXPECT_EQ(Stats().Heart(), 6);
    player->Damage({.damage = 1});
    EXPECT_EQ(Stats().Heart(), 5);
    EXPECT_EQ(absorbed, 3);
}

// A slaying hit brings the hearts down to 1 first, and another takes that one. After the first 0
// the spare life brings a heart back; after the next 0 no revival follows. The closing hit on the
// dead player must not send a second RoleDie.
TEST_F(PlayerCombat, ASlayingHitLeavesOneHeartAndASpareLifeComesBeforeTheOneDeath) {
    const auto& killers = RecordMessages<Ref<GameEntityBase>>("RoleDie", 1);
    const auto& hearts = RecordMessages<float>("SetPlayerLife", 1);
    const Ref<GameEntityBase> blade = MakeWith<GameEntityBase>();
    Stats().SetGameLife(2);
    player->Damage({.damage = 1, .damageType = BulletDamageType::SLAY});
    for (int hit = 0; hit < 3; ++hit) player->Damage({.attackEntity = blade, .damageType = BulletDamageType::SLAY});
    player->Damage({.damage = 1});

    EXPECT_THAT(hearts, ElementsAre(5, 1, 0, 1, 0, 0));
    EXPECT_THAT(killers, ElementsAre(blade));
    EXPECT_FALSE(player->ActiveSelf());
}

// The revival protects against HOLY hits too, which the window after an ordinary hit lets through.
// At 4.1 seconds a plain hit counts again, and the body is fully opaque.
TEST_F(PlayerCombat, ARevivalShedsASlowAndProtectsForFourSeconds) {
    player->ChangeEntitySpeed(-0.4f);
    player->Die();
    Stats().SetHeart(3);
    player->Relive();
    EXPECT_EQ(Stats().MoveSpeedRate(), 1);

    StepSeconds(3.9f);
    player->Hitted({.hitType = HitType::HOLY, .damage = 1});
    EXPECT_EQ(Stats().Heart(), 3);
    StepSeconds(0.2f);
    player->Hitted({.damage = 1});
    EXPECT_EQ(Stats().Heart(), 2);
    EXPECT_EQ(Stats().BodySprite()->GetColor().a, 1);
}

TEST_F(PlayerCombat, TouchingAnEnemyHurtsUnlessItIsAGhost) {
    const auto& hits = RecordMessages<HitInfoStu>("RoleHitted");
    const Ref<RoleProperty> enemy = Enemy({0, 0.1f})->GetRoleProperty();
    enemy->SetSkinType(RoleSkinType::GHOST);
    Step(5);
    EXPECT_TRUE(hits.empty());
    enemy->SetSkinType(RoleSkinType::STEEL);
    // In 1.5 seconds of contact the protected second leaves room for exactly two hits: one at the
    // start and one after it runs out.
    StepSeconds(1.5f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].enemyRole, enemy);
}

// Directions must be taken relative to the player. Measured from the origin, this place would
// itself give about (0.83, -0.55) instead of straight up.
TEST_F(PlayerCombat, ShootsAlongTheStickHoweverFarFromTheOrigin) {
    PlaceAt({300, -200});
    const Ref<IndWeaponBase> gun = Arm();
    const auto& bullets = RecordMessages<Ref<BulletBase>>("BulletShoot");
    HoldAim({0, 1});
    ASSERT_TRUE(StepUntil([&] { return !bullets.empty(); }));
    EXPECT_THAT(bullets[0]->Direct(), IsWithin(Vector2(0, 1), 0.1f));
    EXPECT_THAT(Normalized(Vector2(gun->GetWeaponeFireWorldPos()) - Place()), IsWithin(Vector2(0, 1), 0.2f));
}

TEST_F(PlayerCombat, ShootsAlongAWallThatItIsPressedAgainst) {
    Arm();
    const int& shots = CountMessages("BulletShoot");
    for (const Vector2 toWall : {Vector2(1, 0), Vector2(-1, 0), Vector2(0, 1), Vector2(0, -1)}) {
        // Swapping the coordinates turns the direction to the wall into one along it. The wall is
        // then 0.2 thick and 20 long on the right axes for every side.
        const Vector2 along{toWall.y, toWall.x};
        const Ref<SceneObject> wall = Wall(toWall * 0.6f, glm::abs(toWall) * 0.2f + glm::abs(along) * 20.0f);
        PlaceAt({});
        HoldMove(toWall);
        StepSeconds(1);
        // shots is a live reference, so the count has to be copied before firing.
        const int before = shots;
        HoldAim(along);
        ReleaseAim();
        EXPECT_GT(shots, before) << toWall.x << ", " << toWall.y;
        wall->Destroy();
    }
}

// Aiming without a direction lets the game choose. The dummy at 0.8 is closer than the first one
// but has no hearts, so it is passed over. The third appears at about 0.72 once a target is held:
// it is spared for 0.9 seconds and hit within 1.6.
TEST_F(PlayerCombat, AutoAimKeepsItsTargetForASecondAndThenTakesTheNearestLivingOne) {
    Arm();
    const Ref<TargetDummy> first = Enemy({1, 0.15f});
    Enemy({0, 0.8f})->GetRoleProperty()->SetHeart(0);
    HoldAim();
    const Ref<TargetDummy> nearer = Enemy({-0.7f, 0.15f});
    StepSeconds(0.9f);
    EXPECT_FALSE(first->hits.empty());
    EXPECT_TRUE(nearer->hits.empty());
    StepSeconds(0.7f);
    EXPECT_FALSE(nearer->hits.empty());
}

TEST_F(PlayerCombat, AnOpenViewHoldsFireAndAnEmptyClipReloads) {
    const Ref<IndWeaponBase> gun = Arm();
    const int& shots = CountMessages("WeaponShoot");
    MessageCenter::MessageDispatch("UIViewOpen", {true});
    HoldAim({1, 0});
    StepSeconds(1);
    EXPECT_EQ(shots, 0);
    MessageCenter::MessageDispatch("UIViewOpen", {false});
    // The aim is still held, so firing resumes by itself. More shots than one clip holds can only
    // come after a reload.
    EXPECT_TRUE(StepUntil([&] { return shots > gun->BulletClipLimit(); }));
}

// The package must treat the reference to a destroyed gun as an empty hand: aiming, reloading and
// hiding do nothing harmful, and the next gun takes slot 0.
TEST_F(PlayerCombat, ADestroyedGunCountsAsNone) {
    Arm()->GetSceneObject()->Destroy();
    HoldAim({1, 0});
    PressKey(KeyCode::R);
    player->HideHandWeapons();
    EXPECT_TRUE(player->Package()->Weapons().empty());
    EXPECT_FALSE(player->Package()->GetWeapon(0));
    const Ref<IndWeaponBase> next = Arm();
    EXPECT_EQ(player->Package()->GetWeapon(0), next);
}

// The counts cover the whole scene, so a further Body or Spring on the player would change them.
// The positions rely on FindAll listing the links from the given end onwards.
TEST_F(PlayerCombat, AChainHangsBetweenItsEnds) {
    player->createSuolian({2, 2, 0});
    StepSeconds(0.2f);
    EXPECT_EQ(Scenes::FindAll<Spring>().size(), 36u);
    const auto links = Scenes::FindAll<Body>();
    ASSERT_EQ(links.size(), 20u);
    EXPECT_THAT(links.front()->GetTransform()->Position(), IsNear({2, 2}));
    EXPECT_LT(links[18]->GetTransform()->Position().x, 1.9f);
}

TEST_F(PlayerCombat, AnUnsupportedOperationIsLoggedAndTheGameGoesOn) {
    // Calls it from inside a tween, so the error arises in the middle of a frame and the second
    // step shows that the game carries on.
    Tweens::DelayedCall(0, [this] { player->BeFoundTarget(); });
    Step(2);
    ExpectFault("RolePlayer::BeFoundTarget is not implemented");
}

// The dash starts 0.3 seconds into the reload and must neither cancel it nor leave it hanging, so
// the clip ends up full.
TEST_F(PlayerCombat, ADashDuringAReloadLetsItFinish) {
    const Ref<IndWeaponBase> gun = Arm();
    gun->SetBulletClipCount(1);
    PlayerInputAdapter::Execute(PlayerInputAdapter::PlayerInputType::RELOAD);
    StepSeconds(0.3f);
    PlayerInputAdapter::Execute(PlayerInputAdapter::PlayerInputType::JUMP);
    StepSeconds(2.5f);
    EXPECT_FALSE(gun->IsReloading());
    EXPECT_EQ(gun->BulletClipCount(), gun->_BulletClipLimit());
}

}  // namespace
