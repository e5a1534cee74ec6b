/*
 * Checks that items give back exactly what they change. NumbersOf turns a role or a gun into a
 * list of named numbers, and Changes compares two such lists, one taken before fitting and one
 * after taking off. ItemOrderTest runs every item through fixed orders of fitting, gun swaps and
 * play events on the player, while the last test fits the items from the asset table on enemies
 * and also lets the enemy die wearing one. The order is always baseline first, then fitting, since
 * a baseline taken with an item on would hide what it leaves behind.
 */
#include "game/bullet/BulletBase.h"
#include "game/core/data/GAssetMgr.h"
#include "game/prosthesis/ItemTest.h"
#include "game/prosthesis/keyItems/KeyDrivenItem.h"
#include "game/prosthesis/numberSets/NumberItem.h"
#include "game/prosthesis/numberSets/PassivityAuras.h"
#include "game/prosthesis/scripted/ScriptedItem.h"
#include "game/roles/IRoleActionListen.h"

namespace {

// What an item may change on its wearer and on a gun, by name, so that a difference says where it lies.
using Numbers = std::vector<std::pair<std::string, float>>;

Numbers NumbersOf(const RoleProperty& role) {
    return {{"heart", role.Heart()},
            {"heartMax", role.HeartMax()},
            {"moveSpeed", role.moveSpeed},
            {"gameLife", role.GameLife()},
            {"bruisingRevertHeartPercent", role.bruisingRevertHeartPercent},
            {"enemyDiedRevertHeartPercent", role.EnemyDiedRevertHeartPercent()},
            {"hurtGodTime", role.HurtGodTime()},
            {"reboundBullet", role.ReboundBullet()},
            {"rollJump", role.RollJump()},
            {"rollChargeJump", role.RollChargeJump()},
            {"createSheildPercent", role.createSheildPercent}};
}

Numbers NumbersOf(const GWeaponBase& gun) {
    // The cast is there because Stats() is called on a gun that came in as const; the numbers are
    // only read. A stat that is missing from the list below can change without any test here
    // noticing.
    const GunStats& s = const_cast<GWeaponBase&>(gun).Stats();
    return {{"damage", s.damage},
            {"bulletSpeed", s.bulletSpeed},
            {"bulletLifeDistance", s.bulletLifeDistance},
            {"gunRandomMess", s.gunRandomMess},
            {"repeatShootRatio", s.repeatShootRatio},
            {"divideRotateCount", s.divideRotateCount},
            {"traceCountEveryClip", s.traceCountEveryClip},
            {"traceLimitTime", s.traceLimitTime},
            {"traceDegree", s.traceDegree},
            {"bulletLimit", s.bulletLimit},
            {"bulletClipLimit", s.bulletClipLimit},
            {"bulletCount", gun.BulletCount()},
            {"bulletClipCount", gun.BulletClipCount()},
            {"renderScale", s.renderScale},
            {"bulletScale", s.bulletScale},
            {"acceleratedVelocity", s.acceleratedVelocity},
            {"canPenetrate", s.canPenetrate},
            {"canDivide", s.canDivide},
            {"bounceCount", s.bounceCount},
            {"bounceRebuildCount", s.bounceRebuildCount},
            {"hitRoleBodyBounce", s.hitRoleBodyBounce},
            {"hitSlowSec", s.hitSlowSec},
            {"slayPercent", s.slayPercent},
            {"barrierHarmed", s.barrierHarmed},
            {"barrierGoodsPenetrate", s.barrierGoodsPenetrate},
            {"thrustDirectReverse", s.thrustDirectReverse},
            {"divideDisappearBulletNum", s.divideDisappearBulletNum},
            {"stayWhenStopTime", s.stayWhenStopTime},
            {"rotateAngleWhenStopLimit", s.rotateAngleWhenStopLimit},
            {"shootMessNum", s.shootMessNum},
            {"shootInterval", s.shootInterval},
            {"repeatShootCount", s.repeatShootCount},
            {"charge", s.charge},
            {"bulSlayPercent", s.bulSlayPercent},
            {"bulletNames", static_cast<float>(s.bulletNames.size())}};
}

// "name: before -> after" for each number that moved by more than rounding.
std::vector<std::string> Changes(const Numbers& before, const Numbers& after) {
    std::vector<std::string> changes;
    // Entries are paired by index, not by name, so both lists must come from the same NumbersOf
    // overload. The length is taken from the first list, and a shorter second one would be read
    // past its end.
    for (std::size_t i = 0; i < before.size(); ++i) {
        // The tolerance is absolute: 3 against 3.00005 counts as unchanged, 3 against 3.001 is
        // reported. Flags are stored as 0 or 1, so a flipped one differs by 1 and shows up.
        if (std::abs(before[i].second - after[i].second) > 1e-4f)
            changes.push_back(fmt::format("{}: {} -> {}", before[i].first, before[i].second, after[i].second));
    }
    return changes;
}

// Every item template of the game, by its goods row.
std::vector<std::string> AllItems() {
    std::vector<std::string> ids;
    for (const auto& row : GAssetMgr::GoodsJsonInfoJsonData().goodsItem) {
        // A goods row with no template in this folder is left out, so the loop over the items
        // never asks for one that cannot be spawned.
        if (Templates::Exists("prefabs/prosthesis/" + row.id)) ids.push_back(row.id);
    }
    return ids;
}

class ItemNumbersTest : public ItemTest {
protected:
    void ExpectAsAtFirst(const std::string& when) {
        // The trace adds the item and the order to each failure, which matters because one test
        // walks through all the items. Both guns are compared, as a change may have stayed on the
        // one that was put away.
        SCOPED_TRACE(when);
        EXPECT_THAT(Changes(role, NumbersOf(*Player())), testing::IsEmpty()) << "on the wearer";
        EXPECT_THAT(Changes(tableGunNumbers, NumbersOf(*tableGun)), testing::IsEmpty()) << "on the gun from the table";
        EXPECT_THAT(Changes(shotgunNumbers, NumbersOf(*shotgun)), testing::IsEmpty()) << "on the shotgun";
    }

