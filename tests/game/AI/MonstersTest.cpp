// What sets the ambusher, the flyer and the burrower apart.
#include "game/AI/MonsterHallTest.h"
#include "game/AI/monsters/NMonster_13AIB.h"
#include "game/weapon/monsters/NMonster13Weapon.h"

namespace {

class MonstersTest : public MonsterHallTest {
protected:
    // Goes through the enemy's own hit handling, so the enemy can still refuse the damage.
    static void Hit(Ref<AIBehaviour> enemy) { enemy->Hitted({.enemyRole = Player(), .damage = 1}); }

    Ref<GFollowCom> Follower(Ref<AIBehaviour> enemy) { return enemy->GetRoleAction()->FollowCom(); }

    // The list grows as casts begin, so a test can wait on its size.
    const std::vector<Ref<GWeaponBase>>& casts = RecordMessages<Ref<GWeaponBase>>("WeaponShootBegin");
};

TEST_F(MonstersTest, TheAmbusherCanBeHitOnlyWhileShownAndStrikesFromBesideItsTarget) {
    const Ref<AIBehaviour> ambusher = BringWaveEnemy("ambusher", PositionOf(Player()) + Vector2(-2.5f, 0));
    const Ref<RoleProperty> role = ambusher->GetRoleProperty();
    const float hearts = role->Heart();
    const float searchRadius = ambusher->lookOverDistance;
    // Still hidden, it must ignore the hit altogether: neither its hearts nor its search radius
    // may change.
    Hit(ambusher);
    EXPECT_EQ(role->Heart(), hearts);
    EXPECT_EQ(ambusher->lookOverDistance, searchRadius);
    EXPECT_FALSE(role->Targetable());

    int castsSeen = 0;
    const auto nextCast = [&] { return std::ssize(casts) > castsSeen; };
    for (int cycle = 0; cycle < 2; ++cycle) {
        ASSERT_TRUE(StepUntil(nextCast, 9)) << "cycle " << cycle;
        // Takes in every cast so far, so that the next cycle waits for a fresh one.
        castsSeen = static_cast<int>(casts.size());
        const float away = glm::distance(PositionOf(ambusher), Vector2(Player()->RoleCenterPos()));
        // It should strike from 0.5 to 2 units away; the leeway of 0.25 at each end accepts 0.25
        // to 2.25.
        EXPECT_GE(away, 0.5f - 0.25f);
        EXPECT_LE(away, 2 + 0.25f);
        EXPECT_TRUE(role->Targetable());
        Hit(ambusher);
        // One heart goes in each cycle, so the total lost is 1 after the first and 2 after the
        // second.
        EXPECT_EQ(role->Heart(), hearts - static_cast<float>(cycle + 1));
        // Waiting until it hides makes the next cast belong to a new appearance.
        ASSERT_TRUE(StepUntil([&] { return !role->Visible(); }, 3)) << "it never hides";
    }
}

TEST_F(MonstersTest, TheRoomsLevelSetsHowManyClustersAndWhipsACastHas) {
    struct Level {
        AngerLevel anger;
        int clusters, whips;
    };
    for (const Level level :
         {Level{AngerLevel::LOW, 1, 1}, Level{AngerLevel::MIDDLE, 2, 3}, Level{AngerLevel::HIGH, 3, 5}}) {
        for (const auto& [kind, expected] : {std::pair{"flyer", level.clusters}, std::pair{"burrower", level.whips}}) {
            const Ref<SceneObject> enemy = ObjPool::Dequeue(std::string("prefabs/enemy/") + kind);
            // The level is set on the enemy directly, so no room has to be entered for each case.
            // The weapon's clip limit then gives the size of a cast: at MIDDLE, 2 for the flyer
            // and 3 for the burrower.
            enemy->GetComponent<AIBehaviour>()->SetAngerLevel(level.anger);
            EXPECT_EQ(enemy->GetComponent<GWeaponBase>()->BulletClipLimit(), expected) << kind;
            enemy->Destroy();
        }
    }
}

// A journey whose path never comes, as to the cell that it stands on, does not leave it for good where it is.
TEST_F(MonstersTest, AFlyerOrBurrowerWhosePathNeverComesSetsOffAgainOrSurfaces) {
    // Fourteen columns of 0.4 put the player at least 5.6 units from both enemies, which leaves
    // them a long way to travel.
    PlacePlayer(Cell(2, 2, hallRows));
    const Ref<AIBehaviour> flyer = BringWaveEnemy("flyer", Cell(16, 2, hallRows));
    const Ref<AIBehaviour> burrower = BringWaveEnemy("burrower", Cell(16, 10, hallRows));
    // The burrower has to be under way before it is halted, or its surfacing would say nothing
    // about a broken journey.
    ASSERT_TRUE(StepUntil([&] { return burrower->GetRoleAction()->GetAnimatingName() == "MOVE"; }, 8));
    // Halting the follow component itself stands in for a path that never comes.
    Follower(flyer)->StopFollow();
    Follower(burrower)->StopFollow();
    const Vector2 stuck = PositionOf(flyer);
    EXPECT_TRUE(StepUntil([&] { return burrower->GetRoleAction()->GetAnimatingName() == "SHOW"; }, 4))
        << "the burrower travels on for ever";
    // The flyer's clock also ran during the wait for the burrower, so it has up to 12 s in all to
    // get 0.3 away.
    EXPECT_TRUE(StepUntil([&] { return glm::distance(PositionOf(flyer), stuck) > 0.3f; }, 8))
        << "the flyer beats its wings on the spot";
}

TEST_F(MonstersTest, TheBurrowerSurfacesOnlyAtTheEndOfAJourneyAndTakesItsWhipsWithIt) {
    const Ref<AIBehaviour> burrower = BringWaveEnemy("burrower", PositionOf(Player()) + Vector2(2, 0.4f));
    const auto weapon = burrower->GetComponent<NMonster13Weapon>();
    ASSERT_TRUE(StepUntil([&] { return !casts.empty(); }, 5));
    ASSERT_TRUE(StepUntil([&] { return burrower->GetRoleAction()->GetAnimatingName() == "ATTACK"; }, 1));
    // Reports the end of a journey in the middle of an attack, which must not cut the attack
    // short.
    MessageCenter::MessageDispatch("EnemyFollowFinish", {burrower->GetTransform()});
    Step();
    EXPECT_EQ(burrower->GetRoleAction()->GetAnimatingName(), "ATTACK") << "it surfaces while it lashes";

    StepSeconds(0.5f);
    int links = 0;
    // Looks at the newest cast only; slots that hold no link are not counted.
    for (const auto& whip : weapon->Casts().back())
        links += static_cast<int>(std::ranges::count_if(whip, [](auto link) { return bool(link); }));
    // Makes sure that there are links to lose, since the check after the death would pass on empty
    // whips too.
    EXPECT_GT(links, 10);
    Kill(burrower->GetRoleProperty());
    // One frame is allowed for the links to go; after it, each reference in that same cast must
    // read as empty.
    Step();
    for (const auto& whip : weapon->Casts().back()) {
        for (const auto& link : whip) EXPECT_FALSE(link) << "a link outlives the burrower";
    }
}

}  // namespace
