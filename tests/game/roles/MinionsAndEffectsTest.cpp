/*
 * Runs the small flying helpers and the area effects against target dummies, walls and the player,
 * checking who is hurt, how often, and when the entity goes back to its pool. Objects come from
 * Take, which may hand out a recycled one, so several tests check that nothing from an earlier use
 * survives. Release adds the direction and tags that a minion needs before it looks for a target.
 * Recycling shows as the entity turning inactive, which IsRecycledWithin waits for.
 */
#include "RolesTest.h"
#include "game/bullet/SmallRoleContainer.h"
#include "game/roles/effects/Effect_ElecLine1.h"

namespace {

using testing::ElementsAre;

constexpr const char* bugPath = "prefabs/role/NMonster-EnergyBug";
constexpr const char* bombPath = "prefabs/role/NMonster-EnergyBoom";

class Minions : public RolesTest {
protected:
    // The result may be an object that was recycled earlier under the same path, with the same
    // identity as before.
    template <class T>
    static Ref<T> Take(const char* path, Vector2 position) {
        const Ref<SceneObject> object = Util::CreateEntityByPath(path, {position, ConstDefine::upperBulletZValue});
        GameMgr::AddEntityToCreateObjectList(object);
        return object->GetComponent<T>();
    }

    // The attack tag names the side to be hurt, and the minion itself gets the opposite tag.
    // BeFoundTarget comes last, when the direction and both tags are in place.
    static Ref<SmallRoleEntity> Release(const char* path, Vector2 position, const std::string& attackTag) {
        const Ref<SmallRoleEntity> minion = Take<SmallRoleEntity>(path, position);
        minion->SetStartMoveDir({1, 0});
        minion->SetAttackTag(attackTag);
        minion->SetTag(attackTag == "Enemy" ? "Player" : "Enemy");
        minion->BeFoundTarget();
        return minion;
    }