    void NoteFirstNumbers() {
        // Call this while no item is fitted. ExpectAsAtFirst measures against these three lists
        // until the next call replaces them.
        role = NumbersOf(*Player());
        tableGunNumbers = NumbersOf(*tableGun);
        shotgunNumbers = NumbersOf(*shotgun);
    }

    // What the items that answer play wait for, as their messages have it: the wearer is shot ('h'), its bullet hits
    // an enemy ('e') and kills one ('k'), and an item that it carries leaves its package, as a sold one does ('x').
    void Provoke(char step) {
        // The enemy is made on the first provocation of a test and kept for the later ones, across
        // items too. A 'k' step only sends the death message and does not call Kill.
        if (!enemy) {
            const Ref<SceneObject> body = Templates::Spawn("prefabs/enemy/scout");
            GameMgr::AddEntityToRoom(body);
            body->GetTransform()->SetPosition(Util::WorldPosTranslateZ({PositionOf(Player()) + Vector2(3, 0), 0}));
            enemy = body->GetComponent<RoleProperty>();
        }
        const Ref<BulletBase> bullet = BulletBase::Take("prefabs/bullet/pistolBullet");
        // The owner is the side that shoots: the enemy when the wearer is hit, the player for
        // every other step. The bullet is taken even for 'x' and 'f', which do not use it, and
        // goes back at the end in each case.
        bullet->SetOwner(step == 'h' ? enemy : Player());
        const HitInfoStu hit{.attackEntity = bullet, .damage = 1};
        if (step == 'h') MessageCenter::MessageDispatch("RoleHitted", {hit, Player()});
        if (step == 'e') MessageCenter::MessageDispatch("RoleHitted", {hit, enemy});
        if (step == 'k') MessageCenter::MessageDispatch("RoleDie", {enemy, bullet, Player()});
        // The item that leaves is one made for this step, so neither of the two copies under test
        // is removed by it.
        if (step == 'x') PlayerPackage()->RemoveProsthesisFromPack(Give("looseSprocket"));
        if (step == 'f') {
            // The press goes straight to each worn key item instead of through the keyboard, so
            // the step does nothing when no such item is worn.
            for (const auto& item : KeyDrivenItem::WornBy(Player())) item->Press(GInputMgr::InputCallType::BUTTONDOWN);
        }
        bullet->Recycle();
    }

