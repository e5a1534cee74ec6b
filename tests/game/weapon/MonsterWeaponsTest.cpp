// The weapons of the ambusher, the flyer and the burrower, alone in the open.
#include "engine/physics/Spring.h"
#include "game/bullet/ShootingRange.h"
#include "game/bullet/kinds/BulletMonster12.h"
#include "game/core/GGameState.h"
#include "game/weapon/monsters/NMonster11Weapon.h"
#include "game/weapon/monsters/NMonster12Weapon.h"
#include "game/weapon/monsters/NMonster13Weapon.h"

namespace {

// In a fight that goes on: the shots that come once a room is won go at once.
class MonsterWeaponsTest : public ShootingRange {
protected:
    void SetUp() override { GameMgr::SetRoomInTurn(true); }

    // The fields are raw JSON placed inside the component's braces; with none given, the component
    // keeps its defaults. The weapon stands at (5, 5), the same point as start.
    template <class Weapon>
    Ref<Weapon> MakeWeapon(const std::string& component, const std::string& fields = "") {
        const std::string json =
            R"({ "position": [5, 5], "components": { ")" + component + R"(": {)" + fields + "} } }";
        return Make(json)->template GetComponent<Weapon>();
    }

    // Inactive bullets are included, because a weapon may have laid bullets that it has yet to
    // show.
    static std::vector<Ref<BulletBase>> Alive() {
        std::vector<Ref<BulletBase>> alive;
        for (const auto bullet : Scenes::FindAll<BulletBase>(Inactive::Include)) {
            if (bullet->IsAlive()) alive.push_back(bullet);
        }
        return alive;
    }

    // Two units to the right of start, so the direct aim is at 0 degrees.
    Ref<Transform> target = Make(R"({ "position": [7, 5] })")->GetTransform();
    const Vector3 start{5, 5, 0};
    const std::vector<Ref<BulletBase>>& announced = RecordMessages<Ref<BulletBase>>("BulletShoot");
    const std::vector<GWeaponBase::Bullets>& shots = RecordMessages<GWeaponBase::Bullets>("WeaponShoot", 3);
};

TEST_F(MonsterWeaponsTest, TheColumnShowsBulletByBulletAndSweepsTowardsTheTargetsSide) {
    GGameState::SetCurrentRoomRectByVec3({3, 2, 0}, {9, 5, 0});  // Three units high.
    const auto weapon = MakeWeapon<NMonster11Weapon>("NMonster11Weapon", R"("bulletSpeed": 1)");
    // A target straight above or below, side 0, counts as being on the right.
    for (const float side : {1.0f, 0.0f, -1.0f}) {
        SCOPED_TRACE(side);
        target->SetPosition(start + Vector3(side, 0, 0));
        const std::size_t announcedBefore = announced.size();
        weapon->ShootCast(target, start, "Player", "LINE");
        const auto column = Alive();
        ASSERT_EQ(column.size(), 15u);
        // The whole column exists at once, but just the first bullet is shown after the cast.
        EXPECT_EQ(std::ranges::count_if(column, [](auto bullet) { return bullet->ActiveInHierarchy(); }), 1);

        // One that ends before the column is let go is not touched again, though its bullet is used anew.
        column.back()->Recycle();
        const auto other = BulletBase::Take("prefabs/bullet/NMonster-11-Bullet");
        // The pool hands back the very bullet just recycled. The column still refers to it, which
        // is the case to be tested.
        ASSERT_EQ(other, column.back());
        // Serves as a mark: if the column let this bullet go with the rest, canMove would be true
        // again.
        other->canMove = false;
        StepSeconds(0.3f);
        // One fewer than 15, because the recycled bullet ended before its turn to be announced.
        EXPECT_EQ(announced.size() - announcedBefore, 14u);
        EXPECT_FALSE(other->canMove) << "a bullet of another flight is let go";
        StepSeconds(0.5f);
        for (const auto bullet : column) {
            if (bullet != other) {
                EXPECT_GT(bullet->Direct().x * (side < 0 ? -1 : 1), 0.99f);
            }
        }
        // Multiplying both sides by the sign lets one comparison serve both directions: on the
        // left, 4.8 against 5 becomes -4.8 > -5.
        EXPECT_GT(column.front()->GetMassCenter().x * (side < 0 ? -1 : 1), start.x * (side < 0 ? -1 : 1));
        GameMgr::RecycleAllEntity();
        Step();
    }

    // The ambusher died as it cast, and that won its room.
    weapon->ShootCast(target, start, "Player", "LINE");
    // The room is won after the cast, while the column is still being shown. Any bullet still
    // alive later must have been defused.
    GameMgr::SetRoomInTurn(false);
    StepSeconds(0.5f);
    EXPECT_TRUE(std::ranges::none_of(Alive(), [](auto bullet) { return bullet->IsAlive() && !bullet->Defused(); }));
}

TEST_F(MonsterWeaponsTest, TheBurstAimsWithinSixtyDegreesAndStopsWithItsTarget) {
    const auto weapon = MakeWeapon<NMonster11Weapon>("NMonster11Weapon", R"("bulletSpeed": 1)");
    weapon->ShootCast(target, start, "Player", "RANDOM");
    StepSeconds(1.05f);
    ASSERT_EQ(announced.size(), 10u);
    // The target lies at 0 degrees, so the bullet's own angle is its deviation; the extra
    // hundredth allows for rounding.
    for (const auto bullet : announced) EXPECT_LE(std::abs(bullet->DirAngle()), 60.01f);

    target->GetSceneObject()->Destroy();
    StepSeconds(2);
    EXPECT_EQ(announced.size(), 10u) << "wisps are aimed at nothing";
    // The burst cut short by the loss of its target still sends its closing message, with the ten
    // bullets fired so far.
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].size(), 10u);
}