    // Returns as soon as the entity is inactive, so the seconds are an upper limit. A false result
    // means that the whole time has passed.
    bool IsRecycledWithin(Ref<Component> entity, float seconds) {
        return StepUntil([=] { return !entity->ActiveSelf(); }, seconds);
    }
};
using Effects = Minions;

// The near dummy is about 0.71 away and the far one 0.9. The bug starts off to the right, so it
// has to turn to reach the near one.
TEST_F(Minions, ABugFliesToTheNearestEnemyBitesOnceAndFades) {
    const Ref<TargetDummy> far = Enemy({-0.9f, 0}), near = Enemy({0.5f, -0.5f});
    const Ref<SmallRoleEntity> bug = Release(bugPath, {}, "Enemy");
    // A bug on the player's side is no target even at its own position, while one tagged Enemy can
    // be hit.
    EXPECT_FALSE(SmallRoleContainer::AnalyzeHit({}, "Player"));
    ASSERT_TRUE(StepUntil([&] { return !near->hits.empty(); }, 3));
    EXPECT_TRUE(IsRecycledWithin(bug, 1.6f));
    EXPECT_THAT(near->Damages(), ElementsAre(0.5f));
    EXPECT_TRUE(far->hits.empty());
}

TEST_F(Minions, ABugRecycledAtADoorCannotBeShotAndForgetsItsTarget) {
    SpawnPlayer();
    const Ref<SmallRoleEntity> bug = Release(bugPath, {0.8f, 0}, "Player");
    bug->SlowDown(1, 0.5f, "tar");
    EXPECT_TRUE(SmallRoleContainer::AnalyzeHit({0.8f, 0}, "Enemy"));
    GameMgr::RecycleAllEntity();
    EXPECT_FALSE(SmallRoleContainer::AnalyzeHit({0.8f, 0}, "Enemy"));

    // The pool returns the same bug, now fighting for the other side. Its new enemy appears only
    // after the release and lies below the starting direction, so a remembered player or a
    // leftover slow would keep it from biting in time.
    ASSERT_EQ(Release(bugPath, {5, 0}, "Enemy"), bug);
    Step();
    const Ref<TargetDummy> enemy = Enemy({5, -0.6f});
    EXPECT_TRUE(StepUntil([&] { return !enemy->hits.empty(); }, 3));
}

// The struck dummy takes 1 from the contact and 16 from the blast. The one beside the path takes
// only the blast, and the one at 1.6 is out of reach. A single BoomBegin shows that the bomb goes
// off once.
TEST_F(Minions, ABombHitsWhatItTouchesAndBlastsAllWithinReach) {
    const auto& shakes = RecordMessages<int>("BoomBegin");
    const Ref<TargetDummy> struck = Enemy({1, 0}), beside = Enemy({0.9f, 0.4f}), beyond = Enemy({1.6f, 0});
    EXPECT_TRUE(IsRecycledWithin(Release(bombPath, {}, "Enemy"), 3));
    EXPECT_THAT(struck->Damages(), ElementsAre(1, 16));
    EXPECT_THAT(beside->Damages(), ElementsAre(16));
    EXPECT_TRUE(beyond->hits.empty());
    EXPECT_THAT(shakes, ElementsAre(3));
}

// The bomb flies along y = 0.5 and would pass above the player, so the wall has to set it off. The
// blast still reaches the player and costs two of the six hearts.
TEST_F(Minions, AnEnemysBombGoesOffAtAWall) {
    SpawnPlayer();
    Wall({0.3f, 0.5f}, Vector2(0.2f));
    EXPECT_TRUE(IsRecycledWithin(Release(bombPath, {-1, 0.5f}, "Player"), 3));
    EXPECT_EQ(Stats().Heart(), 4);
}

TEST_F(Effects, FireBurnsEveryoneInItAndGoesOut) {
    SpawnPlayer();
    for (const char* path : {"prefabs/effect/Single-Fire_2", "prefabs/effect/Single-Fire_3"}) {
        const Ref<TargetDummy> enemy = Enemy({0.2f, 0});
        const Ref<SingleEffectEntity> fire = Take<SingleEffectEntity>(path, {0.1f, 0});
        // Restored for each fire, because the fire also burns its owner and the first one has
        // already taken hearts.
        Stats().SetHeart(6);
        Stats().SetGameLife(9);
        fire->SetOwner(&Stats());
        fire->Init();
        StepSeconds(0.95f);
        // Nine hits in 0.95 seconds mean a burn about every tenth of a second.
        EXPECT_EQ(enemy->hits.size(), 9u);
        EXPECT_TRUE(IsRecycledWithin(fire, 4.1f));
        EXPECT_LT(Stats().Heart(), 6);
        EXPECT_TRUE(ObjPool::IsExistInPool(path, fire->GetSceneObject()));
    }
}

// Frost lasts about three seconds: it is still there after 2.9 and gone within 0.3 more. Hiding
// the role ends it within 0.05 seconds, long before that.
TEST_F(Effects, FrostRidesItsRoleUntilThatHidesOrItMelts) {
    const Ref<RoleProperty> role = Enemy({})->GetRoleProperty();
    const Ref<SingleEffectEntity> frost = Take<SingleEffectEntity>("prefabs/common/IceToRoleAnima", {});
    frost->SetFollowTarget(role);
    role->SetRoleWorldPos({1, 2, 0});
    EXPECT_FALSE(IsRecycledWithin(frost, 2.9f));
    EXPECT_THAT(frost->GetTransform()->Position(), IsNear({1, 2}));
    EXPECT_TRUE(IsRecycledWithin(frost, 0.3f));

    Take<SingleEffectEntity>("prefabs/common/IceToRoleAnima", {})->SetFollowTarget(role);
    role->SetVisible(false);
    EXPECT_TRUE(IsRecycledWithin(frost, 0.05f));
}

// The line runs from the origin to (2, 2), so (1.5, 1.5) lies on it, (1.5, 1) about 0.35 to the
// side, and (2.3, 2.3) past its end.
TEST_F(Effects, AnElectricLineShocksWhatCrossesItForAtLeastFiveSeconds) {
    const Ref<TargetDummy> across = Enemy({1.5f, 1.5f}), beside = Enemy({1.5f, 1}), beyond = Enemy({2.3f, 2.3f});
    const Ref<Effect_ElecLine1> node = Take<Effect_ElecLine1>("prefabs/effect/Single-ElecLine-1", {});
    node->SetAttackTag("Enemy");
    node->SetWaitSec(0);
    // With an empty end there is no line yet, and these three steps must do no damage. The three
    // hits of 2 counted later come from the three steps after the end is set, one a step.
    node->SetLine({});
    Step(3);
    node->SetLine(Take<Transform>("prefabs/effect/Single-ElecLine-1", {2, 2}));
    Step(3);
    EXPECT_THAT(across->Damages(), ElementsAre(2, 2, 2));
    EXPECT_FALSE(IsRecycledWithin(node, 5));
    EXPECT_TRUE(IsRecycledWithin(node, 0.5f));
    EXPECT_TRUE(beside->hits.empty() && beyond->hits.empty());
}

TEST_F(Effects, ARecycledEntityKeepsNoHandlerTweenOrTimer) {
    const Ref<GameEntityBase> entity = Take<GameEntityBase>("prefabs/effect/Single-Fire_1", {});
    int calls = 0;
    GTransformExtensions::RegisterMsg(entity, "Ping", [&] { ++calls; });
    GTransformExtensions::DelayedCallTarget(entity, 0.5f, [&] { ++calls; });
    GBehaviourExtension::TimeCor(entity, "tick", 0.5f, [&] { ++calls; });
    entity->Recycle();

    // Getting the same object back matters: a handler, tween or timer that survived would now fire
    // on a live entity. One second is enough for both half-second delays to run out.
    ASSERT_EQ(Take<GameEntityBase>("prefabs/effect/Single-Fire_1", {}), entity);
    MessageCenter::MessageDispatch("Ping");
    StepSeconds(1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(GBehaviourExtension::IsTimeCoring(entity, "tick"));

    // Without a path to return to, recycling destroys the entity instead of pooling it, and after
    // the next step the reference reads as empty.
    entity->recyclePath.clear();
    entity->Recycle();
    Step();
    EXPECT_FALSE(entity);
}

}  // namespace
