/*
 * Fits items from the templates and wakes them by dispatching by hand the messages of a fight,
 * such as RoleHitted, RoleDie and ShieldNumMinus. Bullet and ShotBy build what those messages
 * carry, so no real hit or death is needed. Step and StepSeconds then run the time on which lent
 * speed, echoes and flashes depend. Expected shares are worked out from the gun's table row,
 * through BaseDamage and BaseInterval.
 */
#include "game/bullet/BulletBase.h"
#include "game/core/data/GAssetMgr.h"
#include "game/prosthesis/ItemTest.h"
#include "game/roles/IRoleActionListen.h"

namespace {

// The items that answer play, by the messages that the roles and bullets send.
class ScriptedItemsTest : public ItemTest {
protected:
    // Takes an offset from the player, so {3, 0} puts the scout three units to the right.
    Ref<RoleProperty> Scout(Vector2 offset) {
        const auto body = Templates::Spawn("prefabs/enemy/scout");
        GameMgr::AddEntityToRoom(body);
        body->GetTransform()->SetPosition(Util::WorldPosTranslateZ({PositionOf(Player()) + offset, 0}));
        Step();
        return body->GetComponent<RoleProperty>();
    }

    // A bullet in flight, of `owner`, at `at`.
    static Ref<BulletBase> Bullet(Ref<RoleProperty> owner, Vector2 at, Vector2 dir = {1, 0}) {
        const auto bullet = BulletBase::Take("prefabs/bullet/pistolBullet");
        bullet->SetOwner(owner);
        bullet->SetWorldPosition({at, 0});
        // The tag names the side that the bullet is meant to strike: enemies for the player's own
        // bullet, the player for anyone else's.
        bullet->SetCastTag(owner == Player() ? ConstDefine::EnemyTag : ConstDefine::PlayerTag);
        // Speed 2 is the number that the flash test compares with. The unlimited range keeps
        // distance from ending a bullet during the seconds that the tests wait.
        bullet->Shoot({dir, 0}, 2, GunStats::unlimitedRange, 1);
        return bullet;
    }

    // Tells of a hit without a collision: the bullet starts 3 units above `hit` and flies
    // sideways, and serves just as the attackEntity of the record.
    static void ShotBy(Ref<RoleProperty> shooter, Ref<RoleProperty> hit) {
        const HitInfoStu record{.attackEntity = Bullet(shooter, PositionOf(hit) + Vector2(0, 3)), .damage = 1};
        MessageCenter::MessageDispatch("RoleHitted", {record, hit});
    }