TEST_F(MonsterWeaponsTest, TheFanStandsFrozenUntilItIsLetGoAndAStopTakesItBack) {
    const auto weapon = MakeWeapon<NMonster12Weapon>(
        "NMonster12Weapon", R"("bulletName": "prefabs/bullet/clusterBullet", "bulletSpeed": 2.5, "bulletClipLimit": 1,
        "subBulletPath": "prefabs/bullet/enemyBullet_small", "divideBulletPath": "prefabs/bullet/enemyBullet_small")");

    weapon->ShootCast(nullptr, start, "Player", "CREATE");
    EXPECT_TRUE(Alive().empty()) << "a fan is laid for no target";

    weapon->ShootCast(target, start, "Player", "CREATE");
    // The cluster and the twenty small shots. The eight that the cluster carries are not counted
    // here, though they are alive: 21 + 8 = 29.
    EXPECT_EQ(weapon->FrozenCount(), 21);
    EXPECT_EQ(Alive().size(), 29u) << "a cluster, twenty small shots and the cluster's eight";
    EXPECT_EQ(weapon->BulletClipCount(), 0);
    const auto frozen = Alive();
    StepSeconds(0.5f);
    for (const auto bullet : frozen) EXPECT_THAT(bullet->GetMassCenter(), IsWithin(Vector2(5, 5), 0.6f));

    // A shot that ends while the fan stands is not let go again.
    const auto ended = std::ranges::find_if(
        frozen, [](auto bullet) { return bullet->ActiveInHierarchy() && !bullet.template As<BulletMonster12>(); });
    (*ended)->Recycle();
    // The pool gives the ended shot out again, so the same object now belongs to another flight.
    const auto other = Launch({.kind = "enemyBullet_small", .from = {5, 9}, .speed = 1});
    ASSERT_EQ(other, *ended);
    other->canMove = false;
    weapon->ShootCast(target, start, "Player", "SHOOT");
    EXPECT_EQ(weapon->FrozenCount(), 0);
    ASSERT_EQ(shots.size(), 1u);
    // Of the 21 frozen bullets, the one that ended early is left out.
    EXPECT_EQ(shots[0].size(), 20u);
    StepSeconds(0.5f);
    EXPECT_THAT(other->GetMassCenter(), IsNear({5, 9})) << "a bullet of another flight is let go";
    other->Recycle();

    weapon->ShootCast(target, start, "Player", "CREATE");
    weapon->StopShoot();
    Step();
    EXPECT_EQ(weapon->FrozenCount(), 0);
    // After the stop no living bullet is left standing still.
    EXPECT_EQ(std::ranges::count_if(Alive(), [](auto bullet) { return !bullet->canMove; }), 0);
}

