/*
 * Checks the level's props: a barrier that breaks under damage or gunfire, and a strip mesh built
 * from a list of vertices.
 */
#include "engine/render/MeshRenderer.h"
#include "game/bullet/BulletBase.h"
#include "game/levels/props/RemovableBarrierEntity.h"
#include "support/LevelTest.h"

namespace {

using PropsTest = LevelTest;

TEST_F(PropsTest, ABarrierLosesWholeHeartsAndBurstsIntoShrapnel) {
    const auto barrier = Make(R"({"extends": "prefabs/level/barrier", "position": [12, 12],
        "components": {"RemovableBarrierEntity": {"heart": 10}}})")
                             ->GetComponent<RemovableBarrierEntity>();
    // With 10 hearts the barrier outlasts 9.9 of damage, and a further 1 breaks it.
    barrier->ColliderDamage(9.9f);
    EXPECT_TRUE(barrier->ActiveSelf());

    barrier->ColliderDamage(1);
    EXPECT_FALSE(barrier->ActiveSelf());
    EXPECT_THAT(Scenes::FindAll<BulletBase>().size(), testing::AllOf(testing::Gt(10u), testing::Lt(80u)));
}

TEST_F(PropsTest, ThePlayersGunBreaksABarrier) {
    LoadScene("FirstFloor");
    TakeGun();
    // Puts the player level with the barrier and one unit to its left, so that shots along (1, 0)
    // meet it.
    PlacePlayer({14.2f, 11.4f});
    const auto barrier = Make(R"({"extends": "prefabs/level/barrier", "position": [15.2, 11.4]})");
    HoldAim({1, 0});
    EXPECT_TRUE(StepUntil([&] { return !barrier->ActiveSelf(); }, 3));
}

TEST_F(PropsTest, TheFloorStripNeedsPairsOfVertices) {
    const auto build = [this](const char* vertices) {
        const auto strip = Make(
            fmt::format(R"({{"components": {{"MeshRenderer": {{}}, "uvtest": {{"mVertices": [{}]}}}}}})", vertices));
        Step();
        return strip->GetComponent<MeshRenderer>()->GetMesh();
    };
    // Two pairs make one quad, split along the diagonal from 0 to 3.
    EXPECT_THAT(build("[0, 0], [0, 1], [1, 0], [1, 1]")->triangles, testing::ElementsAre(0, 3, 1, 3, 0, 2));
    // A single pair still gives a mesh, only without triangles; an odd count or an empty list
    // gives none and logs an error, hence 2.
    EXPECT_TRUE(build("[0, 0], [0, 1]")->triangles.empty());
    EXPECT_FALSE(build("[0, 0], [0, 1], [1, 0]"));
    EXPECT_FALSE(build(""));
    EXPECT_EQ(Logged("set the right data of mesh vertices"), 2);
}

}  // namespace
