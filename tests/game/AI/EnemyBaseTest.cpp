/*
 * Brings enemies into a room and checks how they wake, widen their search, grow stronger and
 * change sides. Their state is read from outside: a gun in hand, a visible warning ring, or an
 * entry in the list of roles that were hit. The last test needs no room and checks how a behaviour
 * tree runs an action by name.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/AI/EnemyRoomTest.h"

namespace {

// In the open middle of the sorting hall.
class EnemyBaseTest : public EnemyRoomTest {
protected:
    static constexpr int openHallRows = 13;

    void SetUp() override {
        EnemyRoomTest::SetUp();
        EnterRoom("room_5");
        PlacePlayer(Cell(9, 4, openHallRows));
    }

    static bool Armed(Ref<AIBehaviour> enemy) { return bool(enemy->GetRolePackage()->CurrentHandGun()); }
};

TEST_F(EnemyBaseTest, AGreatEnemyGainsHalfOfItsRowsHeartsAndSpeedAndAPinkTint) {
    const Ref<AIBehaviour> trooper = BringWaveEnemy("trooper", Cell(9, 8, openHallRows), "enemyGun-3", [](auto enemy) {
        enemy->GetRoleProperty()->SetPowerType(RolePowerType::GREAT);
    });
    Step();
    const Ref<RoleProperty> role = trooper->GetRoleProperty();
    // With a gain of half, 15 hearts come from 10 and a speed of 9 from 6. Hearts and their
    // maximum rise together, so it starts unhurt.
    EXPECT_EQ(role->HeartMax(), 15);
    EXPECT_EQ(role->Heart(), 15);
    EXPECT_EQ(role->MoveSpeed(), 9);
    const Color tint = trooper->GetTransform()->Find("renderer")->GetComponent<SpriteRenderer>()->GetColor();
    EXPECT_EQ(tint, Color::FromHex(0xff9090));
}

TEST_F(EnemyBaseTest, OneThatDoesNotSearchWakesOnlyWhenItsSpawnerSaysSo) {
    // A search distance of 0 keeps both from finding the player themselves, so only the wave's
    // spawner can wake one.
    const auto noSearch = [](auto enemy) { enemy->lookOverDistance = 0; };
    const Ref<AIBehaviour> told = BringWaveEnemy("trooper", Cell(6, 8, openHallRows), "enemyGun-3", noSearch);
    const Ref<AIBehaviour> left = BringTrapEnemy("warden", Cell(12, 8, openHallRows), noSearch);
    StepSeconds(4);
    EXPECT_TRUE(Armed(told));
    EXPECT_FALSE(Armed(left));
}

TEST_F(EnemyBaseTest, AHitFromAfarWidensItsSearch) {
    const Ref<AIBehaviour> snare = BringTrapEnemy("snare", PositionOf(Player()) + Vector2(3, 0));
    const auto warning = snare->GetTransform()->Find("warning/ring")->GetComponent<SpriteRenderer>();
    // The quiet two seconds show that the player is out of its normal range, so the ring that
    // lights later must come from the hit.
    StepSeconds(2);
    EXPECT_FALSE(warning->Enabled());
    snare->Hitted({.enemyRole = Player(), .damage = 1});
    EXPECT_TRUE(StepUntil([&] { return warning->Enabled(); }, 1));
}

TEST_F(EnemyBaseTest, TurnedAgainstEnemiesAGunRobotPutsItsGunAwayAndFindsOne) {
    const Ref<AIBehaviour> turncoat = BringWaveEnemy("scout", Cell(6, 8, openHallRows), "enemyGun-2");
    const Ref<AIBehaviour> other = BringWaveEnemy("trooper", Cell(12, 8, openHallRows), "enemyGun-3");
    ASSERT_TRUE(StepUntil([&] { return Armed(turncoat) && Armed(other); }, 4));
    // Kept from before the switch, so that both later checks look at the same gun: put away at
    // once, then drawn again for the new target.
    const Ref<GWeaponBase> gun = turncoat->GetRolePackage()->CurrentHandGun();

    Player()->SetGodMode(true);
    turncoat->ChangeTargetTag("Enemy");
    EXPECT_FALSE(gun->ActiveInHierarchy());
    EXPECT_TRUE(StepUntil([&] { return std::ranges::count(hitRoles, other->GetRoleProperty()) > 0; }, 10));
    EXPECT_TRUE(gun->ActiveInHierarchy());
    EXPECT_EQ(turncoat->GetAttackTarget(), other->GetTransform());
}

}  // namespace

using BehaviourTreeTest = EngineTest;

TEST_F(BehaviourTreeTest, ADeclaredActionGetsItsArgumentsAndAnUnknownOneIsAFault) {
    const auto tree = MakeWith<GBehaviourTree>();
    int walked = -1;
    tree->SetBavAction(Actions::Move, [&](int steps) { walked = steps; });
    tree->Action(Actions::Move, 3);
    EXPECT_EQ(walked, 3);
    EXPECT_EQ(tree->CurrentAction(), "Move");

    // A misspelt string still compiles, so the mistake shows only at run time. It must leave the
    // current action as it was.
    tree->Action("Mvoe");
    EXPECT_EQ(Logged("no name is Mvoe GBehaviourTree"), 1);
    ExpectFault("no action Mvoe");
    EXPECT_EQ(tree->CurrentAction(), "Move");
}
