/*
 * Checks the pools of reusable objects, which are kept by prefab path. Objects go back in with
 * Enqueue and come out with Dequeue, which makes a clone when none is waiting.
 */
#include "support/GameTest.h"

using ObjPoolTest = EngineTest;

TEST_F(ObjPoolTest, HandsOutTheOldestLiveObjectOnceAndThenClones) {
    constexpr const char* path = "test/puff";
    Resources::Override(path, "{}");
    // A path without a pool counts as -1, which keeps it apart from an empty pool at 0.
    EXPECT_EQ(ObjPool::CountInPool(path), -1);
    const auto lost = ObjPool::Dequeue(path), older = ObjPool::Dequeue(path), newer = ObjPool::Dequeue(path);

    // Returning older twice must not let it be handed out twice, and lost, though first in line,
    // is skipped once destroyed.
    for (const auto obj : {lost, older, newer, older}) ObjPool::Enqueue(path, obj);
    lost->Destroy();
    Step();
    ObjPool::Enqueue(path, lost);

    EXPECT_EQ(ObjPool::Dequeue(path), older);
    EXPECT_FALSE(older->ActiveSelf());
    EXPECT_EQ(ObjPool::Dequeue(path), newer);
    const auto fresh = ObjPool::Dequeue(path);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, older);

    ObjPool::Enqueue(path, older);
    ObjPool::DestroyObjInPool(path);
    Step();
    EXPECT_FALSE(older);
    EXPECT_FALSE(ObjPool::IsExistPool(path));
}

TEST_F(ObjPoolTest, APathWithoutATemplateIsLoggedAndChangesNothing) {
    const auto obj = SceneObject::Create("stray");
    EXPECT_FALSE(ObjPool::Dequeue(""));
    EXPECT_FALSE(ObjPool::Dequeue("test/none"));
    ObjPool::Enqueue("test/none", obj);

    EXPECT_TRUE(obj->ActiveSelf());
    EXPECT_EQ(Logged("No Dequeue Pool Name"), 1);
    EXPECT_EQ(Logged("No Enqueue Pool Name"), 1);
    ExpectFault("test/none");
}