    Numbers role, tableGunNumbers, shotgunNumbers;
    Ref<RoleProperty> enemy;
};

// Orders of fitting two copies (a, b), swapping the gun (s) and taking them off (A, B), some of them while what the
// items answer goes on (see Provoke). Each order is a test of its own, since together they take long.
class ItemOrderTest : public ItemNumbersTest, public testing::WithParamInterface<std::string> {};

// In "asbsBA", for example, copy a is fitted on the table gun, b after a swap to the shotgun, and
// both come off after the swap back. An order must take off each copy it fits, or the final
// comparison fails. The last argument names each test after its order, so orders have to be
// distinct and made of characters that a test name allows.
INSTANTIATE_TEST_SUITE_P(Orders, ItemOrderTest,
                         testing::Values("aA", "abAB", "abBA", "asbsBA", "abssAsB", "asAsbB", "sabsAB", "absAsBs",
                                         "ahA", "ahsA", "ahbsBhA", "aekA", "abekhsAB", "axA", "ahxsAs", "abkehsBAs",
                                         "afA", "abfsBfAs"),
                         [](const testing::TestParamInfo<std::string>& order) { return order.param; });

TEST_P(ItemOrderTest, EveryItemTakesBackWhatItGave) {
    const std::string& order = GetParam();
    const std::vector<std::string> items = AllItems();
    // Without this floor an empty item list would skip the loop and the test would pass having
    // checked nothing.
    ASSERT_GE(items.size(), 12u);

    for (const std::string& id : items) {
        NoteFirstNumbers();
        const std::vector<Ref<GProsthesisAbs>> copies = {Give(id), Give(id)};
        Fit(copies[0]);
        // The auras act on enemies, and on no number; the items of other kinds act in play.
        const bool aura = copies[0]->GetComponent<PassivityAura>() || !copies[0]->GetComponent<NumberItem>();
        // The shotgun is not looked at, because at this point the table gun is in hand: each round
        // ends with it there.
        const bool unchanged =
            Changes(role, NumbersOf(*Player())).empty() && Changes(tableGunNumbers, NumbersOf(*tableGun)).empty();
        // Scripted items are held to neither outcome here, only to giving back their changes at
        // the end.
        if (!copies[0]->GetComponent<ScriptedItem>()) {
            EXPECT_EQ(unchanged, aura) << id;
        }
        TakeOff(copies[0]);
        for (const char step : order) {
            // The letters with a meaning of their own have to be tested before islower, since they
            // are lower case as well: 's' would otherwise index copy 18 of two.
            if (step == 's') {
                Swap();
            } else if (std::string_view("hekxf").find(step) != std::string_view::npos) {
                Provoke(step);
            } else if (std::islower(step)) {
                // The letter gives the index: 'a' is copy 0 and 'b' copy 1, and below 'A' and 'B'
                // do the same for taking off.
                Fit(copies[step - 'a']);
            } else {
                TakeOff(copies[step - 'A']);
            }
            Step();
        }
        // An odd number of swaps leaves the shotgun in hand, as in "ahsA" with its single 's'. One
        // more swap restores the table gun, so that the comparison and the next item start from
        // the same hand.
        if (std::ranges::count(order, 's') % 2) Swap();
        ExpectAsAtFirst(id + " after " + order);
        // Both copies go, including b in orders such as "aA" that never fit it, so they do not
        // pile up from one item to the next.
        for (const auto& copy : copies) copy->GetSceneObject()->Destroy();
        Step();
    }
}

TEST_F(ItemNumbersTest, WhatDoorsShowComesOffAnEnemyWholeAndLetsItDie) {
    // Held by reference, so that deaths recorded later in the test can be read from it.
    const auto& deaths = RecordMessages<Ref<RoleProperty>>("RoleDie");
    for (const GAssetPrefabInfo& row : GAssetMgr::AssetPrefabJsonData().proInfos) {
        SCOPED_TRACE(row.nameID);
        const Ref<SceneObject> body = Templates::Spawn("prefabs/enemy/scout");
        GameMgr::AddEntityToRoom(body);
        body->GetTransform()->SetPosition(Util::WorldPosTranslateZ({PositionOf(Player()) + Vector2(2, 0), 0}));
        Step();
        const auto role = body->GetComponent<IRoleActionListen>();
        role->SetAttackRoleTarget(Player());
        role->BeFoundTarget();  // It wakes, and takes its gun.
        const Ref<RoleProperty> enemy = body->GetComponent<RoleProperty>();
        // The wait must succeed before the baseline is taken, because the numbers of the gun are
        // read from the enemy's hand. It gives up after three seconds and ends the test.
        ASSERT_TRUE(
            StepUntil([&] { return static_cast<bool>(enemy->GetComponent<RolePackage>()->CurrentHandGun()); }, 3));
        const Ref<GWeaponBase> gun = enemy->GetComponent<RolePackage>()->CurrentHandGun();
        const Numbers before = NumbersOf(*enemy), gunBefore = NumbersOf(*gun);

        const auto item = Give(Templates::Spawn(row.prefabPath), enemy);
        Fit(item, enemy);
        // A plain number item has to move something, on the enemy or on its gun; otherwise the
        // checks after TakeOff would pass for an item that did nothing.
        if (item->GetComponent<NumberItem>() && !item->GetComponent<ScriptedItem>()) {
            EXPECT_TRUE(!Changes(before, NumbersOf(*enemy)).empty() || !Changes(gunBefore, NumbersOf(*gun)).empty());
        }
        TakeOff(item, enemy);
        EXPECT_THAT(Changes(before, NumbersOf(*enemy)), testing::IsEmpty()) << "on the enemy";
        EXPECT_THAT(Changes(gunBefore, NumbersOf(*gun)), testing::IsEmpty()) << "on its gun";

        // The second fitting is for the death: this time nobody calls TakeOff, so the item has to
        // come off through the dying itself.
        Fit(item, enemy);
        Kill(enemy);
        StepSeconds(1);
        // Looks at the latest death only, which tells this round's enemy from those that died in
        // earlier rounds.
        EXPECT_EQ(deaths.back(), enemy);
        EXPECT_NE(item->State(), GoodState::EQUIP) << "it came off";
    }
}

}  // namespace
