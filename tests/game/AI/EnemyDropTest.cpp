/*
 * Kills enemies in the open and close to walls, and checks where their goods come to rest: within
 * the player's reach, near the place of death, and clear of a dropped gun. For each place the room
 * is set up again and the enemy is given one item. After the kill a heart is made by hand at the
 * same spot, and three seconds later the goods that lie free are gathered. The tests expect
 * exactly one item and one heart, whatever else was dropped.
 */
#include "engine/physics/Physics.h"
#include "game/AI/EnemyRoomTest.h"
#include "game/AStar/AStarMgr.h"
#include "game/core/data/GAssetMgr.h"
#include "game/prosthesis/BloodObj.h"
#include "game/prosthesis/GProsthesisAbs.h"

namespace {

// The furnace, a ring round a chimney from (12.8, 12) to (14.8, 13.6), above a bottom wall whose edge is at y 10.4.
class EnemyDropTest : public EnemyRoomTest {
protected:
    void SetUp() override {
        EnemyRoomTest::SetUp();
        EnterRoom("room_12");
        PlacePlayer({10.8f, 14.4f});
        Player()->SetGodMode(true);
    }

    // The items and hearts that lie free.
    static std::vector<Ref<GGoodsBase>> Dropped() {
        std::vector<Ref<GGoodsBase>> goods;
        for (const auto item : Scenes::FindAll<GGoodsBase>()) {
            // Other goods are passed over, so a warden's gun lying free does not add to the two
            // that the tests expect.
            const bool kind = item.As<GProsthesisAbs>() || item.As<BloodObj>();
            if (kind && item->State() == GoodState::FREE) goods.push_back(item);
        }
        return goods;
    }

    // Its pick trigger lies wholly in the open, on a cell that the player can walk on.
    static bool InReach(Vector2 at) {
        // Off the grid there is no cell, which counts as out of reach. A walkable cell is not
        // enough, since a thing near its edge can still have its trigger in a wall; the box,
        // centred 0.11 above the thing, rules that out.
        const AStarNode* cell = AStarMgr::GetStarBase().GetNodeByPosition(Vector3(at, 0));
        return cell && !cell->IsBarrier() &&
               !Physics::AnyInBox(at + Vector2(0, 0.11f), {0.26f, 0.3f}, ConstDefine::PathBarrierLayers);
    }
};

TEST_F(EnemyDropTest, AnItemOrAHeartThatFallsOntoAWallHopsClearAndOneInTheOpenStaysWhereItFalls) {
    struct Case {
        const char* where;
        Vector2 death;
        bool hops;
    };
    // An item falls 0.3 below the death. From 13.92 it lands at 13.62, just over the chimney's top
    // at 13.6, so its trigger still dips into the chimney; from 10.55 it lands at 10.25, under the
    // wall's edge at 10.4. At x 12.72 it is only 0.08 from the chimney's side, less than half the
    // trigger's width.
    const Case cases[] = {
        {"above the chimney", {12.95f, 13.92f}, true},
        {"above the bottom wall", {13.0f, 10.55f}, true},
        {"against the chimney's side", {12.72f, 12.8f}, true},
        {"in the open", {11.0f, 12.5f}, false},
    };
    const GAssetPrefabInfo& item = GAssetMgr::AssetPrefabJsonData().proInfos.front();
    for (const Case& drop : cases) {
        SCOPED_TRACE(drop.where);
        SetUp();
        const auto enemy = BringTrapEnemy("turret", drop.death);
        enemy->lookOverDistance = 0;
        enemy->dropCoinWhenDead = false;
        Step();
        RoomSpawnBase::GiveItem(enemy->GetSceneObject(), item, RoomSpawnBase::ItemLook::Hidden);
        enemy->GainProthesis(enemy->GetRolePackage()->Prosthesis().back());
        enemy->Hitted({.enemyRole = Player(), .hitType = HitType::BULLET, .damage = 1000});
        Util::CreateBlood(Vector3(drop.death, 0), {0, 1, 0});
        StepSeconds(3);

        const auto goods = Dropped();
        ASSERT_EQ(goods.size(), 2u);
        for (const auto thing : goods) {
            const Vector2 at = PositionOf(thing);
            EXPECT_TRUE(InReach(at)) << thing->GetSceneObject()->Name() << " at " << at.x << ", " << at.y;
            EXPECT_LT(glm::distance(at, drop.death), 1);
        }
        // The search promises no order, so the item is told from the heart by its ID.
        const Vector2 itemAt = PositionOf(goods[0]->ID == item.nameID ? goods[0] : goods[1]);
        if (!drop.hops) {
            EXPECT_THAT(itemAt, IsWithin(drop.death - Vector2(0, 0.3f), 0.01f));
        }
    }
}

TEST_F(EnemyDropTest, AWardensGunComesToRestApartFromItsItemAndHeartSoThatTakingThemKeepsThePlayersGun) {
    const Vector2 places[] = {{11.0f, 12.5f}, {12.72f, 12.8f}, {13.0f, 10.55f}};  // Open, by the chimney, by the wall.
    const GAssetPrefabInfo& item = GAssetMgr::AssetPrefabJsonData().proInfos.front();
    for (const Vector2 place : places) {
        // The base SetUp is called instead of this fixture's own, because the player must take the
        // gun before entering the room.
        EnemyRoomTest::SetUp();
        TakeGun();
        const Ref<GWeaponBase> own = PlayerPackage()->CurrentHandGun();
        EnterRoom("room_12");
        PlacePlayer({10.8f, 14.4f});
        Player()->SetGodMode(true);
        const auto warden = BringTrapEnemy("warden", place);
        // The warden is given its target and woken by hand, since it must have its gun out before
        // it dies to leave one behind.
        warden->SetAttackRoleTarget(Player());
        warden->BeFoundTarget();
        ASSERT_TRUE(StepUntil([&] { return bool(warden->GetRolePackage()->CurrentHandGun()); }, 3));
        const Ref<GWeaponBase> gun = warden->GetRolePackage()->CurrentHandGun();
        RoomSpawnBase::GiveItem(warden->GetSceneObject(), item, RoomSpawnBase::ItemLook::Shown);
        warden->GainProthesis(warden->GetRolePackage()->Prosthesis().back());
        // Once awake it may have moved from its place, so the heart is made where it really
        // stands.
        const Vector2 death = PositionOf(warden);
        SCOPED_TRACE(fmt::format("died at {}, {}", death.x, death.y));
        Kill(warden->GetRoleProperty());
        Util::CreateBlood(Vector3(death, 0));
        StepSeconds(3);

        const auto goods = Dropped();
        ASSERT_EQ(goods.size(), 2u);
        EXPECT_EQ(gun->State(), GoodState::FREE);
        EXPECT_TRUE(InReach(PositionOf(gun)));
        for (const auto thing : goods) {
            EXPECT_GT(glm::distance(PositionOf(thing), PositionOf(gun)), 0.8f) << thing->GetSceneObject()->Name();
            // The player stands on each thing in turn and has three frames to pick it up. Were the
            // warden's gun too near, the player could take it as well, which the check after the
            // loop would show.
            PlacePlayer(PositionOf(thing));
            Step(3);
            EXPECT_FALSE(thing->ActiveInHierarchy() && thing->State() == GoodState::FREE) << "not taken";
        }
        EXPECT_EQ(PlayerPackage()->CurrentHandGun(), own);
    }
}

}  // namespace
