/*
 * Checks goods that lie in the world or are worn: hearts, pick triggers, shields and an item that
 * breaks. The fixture spawns the player first, and pooled objects are taken out through FromPool.
 * Several tests wait just short of a time limit and then just past it, so changed durations in the
 * game need changed waits here.
 */
#include "../roles/RolesTest.h"
#include "engine/audio/SoundLog.h"
#include "game/prosthesis/BloodObj.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "game/prosthesis/RoleSheild_1.h"

namespace {

using testing::ElementsAre;

class Goods : public RolesTest {
protected:
    Goods() { SpawnPlayer(); }

    static Ref<SceneObject> FromPool(std::string_view path, Vector2 position) {
        const Ref<SceneObject> object = ObjPool::Dequeue(path);
        // Placed before it is switched on, so it does not touch anything at the spot where it was
        // last used.
        object->GetTransform()->SetPosition({position, 0});
        object->SetActive(true);
        return object;
    }
};

TEST_F(Goods, AHeartAddsOneHeartAndOnePlaceWhateverItsValueAndIsNotCarried) {
    const SoundLog heard;
    const auto& returned = RecordMessages<int>("RoleHeartReturn", 1);
    Stats().SetHeartMax(6);
    Stats().SetHeart(3);

    const auto heart = FromPool(BloodObj::pool, {2, 0})->GetComponent<BloodObj>();
    // The 5 must reach only the RoleHeartReturn message. The player still gains one heart and one
    // place, from 3 of 6 to 4 of 7.
    heart->bloodValue = 5;
    Step(2);
    PlaceAt({2, 0});
    Step(2);

    EXPECT_EQ(Stats().HeartMax(), 7);
    EXPECT_EQ(Stats().Heart(), 4);
    EXPECT_THAT(returned, ElementsAre(5));
    EXPECT_EQ(heard.Count("bloodObtain"), 1);
    EXPECT_FALSE(heart->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(player->Package()->Prosthesis().empty());
}

TEST_F(Goods, ASmallHeartHealsOnTouchElseGoesBackToItsPoolAfterFiveSeconds) {
    constexpr const char* path = "prefabs/common/BloodGood";
    Stats().SetHeart(2);
    const Ref<SceneObject> left = FromPool(path, {3, 0});
    // Together with the 0.4 seconds below this brackets the limit: there at 4.8 seconds, gone by
    // 5.2.
    StepSeconds(4.8f);
    EXPECT_TRUE(left->ActiveSelf());
    StepSeconds(0.4f);
    EXPECT_FALSE(left->ActiveSelf());
    EXPECT_EQ(Stats().Heart(), 2);

    const Ref<SceneObject> again = FromPool(path, {3, 0});
    // The pool must hand out the very same object, or the next wait would not show that its old
    // time was cleared.
    ASSERT_EQ(again, left);
    StepSeconds(4.8f);  // Its time starts afresh.
    EXPECT_TRUE(again->ActiveSelf());
    PlaceAt({3, 0});
    Step(2);
    EXPECT_FALSE(again->ActiveSelf());
    EXPECT_EQ(Stats().Heart(), 3);
}

TEST_F(Goods, OnlyWhatLiesFreeHasItsPickTrigger) {
    const auto item = SpawnAt("prefabs/prosthesis/ammoPack", {3, 0})->GetComponent<GProsthesisAbs>();
    Step(2);
    EXPECT_TRUE(item->PickTipTouch()->ActiveSelf());
    for (const GoodState state : {GoodState::PACKAGE, GoodState::EQUIP, GoodState::NONE}) {
        // The loop leaves the item in NONE, so the check after it also proves that the trigger
        // comes back.
        item->SetState(state);
        EXPECT_FALSE(item->PickTipTouch()->ActiveSelf()) << static_cast<int>(state);
    }
    item->SetState(GoodState::FREE);
    EXPECT_TRUE(item->PickTipTouch()->ActiveSelf());
}

TEST_F(Goods, AShieldBurstsAfterItsTimeOrWhenToldAndGoesBackToItsPool) {
    const SoundLog heard;
    const auto timed = FromPool(RoleSheild_1::pool, {})->GetComponent<RoleSheild_1>();
    timed->Create({1, 0, -0.99f}, 8);
    const auto kept = FromPool(RoleSheild_1::pool, {})->GetComponent<RoleSheild_1>();
    // A time of 0 means no limit: this shield outlasts the other and stays for 30.5 seconds until
    // it is told to burst.
    kept->Create({2, 0, -0.99f}, 0);
    EXPECT_EQ(heard.Count("sheild_1_Create"), 2);

    StepSeconds(7.5f);
    EXPECT_TRUE(timed->GetSceneObject()->ActiveSelf());
    // Reaches 10.5 seconds, past the limit of 8 with time left for the burst to play out before
    // the object returns to its pool.
    StepSeconds(3);
    EXPECT_FALSE(timed->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(heard.Count("sheild_1_Die"), 1);

    StepSeconds(20);
    EXPECT_TRUE(kept->GetSceneObject()->ActiveSelf());
    kept->Destroy();
    StepSeconds(3);
    EXPECT_FALSE(kept->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(ObjPool::CountInPool(RoleSheild_1::pool), 2);
}

TEST_F(Goods, AWornItemWearsOutOnItsThirdHitAndNoFurther) {
    const int& dropped = CountMessages("RoleDropPro");
    const float speed = Stats().MoveSpeed();
    const auto item = SpawnAt("prefabs/prosthesis/springLegs", Place())->GetComponent<GProsthesisAbs>();
    EXPECT_EQ(item->OwnerRoleType(), RoleTypeEnum::UNKOWN);
    // The item lies where the player stands, so these frames are enough to pick it up before it is
    // fitted at site 2.
    Step(2);
    player->Package()->EquipPro("springLegs", 2);
    EXPECT_EQ(item->OwnerRoleType(), RoleTypeEnum::PLAYER);
    const float fitted = Stats().MoveSpeed();
    ASSERT_GT(fitted, speed);

    item->Hit();
    item->Hit();
    EXPECT_EQ(Stats().MoveSpeed(), fitted);
    EXPECT_EQ(dropped, 0);
    item->Hit();
    EXPECT_TRUE(item->Broken());
    EXPECT_EQ(Stats().MoveSpeed(), speed);
    EXPECT_EQ(dropped, 1);
    // A fourth hit on the broken item must neither lower the speed again nor send a second
    // RoleDropPro.
    item->Hit();
    EXPECT_EQ(Stats().MoveSpeed(), speed);
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(player->Package()->GetEquipProBySite(2), item) << "it stays in the worn list until replaced";
}

}  // namespace
