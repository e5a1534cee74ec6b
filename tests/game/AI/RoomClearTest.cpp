/*
 * Puts shots in the air by hand, kills an enemy and checks which of the shots survive. Shots aimed
 * at the player must go without hurting when the last enemy falls, while the player's own fly on;
 * in a boss room it is the boss's death that decides. The enemies are kept from noticing the
 * player, so that the shots laid by the test are the ones that matter. Each shot needs its owner,
 * place and cast tag before it is sent off, and counts of hits and effects are read before the
 * kill they are compared with.
 */
#include "game/AI/EnemyRoomTest.h"
#include "game/AI/boss/BossFir_AIB.h"
#include "game/bullet/BulletBase.h"
#include "game/bullet/BulletDisapr.h"

namespace {

// Shots on their way to the player at the moment that the room is won.
class RoomClearTest : public EnemyRoomTest {
protected:
    // From `shooter`, `away` to the player's right, aimed at the player's middle.
    Ref<BulletBase> ShootAtPlayer(const std::string& kind, Ref<AIBehaviour> shooter, float speed = 1, float range = -1,
                                  float away = 0.5f) {
        // The shot starts to the right of the player and flies left, straight at the middle. With
        // the defaults it has 0.5 to go at speed 1, so it would arrive in half a second if nothing
        // cleared it.
        const Vector2 target(Player()->RoleCenterPos());
        const auto bullet = BulletBase::Take("prefabs/bullet/" + kind);
        bullet->m_Owner = shooter->GetRoleProperty();
        bullet->SetWorldPosition({target + Vector2(away, 0), 0});
        bullet->SetCastTag(ConstDefine::PlayerTag);
        bullet->Shoot({-1, 0, 0}, speed, range, 1);
        return bullet;
    }

    // The player's own, into the open.
    Ref<BulletBase> ShootFromPlayer() {
        const auto bullet = BulletBase::Take("prefabs/bullet/pistolBullet");
        bullet->m_Owner = Player();
        bullet->SetWorldPosition(Player()->RoleCenterPos());
        bullet->SetCastTag(ConstDefine::EnemyTag);
        bullet->Shoot({0, -1, 0}, 0.2f, -1, 1);
        return bullet;
    }

    // Counts the effects in the scene at this moment, so it tells something only against a count
    // taken just before.
    static int PopsShown() { return std::ssize(Scenes::FindAll<BulletDisapr>()); }

    // Set up with the fixture, so recording is under way before the body of a test begins.
    const std::vector<Ref<BulletBase>>& vanished = RecordMessages<Ref<BulletBase>>("BulletDisappear");
};

struct Shot {
    const char* kind;
    float speed, range, away;
    float endsWithin;  // Seconds: some kinds play out an ending of their own.
};

// GoogleTest finds this by the argument's type and uses it to name the parameter in its output;
// without it, it would print the raw bytes of the struct.
void PrintTo(const Shot& shot, std::ostream* out) {
    *out << shot.kind;
}

class RoomClearShotTest : public RoomClearTest, public testing::WithParamInterface<Shot> {};

TEST_P(RoomClearShotTest, ShotsAtThePlayerVanishHarmlesslyWithTheLastEnemyAndThePlayersFlyOn) {
    const Shot shot = GetParam();
    EnterRoom("room_5");
    PlacePlayer(Cell(2, 2, 13));
    const auto enemy = BringTrapEnemy("turret", Cell(15, 9, 13));
    enemy->lookOverDistance = 0;
    Step();
    const float heart = Player()->Heart();

    const Ref<BulletBase> bullet = ShootAtPlayer(shot.kind, enemy, shot.speed, shot.range, shot.away);
    // The flight turns false when the shot is over, while the plain reference still names the
    // object, which is needed to look it up among the vanished.
    const BulletFlight aimed = bullet;
    const BulletFlight own = ShootFromPlayer();
    Step();
    const int pops = PopsShown();
    Kill(enemy->GetRoleProperty());
    // There is no step between the kill and these two checks: the doors and the effects must
    // follow within the kill itself.
    ASSERT_TRUE(GameMgr::CanOpenDoor());
    EXPECT_GT(PopsShown(), pops) << "it goes with its disappearance effect";
    EXPECT_TRUE(StepUntil([&] { return !aimed; }, shot.endsWithin));
    EXPECT_THAT(vanished, testing::Contains(bullet));

    // Long enough for a shot that was still dangerous to have reached the player.
    StepSeconds(2);
    EXPECT_EQ(PlayerHits(), 0);
    EXPECT_EQ(Player()->Heart(), heart);
    EXPECT_TRUE(own && own->IsAlive());
}

INSTANTIATE_TEST_SUITE_P(Kinds, RoomClearShotTest,
                         testing::Values(Shot{"enemyBullet", 1, -1, 0.5f, 0.05f},
                                         // At the player's feet, where it bursts at its fuse's end.
                                         Shot{"snareBomb", 0.02f, 0.02f, 0, 0.05f},
                                         // Shrinks away, flying on.
                                         Shot{"splittingBullet", 0.6f, -1, 0.3f, 0.5f}),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST_F(RoomClearTest, TheBossesShotsStayWhileItStandsAndGoWhenItDiesThoughAnEscortStands) {
    EnterRoom("room_6",
              [](Ref<SceneObject> room) { room->GetComponentInChildren<BossFir_AIB>()->lookOverDistance = 0; });
    const Ref<BossFir_AIB> boss = Scenes::FindAll<BossFir_AIB>().front();
    PlacePlayer(Cell(12, 11, 15));

    // The escort that falls leaves the room's count at zero, and the doors would open, but the boss still fights.
    const auto escort = BringTrapEnemy("turret", Cell(3, 3, 15));
    escort->lookOverDistance = 0;
    Step();
    // At speed 0.1 it covers only 0.06 of its 0.5 in the wait below, so it cannot have ended by
    // hitting the player.
    const BulletFlight early = ShootAtPlayer("foremanEmber", boss, 0.1f);
    Kill(escort->GetRoleProperty());
    StepSeconds(0.6f);
    EXPECT_TRUE(early && !early->Defused());

    // A second turret, so that an enemy is still alive when the boss dies and the shots cannot be
    // going merely because the room is empty.
    const auto standing = BringTrapEnemy("turret", Cell(3, 3, 15));
    standing->lookOverDistance = 0;
    Step();
    const int hits = PlayerHits();
    const BulletFlight late = ShootAtPlayer("foremanEmber", boss, 0.1f);
    Kill(boss->GetRoleProperty());
    EXPECT_FALSE(early || late);
    EXPECT_EQ(PlayerHits(), hits);
    EXPECT_TRUE(standing->GetRoleProperty()->Alive());
}

}  // namespace