    // Reads the row of the gun in hand at the moment of the call, so a Swap changes the answer.
    // Item effects are not in it.
    static float BaseDamage() { return GAssetMgr::GetWeaponInfo(Hand()->GunID())->damage; }
    static float BaseInterval() { return GAssetMgr::GetWeaponInfo(Hand()->GunID())->shootInterval; }
};

TEST_F(ScriptedItemsTest, LostHeartsRaiseDamageAndTheNextCopyCarriesOn) {
    const float damage = Hand()->Damage(), base = BaseDamage();
    // The shotgun's numbers are taken while it is not in hand and before any copy is fitted.
    const float shotgunDamage = shotgun->Damage(), shotgunBase = GAssetMgr::GetWeaponInfo(shotgun->GunID())->damage;
    const auto first = Give("wrathCore"), second = Give("wrathCore");
    Fit(first);
    // The raise is the lost part of the hearts: (10 - 3) / 10 = 0.7 of the row's damage.
    EXPECT_FLOAT_EQ(Hand()->Damage(), damage + base * 0.7f) << "3 hearts of 10";

    Player()->SetHeart(5);
    // The message reports the change of hearts to its listeners. From here the lost part is (10 -
    // 5) / 10 = 0.5.
    MessageCenter::MessageDispatch("RoleHeartReturn", {Player(), 2});
    EXPECT_FLOAT_EQ(Hand()->Damage(), damage + base * 0.5f);

    Fit(second);
    Swap();
    // Two worn copies still give 0.5 and not 1, so their raises do not add up.
    EXPECT_FLOAT_EQ(shotgun->Damage(), shotgunDamage + shotgunBase * 0.5f) << "a gun taken later";
    TakeOff(first);
    EXPECT_FLOAT_EQ(shotgun->Damage(), shotgunDamage + shotgunBase * 0.5f) << "the copy that stays carries on";
    TakeOff(second);
    EXPECT_FLOAT_EQ(shotgun->Damage(), shotgunDamage);
    Swap();
    // The pistol is back at its first damage as well, although both copies came off while the
    // shotgun was in hand.
    EXPECT_FLOAT_EQ(Hand()->Damage(), damage);
}

TEST_F(ScriptedItemsTest, TwoShieldCopiesLeaveTheBestChanceWhenOneComesOff) {
    const auto first = Give("bubbleBand"), second = Give("bubbleBand");
    Fit(first);
    Fit(second);
    // Two copies give 800 together, the same as the one that stays on below, so the chance is not
    // a sum.
    EXPECT_EQ(Player()->CreateSheildPercent(), 800);
    TakeOff(first);
    EXPECT_EQ(Player()->CreateSheildPercent(), 800);
    TakeOff(second);
    EXPECT_EQ(Player()->CreateSheildPercent(), 0);
}

TEST_F(ScriptedItemsTest, EachWornItemSpeedsTheGunAndACarriedOneCountsForNothing) {
    // Each worn item takes 1/24 of the row's interval. The clockwork heart counts itself: one worn
    // item gives one share, two give two.
    const float interval = Hand()->shootInterval, share = BaseInterval() / 24;
    const auto clock = Give("clockworkHeart");
    Fit(clock);
    EXPECT_NEAR(Hand()->shootInterval, interval - share, 1e-5f);
    const auto other = Give("steadyGrip");
    Fit(other);
    EXPECT_NEAR(Hand()->shootInterval, interval - 2 * share, 1e-5f);

    // This item is given but not fitted, so neither its coming nor its going may move the
    // interval.
    PlayerPackage()->RemoveProsthesisFromPack(Give("looseSprocket"));  // Sold, as the machine takes it.
    Step();
    EXPECT_NEAR(Hand()->shootInterval, interval - 2 * share, 1e-5f);
    TakeOff(other);
    Step();
    EXPECT_NEAR(Hand()->shootInterval, interval - share, 1e-5f);
    TakeOff(clock);
    Step();
    EXPECT_NEAR(Hand()->shootInterval, interval, 1e-5f);
}

TEST_F(ScriptedItemsTest, KillRushesOverlapWithoutLeavingSpeedBehind) {
    const float speed = Player()->MoveSpeed();
    const auto enemy = Scout({3, 0});
    Fit(Give("killRush"));
    float fastest = speed;
    for (int kill = 0; kill < 3; ++kill) {
        // The same scout is reported dead three times. It is just the message that counts here,
        // and the scout itself stays.
        MessageCenter::MessageDispatch("RoleDie", {enemy, Bullet(Player(), PositionOf(enemy)), Player()});
        // Twelve frames between kills let the rushes overlap, and the peak is sampled in each
        // frame because a rush may have passed it by the end.
        for (int frame = 0; frame < 12; ++frame) {
            Step();
            fastest = std::max(fastest, Player()->MoveSpeed());
        }
    }
    // Three rushes added up would reach speed + 15.
    EXPECT_FLOAT_EQ(fastest, speed + 5) << "one full rush at most";
    StepSeconds(7);
    EXPECT_FLOAT_EQ(Player()->MoveSpeed(), speed);
}

TEST_F(ScriptedItemsTest, SpeedStillLentIsGivenBackAtRemoval) {
    const float speed = Player()->MoveSpeed();
    const auto enemy = Scout({3, 0});
    const auto spur = Give("spurSpring");
    Fit(spur);
    ShotBy(Player(), enemy);
    StepSeconds(2);
    ShotBy(Player(), enemy);
    // Two hits lend 0.5 each.
    EXPECT_FLOAT_EQ(Player()->MoveSpeed(), speed + 1);
    StepSeconds(3.5f);
    // At 5.5 s the first loan is over, while the second, 3.5 s old, still runs. TakeOff then has
    // to return that 0.5 before its time.
    EXPECT_FLOAT_EQ(Player()->MoveSpeed(), speed + 0.5f) << "the first has been paid back";
    TakeOff(spur);
    EXPECT_FLOAT_EQ(Player()->MoveSpeed(), speed);
}

TEST_F(ScriptedItemsTest, AFollowUpHitComesOnceASecondLaterAndStartsNoOther) {
    const auto enemy = Scout({3, 0});
    Fit(Give("echoHammer"));
    // The reference follows a list that grows with each message, so it is taken before the shots.
    // The two shots themselves make the first two entries.
    const auto& hits = RecordMessages<HitInfoStu>("RoleHitted");
    ShotBy(Player(), enemy);
    ShotBy(Player(), enemy);  // Within the second: no second echo.
    StepSeconds(0.9f);
    EXPECT_EQ(hits.size(), 2u);
    // Now 1.2 s after the shots, and the one echo has come as the third entry.
    StepSeconds(0.3f);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits.back().hitType, HitType::DOUBLE);
    EXPECT_EQ(hits.back().damage, 1);
    // The echo is a RoleHitted message too. Two quiet seconds show that it does not set off
    // another.
    StepSeconds(2);
    EXPECT_EQ(hits.size(), 3u);
}

