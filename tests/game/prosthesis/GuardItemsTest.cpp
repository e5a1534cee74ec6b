/*
 * Puts three worn items to work and checks what they do to shots and to the wearer's shield. Each
 * test fits an item, gives it a cause (a hit message, bullets in flight or an entered room), steps
 * the game, then reads the bullets, the player or the scene.
 */
#include "game/prosthesis/PlayItemTest.h"
#include "game/prosthesis/RoleSheild_1.h"
#include "game/prosthesis/guards/BloomRing.h"
#include "game/roles/HitInfoStu.h"

namespace {

class GuardItemsTest : public PlayItemTest {};

TEST_F(GuardItemsTest, AHitSwellsARingThatClearsOpposingShotsAndThenFadesAway) {
    Fit(Give("pulseHalo"));
    // The bullets differ in distance and in owner, so one step tells apart what the ring reaches
    // and whose shots it spares.
    const Ref<BulletBase> near = EnemyBullet({1, 0}, 0.1f), far = EnemyBullet({-10.5f, 0}, 0.1f);
    const Ref<BulletBase> own = EnemyBullet({0, -1}, 0.1f, Player());
    MessageCenter::MessageDispatch("RoleHitted", {HitInfoStu{}, Player()});
    Step();
    EXPECT_FALSE(near->IsAlive());
    EXPECT_TRUE(far->IsAlive());
    EXPECT_TRUE(own->IsAlive()) << "the wearer's own side";
    const auto ring = Scenes::Find<BloomRing>();
    ASSERT_TRUE(ring);
    StepSeconds(1.2f);
    EXPECT_FALSE(ring->GetSceneObject()->ActiveSelf()) << "it hides once it has swollen";
}

TEST_F(GuardItemsTest, OpposingShotsSlowNearTheWearerOnceAndEndTheirSlowingWithTheirFlight) {
    const auto coil = Give("dampCoil");
    Fit(coil);
    const Ref<BulletBase> fast = EnemyBullet({0.3f, 0}, 0), slow = EnemyBullet({-0.3f, 0}, 0);
    fast->SetSpeed(3);
    // This speed lies below the 0.5 that the fast bullet ends at, so slowing that set every shot
    // to 0.5 would speed this one up and fail.
    slow->SetSpeed(0.4f);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(fast->Speed(), 0.5f);
    EXPECT_FLOAT_EQ(slow->Speed(), 0.4f);

    const Ref<BulletBase> next = EnemyBullet({0.3f, 0}, 0);
    next->SetSpeed(3);
    // Recycling comes well before the 0.6 seconds given to the first pair, to catch the slowing
    // half done.
    StepSeconds(0.15f);
    next->Recycle();
    Step();
    EXPECT_EQ(Tweens::IsTargeted(next->GetTransform()), false) << "the slowing ended with the flight";
    TakeOff(coil);
}

TEST_F(GuardItemsTest, AShieldAtEachRoomForAPlayerWhoHoldsNone) {
    const auto beacon = Give("shieldBeacon"), second = Give("shieldBeacon");
    Fit(beacon);
    Fit(second);
    Player()->SetBoomShield(0);
    MessageCenter::MessageDispatch("PlayerEnterRoom", {Player()->GetTransform()});
    MessageCenter::MessageDispatch("PlayerEnterRoom", {Player()->GetTransform()});
    EXPECT_EQ(Player()->BoomShield(), 1) << "one beacon, and one shield however many rooms";
    EXPECT_TRUE(Scenes::Find<RoleSheild_1>());
    TakeOff(beacon);
    TakeOff(second);
    Step(30);
    EXPECT_FALSE(Scenes::Find<RoleSheild_1>()) << "its bubble went with it";
}

}  // namespace
