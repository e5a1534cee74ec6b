// The numbers of the monsters' weapons, the stand-in enemy, and the developer's probes of bullets and paths.
#include "engine/physics/Collider.h"
#include "game/AI/monsters/NMonster_RunFaceAIB.h"
#include "game/AStar/AStarMgr.h"
#include "game/AStar/PathProbes.h"
#include "game/bullet/BulletBase.h"
#include "game/core/probes/ttttt.h"
#include "game/roles/NotImplemented.h"
#include "game/weapon/monsters/NMonster1Weapon.h"
#include "game/weapon/monsters/NMonster2Weapon.h"
#include "game/weapon/monsters/NMonster5Weapon.h"
#include "support/GameTest.h"

namespace {

// Needs no room: each test builds the few objects it uses from JSON or as a single component.
class MonsterPartsTest : public GameTest {};

TEST_F(MonsterPartsTest, RingSizesStayWithinTheirBounds) {
    struct Case {
        int set, ring, inOneClip;
    };
    const Ref<SceneObject> holder = Make("{}");
    const std::vector<Ref<GWeaponBase>> weapons = {holder->AddComponent<NMonster1Weapon>(),
                                                   holder->AddComponent<NMonster2Weapon>(),
                                                   holder->AddComponent<NMonster5Weapon>()};
    // The two setters share a lower bound but not an upper one: -5 becomes 0 for both, while 99 is
    // cut to 40 as the ring size and kept as the number in one clip.
    for (const Case& value : {Case{-5, 0, 0}, Case{12, 12, 12}, Case{99, 40, 99}}) {
        for (const Ref<GWeaponBase> weapon : weapons) {
            weapon->SetBulletLimit(value.set);
            weapon->SetBulletCountInOneClip(value.set);
            EXPECT_EQ(weapon->BulletLimit(), value.ring) << value.set;
            EXPECT_EQ(weapon->BulletCountInOneClip(), value.inOneClip) << value.set;
        }
    }
}

TEST_F(MonsterPartsTest, ARingOfNoSizeLaysNothing) {
    const auto weapon = MakeWith<NMonster1Weapon>();
    weapon->bulletName = "prefabs/bullet/enemyBullet_small";
    // With a ring size of zero both ways of shooting must lay nothing, at once or within the sixty
    // steps that follow.
    weapon->SetBulletLimit(0);
    weapon->CircleAttack({12, 12, 0}, "Player", 0);
    weapon->ShootCast({12, 12, 0}, "Player");
    Step(60);
    EXPECT_TRUE(Scenes::FindAll<BulletBase>().empty());
}

TEST_F(MonsterPartsTest, TheStandInAnswersHitsWithNothingAndAllElseWithFailure) {
    const auto standIn = MakeWith<NMonster_RunFaceAIB>();
    standIn->Hitted({});
    standIn->Die();
    standIn->Thrust({1, 0});
    EXPECT_THROW(standIn->GetRoleID(), NotImplementedError);
    EXPECT_THROW(standIn->BeFoundTarget(), NotImplementedError);
    EXPECT_THROW(standIn->Damage({}), NotImplementedError);
    EXPECT_TRUE(standIn->AnimaCtr());
    // Asked twice, it must hand out the same object and not a new one each time.
    EXPECT_EQ(standIn->MotionCom(), standIn->MotionCom());
}

TEST_F(MonsterPartsTest, TheLayoutProbeLaysSixStillBulletsBetweenEachPairOfMarks) {
    struct Case {
        int marks;
        int bullets;
    };
    // Six bullets go to each pair of neighbouring marks, so three marks give 2 * 6 = 12, while one
    // mark or none makes no pair and lays nothing.
    for (const Case& path : {Case{3, 12}, Case{1, 0}, Case{0, 0}}) {
        SCOPED_TRACE(path.marks);
        // Made inactive, so that the marks are in place before the probe wakes and lays its
        // bullets.
        const Ref<SceneObject> probe = Make(R"({ "active": false, "components": {
            "ttttt": { "bullet": "prefabs/bullet/enemyBullet" } } })");
        for (int i = 0; i < path.marks; ++i) {
            SceneObject::Create("mark", probe->GetTransform())->GetTransform()->SetLocalPosition({0.6f * i, 0, 0});
        }
        probe->SetActive(true);
        Step(3);
        std::vector<float> laid;
        for (const auto bullet : probe->GetComponentsInChildren<BulletBase>()) {
            laid.push_back(bullet->GetTransform()->LocalPosition().x);
            EXPECT_EQ(bullet->castTag, "Player");
            EXPECT_FALSE(bullet->IsAlive()) << "a laid bullet flies";
        }
        ASSERT_EQ(std::ssize(laid), path.bullets);
        std::ranges::sort(laid);
        // Marks 0.6 apart with six bullets between them put one every 0.1. For three marks they
        // run from 0 to 1.1, and the last mark, at 1.2, gets none.
        for (int k = 0; k < path.bullets; ++k) EXPECT_NEAR(laid[k], 0.1f * k, 0.0001f);
        // Destroyed and stepped once, so that nothing of this case is left when the next begins.
        probe->Destroy();
        Step();
    }
}

