/*
 * Fits number-changing items on the player or a scout and compares hearts, gun stats, speed and
 * flags before the fit, while worn and after removal. Some items are built from inline JSON, so
 * the numbers under test stand beside the checks, and the two auras come from templates. Baselines
 * are read before Fit, because a value read later already holds the item's share. The auras also
 * need time, which StepSeconds supplies between the checks.
 */
#include "game/AI/AIBehaviour.h"
#include "game/core/data/GAssetMgr.h"
#include "game/prosthesis/ItemTest.h"
#include "game/roles/action/RoleAction.h"

namespace {

class NumberSetItemsTest : public ItemTest {
protected:
    // Takes a place in the room, not an offset, so callers add PositionOf(Player()) themselves.
    // The scout joins the room before it is moved, and one step passes before its properties are
    // handed out.
    Ref<RoleProperty> Scout(Vector2 position) {
        const auto enemy = Templates::Spawn("prefabs/enemy/scout");
        GameMgr::AddEntityToRoom(enemy);
        enemy->GetTransform()->SetPosition(Util::WorldPosTranslateZ({position, 0}));
        Step();
        return enemy->GetComponent<RoleProperty>();
    }
};

TEST_F(NumberSetItemsTest, HeartsCountTenfoldOnAnEnemyAndComeOffExactly) {
    const auto enemy = Scout(PositionOf(Player()) + Vector2(2, 0));
    for (const Ref<RoleProperty> wearer : {Player(), enemy}) {
        const float heart = wearer->Heart(), most = wearer->HeartMax();
        // The same "heartNum": 2 gives the player 2 hearts and the scout 2 * 10 = 20.
        const float scale = wearer == enemy ? 10 : 1;
        const auto item = Give(MakeItem("PassivitySkillProp", R"("heartNum": 2, "heartNumMax": 2)"), wearer);
        Fit(item, wearer);
        EXPECT_EQ(wearer->Heart(), heart + 2 * scale);
        EXPECT_EQ(wearer->HeartMax(), most + 2 * scale);
        TakeOff(item, wearer);
        // Exact comparison: removal has to take away the very amount that the fit added, tenfold
        // share included.
        EXPECT_EQ(wearer->Heart(), heart);
        EXPECT_EQ(wearer->HeartMax(), most);
    }
}

TEST_F(NumberSetItemsTest, AHeartItemStaysOnWhileItHoldsTheLastHearts) {
    // The item is made but not given to anyone yet, so CanDrop has no wearer to ask and answers
    // false.
    const auto item = MakeItem("PassivitySkillProp", R"("heartNum": 3)")->GetComponent<GProsthesisAbs>();
    EXPECT_FALSE(item->CanDrop()) << "without a wearer";
    Give(item->GetSceneObject());
    // With 3 hearts in the item, 3.5 would leave 0.5 and is refused, 4 leaves 1 and is allowed,
    // and 2 would fall below zero. The hearts are set directly, so the item need not be fitted.
    for (const auto& [heart, free] : std::vector<std::pair<float, bool>>{{3.5f, false}, {4, true}, {2, false}}) {
        Player()->SetHeart(heart);
        EXPECT_EQ(item->CanDrop(), free) << heart;
    }
}

TEST_F(NumberSetItemsTest, ShareOfTheGunsRowAndItsLimits) {
    // The ratios of the item are shares of this table row, not of the gun's current numbers, so
    // the expected values below are computed from it.
    const auto* record = GAssetMgr::GetWeaponInfo(Hand()->GunID());
    ASSERT_TRUE(record);
    // Set before the snapshot, so that `before` holds the unlimited range too. The item's 50 must
    // then leave the marker untouched instead of adding to it.
    Hand()->bulletLifeDistance = GunStats::unlimitedRange;
    const GunStats before = Hand()->Stats();
    const float speed = Player()->MoveSpeed();

    const auto item = Give(MakeItem("PassivitySkillProp", R"("bulletLimitAddRatio": 50, "bulletLifeDistance": 50,
        "shootDistance": 1, "damageRatio": 30, "moveSpeedDelta": -100, "bulletScale": -5)"));
    Fit(item);
    // nearbyint rounds halves to the even number in the default rounding mode, so 2.5 gives 2 and
    // 3.5 gives 4. A plain cast or std::round would differ on odd clips.
    const int added = static_cast<int>(std::nearbyint(record->bulletClipLimit * 0.5));
    EXPECT_EQ(Hand()->BulletClipLimit(), before.bulletClipLimit + added);
    // The rounds in the clip rise with the limit. The expected number starts from the old limit,
    // so it supposes a full clip before the fit.
    EXPECT_EQ(Hand()->BulletClipCount(), before.bulletClipLimit + added);
    EXPECT_FLOAT_EQ(Hand()->Damage(), before.damage + record->damage * 0.3f);
    EXPECT_EQ(Hand()->bulletLifeDistance, GunStats::unlimitedRange);
    // Both -5 on the bullet scale and -100 on the speed stop at 0 instead of turning negative.
    EXPECT_EQ(Hand()->BulletScale(), 0);
    EXPECT_EQ(Player()->MoveSpeed(), 0);

    TakeOff(item);
    EXPECT_FLOAT_EQ(Hand()->damage, before.damage);
    Hand()->damage = before.damage;  // Give or take the rounding of a float.
    EXPECT_EQ(Hand()->Stats(), before);
    // Adding 100 to the clamped 0 would give 100. The old speed returns only if the part cut off
    // at the limit is remembered.
    EXPECT_EQ(Player()->MoveSpeed(), speed) << "what met the limit comes back whole";

    // The shotgun's clip of 5 grows by 2.5, rounded to the even 2.
    Swap();
    // Read after the swap, since Hand() now means the shotgun. The item is off at this point, so
    // the number is the bare clip.
    const int clip = Hand()->BulletClipLimit();
    Fit(item);
    EXPECT_EQ(Hand()->BulletClipLimit(), clip + 2);
}

TEST_F(NumberSetItemsTest, WhatWentPastACapComesOffWhole) {
    Player()->SetBruisingRevertHeartPercent(100);
    const auto first = Give(MakeItem("PassivitySkillProp", R"("bruisingRevertHeartPercent": 500)"));
    const auto second = Give(MakeItem("PassivitySkillProp", R"("bruisingRevertHeartPercent": 500)"));
    Fit(first);
    Fit(second);
    // 100 + 500 + 500 makes 1100, which reads as 800 at the cap.
    EXPECT_EQ(Player()->BruisingRevertHeartPercent(), 800);
    TakeOff(first);
    // The sum behind the cap goes from 1100 to 600. Subtracting 500 from the visible 800 would
    // leave 300 and, after the second removal, less than the 100 it began with.
    EXPECT_EQ(Player()->BruisingRevertHeartPercent(), 600);
    TakeOff(second);
    EXPECT_EQ(Player()->BruisingRevertHeartPercent(), 100);
}

TEST_F(NumberSetItemsTest, FurtherCopiesAddATenthToTheRepeatChance) {
    const auto first = Give(MakeItem("PassivitySkillGeneralProp", R"("repeatShootRatio": 300)"));
    const auto second = Give(MakeItem("PassivitySkillGeneralProp", R"("repeatShootRatio": 300)"));
    Fit(first);
    EXPECT_EQ(Hand()->repeatShootRatio, 300);
    Fit(second);
    // The second copy adds 100 instead of its own 300.
    EXPECT_EQ(Hand()->repeatShootRatio, 400);
    Swap();
    EXPECT_EQ(Hand()->repeatShootRatio, 400) << "on the next gun too";
    TakeOff(first);
    // Taking off the first copy leaves the full 300 and not 100, so the remaining copy counts as a
    // first one, whichever was fitted earlier.
    EXPECT_EQ(Hand()->repeatShootRatio, 300);
    TakeOff(second);
    EXPECT_EQ(Hand()->repeatShootRatio, 0);
}

TEST_F(NumberSetItemsTest, SpiralBulletsShareTheShotsDamage) {
    const float damage = Hand()->Damage();
    const auto item = Give(MakeItem("PassivitySkillGeneralProp", R"("divideRotateCount": 3)"));
    Fit(item);
    // A count of 3 halves the damage; it is not divided by three.
    EXPECT_FLOAT_EQ(Hand()->Damage(), damage / 2);
    EXPECT_EQ(Hand()->DivideRotateCount(), 3);
    TakeOff(item);
    EXPECT_FLOAT_EQ(Hand()->Damage(), damage);
}

TEST_F(NumberSetItemsTest, FlagsAreClearedOutrightAndTheDashComesBack) {
    // Set before the fit to show that removal clears the flag and does not bring back an earlier
    // value. The roll jump below is treated the other way: it was on, and it returns.
    Hand()->barrierHarmed = true;
    Player()->SetRollJump(true);
    const float speed = Player()->MoveSpeed();
    const auto item = Give(MakeItem("PassivitySkillBoolProp", R"("barrierHarmed": true, "unRollJump": true)"));
    Fit(item);
    EXPECT_FALSE(Player()->RollJump());
    // The roll jump is traded for 10 more speed, and both sides of the trade are undone together.
    EXPECT_EQ(Player()->MoveSpeed(), speed + 10);
    TakeOff(item);
    EXPECT_FALSE(Hand()->barrierHarmed) << "also where the gun had it before";
    EXPECT_TRUE(Player()->RollJump());
    EXPECT_EQ(Player()->MoveSpeed(), speed);
}

TEST_F(NumberSetItemsTest, TheDamageAuraHurtsWhatIsCloseEverySecondUntilItComesOff) {
    const auto near = Scout(PositionOf(Player()) + Vector2(0.6f, 0));
    // The two scouts stand at 0.6 and 2.5 units from the player, one inside the aura's reach and
    // one outside it.
    const auto far = Scout(PositionOf(Player()) + Vector2(2.5f, 0));
    for (const auto& enemy : {near, far}) enemy->GetComponent<AIBehaviour>()->SetEnabled(false);  // Stand still.
    const float heart = near->Heart();

    const auto aura = Give("teslaSpine");
    Fit(aura);
    // The 0.05 s beyond two seconds leaves room for the second pulse to land, so exactly two
    // hearts are gone.
    StepSeconds(2.05f);
    EXPECT_EQ(near->Heart(), heart - 2);
    EXPECT_EQ(far->Heart(), far->HeartMax());

    TakeOff(aura);
    // Long enough for two more pulses, which would show as lost hearts if the aura went on after
    // its removal.
    StepSeconds(2);
    EXPECT_EQ(near->Heart(), heart - 2);
}

TEST_F(NumberSetItemsTest, TheSlowingAuraGivesBackAllTheSpeedThatItTook) {
    const auto near = Scout(PositionOf(Player()) + Vector2(1, 0));
    const auto doomed = Scout(PositionOf(Player()) + Vector2(-1, 0));
    const Ref<RoleAction> body = near->GetComponent<RoleAction>();
    const float speed = body->moveSpeed;

    const auto aura = Give("stasisField");
    Fit(aura);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(body->moveSpeed, speed - 2);

    // Destroyed while the aura is at work on it. The removal below has to get past a role that no
    // longer exists and still pay back the other one.
    doomed->GetSceneObject()->Destroy();
    StepSeconds(0.5f);
    TakeOff(aura);
    EXPECT_FLOAT_EQ(body->moveSpeed, speed);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(body->moveSpeed, speed) << "the pulses have ended";

    // And when the item itself goes.
    Fit(aura);
    StepSeconds(0.5f);
    // The item is destroyed without TakeOff, so the speed must come back through the end of the
    // item itself. The step gives the destruction a frame to run.
    aura->GetSceneObject()->Destroy();
    Step();
    EXPECT_FLOAT_EQ(body->moveSpeed, speed);
}

}  // namespace