TEST_F(ScriptedItemsTest, AStandingFlashStopsOnlyTheBulletsInItAndEndsWithTheItem) {
    const auto flash = Give("panicFlash");
    Fit(flash);
    Fit(Give("shrinkField"));  // A field of the same tag, which stops nothing.
    const auto enemy = Scout({3, 0});
    const auto near = Bullet(enemy, PositionOf(Player()) + Vector2(0.5f, 0.1f), {1, 0});
    Step();
    EXPECT_GT(near->Speed(), 0) << "before the shield is lost";

    MessageCenter::MessageDispatch("ShieldNumMinus", {Player()});
    // Placed inside the flash after the message, so it is stopped by the standing flash and not by
    // the moment of the blow.
    const auto caught = Bullet(enemy, PositionOf(Player()) + Vector2(0.5f, 0.1f), {1, 0});
    StepSeconds(1);
    EXPECT_EQ(caught->Speed(), 0);
    StepSeconds(3);
    EXPECT_EQ(caught->Speed(), 0) << "it waits";
    // The waits add up to 1 + 3 + 2.9 = 6.9 s, just short of the full 7, hence the tolerance
    // around speed 2.
    StepSeconds(2.9f);
    EXPECT_NEAR(caught->Speed(), 2, 0.05f) << "and is nearly back 5 + 2 s after the flash";

    MessageCenter::MessageDispatch("ShieldNumMinus", {Player()});
    TakeOff(flash);
    const auto late = Bullet(enemy, PositionOf(Player()) + Vector2(0.5f, 0.1f), {1, 0});
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(late->Speed(), 2) << "the flash went with the item";
}

TEST_F(ScriptedItemsTest, TheFieldShrinksOpposingBulletsAndHidesWhenTakenOff) {
    const auto field = Give("shrinkField");
    Fit(field);
    const auto enemy = Scout({3, 0});
    // Both bullets start 0.3 from the player and fly the same way, so the owner is what decides
    // which one shrinks.
    const auto theirs = Bullet(enemy, PositionOf(Player()) + Vector2(0.3f, 0), {0, 1});
    const auto mine = Bullet(Player(), PositionOf(Player()) + Vector2(-0.3f, 0), {0, 1});
    StepSeconds(0.8f);
    EXPECT_NEAR(theirs->GetTransform()->LocalScale().x, 0.5f, 1e-3f);
    EXPECT_EQ(mine->GetTransform()->LocalScale().x, 1);
    TakeOff(field);
    Step();
    // A fresh bullet is needed, because the earlier one has already been shrunk and could not show
    // that the field is gone.
    const auto after = Bullet(enemy, PositionOf(Player()) + Vector2(0.3f, 0), {0, 1});
    StepSeconds(0.8f);
    EXPECT_EQ(after->GetTransform()->LocalScale().x, 1);
}

}  // namespace