TEST_F(MonsterPartsTest, TheLayoutProbeMarksTheCornersOfItsPolygonAnew) {
    const Ref<SceneObject> probe = Make(R"({ "components": { "ttttt": {}, "PolygonCollider": {} },
        "children": { "old": { "children": { "older": {} } } } })");
    probe->GetComponent<PolygonCollider>()->SetOutline({{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}});
    probe->GetComponent<ttttt>()->CreatePoint();
    std::vector<std::string> names;
    for (const auto mark : probe->GetTransform()->Children()) names.push_back(mark->Name());
    // The names must match exactly, so the old child has to be gone as soon as the call returns;
    // no step is made in between.
    EXPECT_EQ(names, (std::vector<std::string>{"Point_0", "Point_1", "Point_2", "Point_3"}));
    EXPECT_EQ(probe->GetTransform()->Child(2)->LocalPosition(), Vector3(1, 1, 0));
}

TEST_F(MonsterPartsTest, TheTileProbeFindsItsWayRoundABarrierAndClampsPositionsToItsGrid) {
    // The box covers x from 0.35 to 0.65 and y from -0.6 to 1.6, while the grid starts at -1 and
    // spans 10 * 0.2 = 2 each way. The straight line at y = 0 is therefore shut, and the way round
    // lies below the box.
    Make(R"({ "position": [0.5, 0.5], "components": { "BoxCollider": { "size": [0.3, 2.2] } } })");
    const Ref<SceneObject> from = Make(R"({ "position": [-0.9, 0] })");
    const Ref<SceneObject> to = Make(R"({ "position": [0.9, 0] })");
    const auto grid = MakeWith<GStarMgr>();
    // The grid is described in full before the first step, as the search runs during the steps and
    // nothing here calls it.
    grid->gridXSize = grid->gridYSize = 10;
    grid->nodeWidth = grid->nodeHeight = 0.2f;
    grid->oriPosition = {-1, -1};
    grid->gridItem =
        Make(R"({ "active": false, "components": { "SpriteRenderer": { "sprite": "atlas/probes:tile" } } })");
    grid->player = from->GetTransform();
    grid->target = to->GetTransform();
    Step(2);

    ASSERT_FALSE(grid->resNodes.empty());
    // The nodes are kept from the target backwards, so the front one is the goal and not the
    // start.
    EXPECT_EQ(grid->resNodes.front(), &grid->GetNodeByPosition(to->GetTransform()->Position()));
    for (const GStarNode* node : grid->resNodes) EXPECT_FALSE(node->IsBarrier());
    // Ten by ten nodes are numbered from 0 to 99, and a position far outside falls to the nearest
    // corner's node.
    EXPECT_EQ(grid->GetNodeByPosition({50, 50, 0}).Index(), 99);
    EXPECT_EQ(grid->GetNodeByPosition({-50, -50, 0}).Index(), 0);
}

TEST_F(MonsterPartsTest, ThePathServiceStartsOnce) {
    // Started here by hand before the component that also works with the service comes in; the
    // single answer below shows that the two do not double it.
    AStarMgr::AStarMgrInit();
    MakeWith<AStarTest>();
    Step(2);
    AStarMgr::Instance().GridInit01({9, 9}, {11, 11});
    int answers = 0;
    AStarMgr::Instance().FindPath({{9.5f, 9.5f}, {10.5f, 10.5f}, [&answers](const auto&) { ++answers; }});
    EXPECT_TRUE(StepUntil([&] { return answers > 0; }, 2));
    // A few more steps after the first answer, in which a second one would show.
    Step(5);
    EXPECT_EQ(answers, 1);
}

}  // namespace