TEST_F(MonsterWeaponsTest, EachWhipIsAChainOfTwentyOnSpringsAndLeavesNoneBehindInThePool) {
    const auto weapon = MakeWeapon<NMonster13Weapon>(
        "NMonster13Weapon", R"("bulletName": "prefabs/bullet/linkBullet", "bulletSpeed": 1.6, "bulletClipLimit": 3)");
    Step();
    weapon->ShootCast(target->Position(), start, "Player", "STOP_WALK_ATTACK");
    ASSERT_EQ(weapon->Casts().size(), 1u);
    // One list of links per whip, three for a clip of 3. In each, the front link is the anchor at
    // the start and the back one is the head.
    const auto& whips = weapon->Casts()[0];
    ASSERT_EQ(whips.size(), 3u);
    EXPECT_EQ(weapon->BulletClipCount(), 0);
    StepSeconds(1);
    const std::array angles{0.0f, 120.0f, -120.0f};
    for (std::size_t i = 0; i < whips.size(); ++i) {
        ASSERT_EQ(whips[i].size(), 20u);
        const Ref<BulletBase> head = whips[i].back(), anchor = whips[i].front();
        // Whip angles are measured from the target's direction, here 0. Wrapping the difference
        // makes 240 and -120 equal.
        EXPECT_NEAR(WrapAngle(head->DirAngle() - angles[i]), 0, 0.5f);
        EXPECT_GT(glm::distance(head->GetMassCenter(), start), 1.3f);
        EXPECT_THAT(anchor->GetMassCenter(), IsNear(Vector2(start)));
        // A link in the middle of the chain hangs on two springs.
        EXPECT_EQ(Ref<BulletBase>(whips[i][10])->GetComponents<Spring>().size(), 2u);
    }

    // Taken back alive, a link comes out of its pool without its body and springs.
    GameMgr::RecycleAllEntity();
    Step();
    // With a limit of 0 the cast makes no whips but is still recorded, and its message goes out
    // with an empty list.
    weapon->SetBulletClipLimit(0);
    weapon->ShootCast(target->Position(), start, "Player", "STOP_WALK_ATTACK");
    EXPECT_TRUE(weapon->Casts().back().empty());
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_TRUE(shots[1].empty());
    const auto link = BulletBase::Take("prefabs/bullet/linkBullet");
    EXPECT_FALSE(link->GetComponent<Body>());
    EXPECT_TRUE(link->GetComponents<Spring>().empty());
    EXPECT_EQ(link->GetTransform()->LocalScale(), Vector3(1));
}

TEST_F(MonsterWeaponsTest, ABrokenWhipFliesOnLinkByLinkAndTheRestGoWithTheBurrower) {
    const auto weapon = MakeWeapon<NMonster13Weapon>(
        "NMonster13Weapon", R"("bulletName": "prefabs/bullet/linkBullet", "bulletSpeed": 1.6, "bulletClipLimit": 2)");
    Step();
    weapon->ShootCast(target->Position(), start, "Player", "STOP_WALK_ATTACK");
    StepSeconds(1);
    // A copy, so the links can still be looked at whatever the weapon does with its own lists.
    const auto whip = weapon->Casts()[0][0];
    Ref<BulletBase>(whip[5])->Die();
    StepSeconds(0.3f);
    int flying = 0;
    // Counts the links that fly by themselves: still there, with a speed, and with their body out
    // of the simulation. Links already gone count as 0.
    for (const auto& link : whip) flying += link && link->Speed() > 0 && !link->GetComponent<Body>()->simulated;
    EXPECT_GE(flying, 15) << "the broken whip hangs on its springs";
    // A link of the second whip is still simulated, so the break stays within its own chain.
    EXPECT_TRUE(Ref<BulletBase>(weapon->Casts()[0][1][5])->GetComponent<Body>()->simulated) << "the other broke too";

    // Takes back both the loose links of the broken whip and the whole one.
    weapon->RecycleAllBullet();
    Step();
    EXPECT_TRUE(Alive().empty());
}

}  // namespace
