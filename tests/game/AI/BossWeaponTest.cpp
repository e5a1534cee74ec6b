/*
 * Casts each attack of the boss's weapon by name from a fixed start point, then reads the bullets
 * back from a list that grows with each "BulletShoot" message. The list is not emptied between
 * casts, so a count taken after a second cast includes the first. Most checks read the bullets in
 * the frame of the cast, before they move; the spiral and the seeker also need time to pass.
 */
#include "game/bullet/ShootingRange.h"
#include "game/bullet/kinds/BulletFirBoss.h"
#include "game/weapon/FirBossWeapon.h"

namespace {

// The boss's weapon alone, in the open, with the boss's base speed.
class BossWeaponTest : public ShootingRange {
protected:
    void SetUp() override {
        weapon = Make(R"({ "position": [5, 5], "components": { "FirBossWeapon": {
            "bulletSpeed": 1.25, "skill2BulletPath": "prefabs/bullet/enemyBullet_small",
            "skill1DownPath": "prefabs/bullet/foremanEmber", "skill1UpPath": "prefabs/bullet/splittingBullet" } } })")
                     ->GetComponent<FirBossWeapon>();
        target = Make(R"({ "position": [5, 8] })")->GetTransform();
    }

    void Cast(const std::string& type) { weapon->ShootCast(target, start, "Player", type); }

    Ref<FirBossWeapon> weapon;
    Ref<Transform> target;
    const Vector3 start{5, 5, 0};
    const std::vector<Ref<BulletBase>>& made = RecordMessages<Ref<BulletBase>>("BulletShoot");
};

TEST_F(BossWeaponTest, TheLandingRingFliesOutwardAndNamesAreExact) {
    // Each name is close to a real one: wrong case, only the shared beginning, or a real name with
    // a tail. Matching by prefix or without regard to case would fire here.
    for (const char* wrong : {"jumpShoot_normal", "skill1down", "jumpShoot", "skill2_x", ""}) Cast(wrong);
    EXPECT_TRUE(made.empty());

    Cast("jumpShoot_Normal");
    ASSERT_EQ(made.size(), 40u);
    EXPECT_THAT(made.front()->GetTransform()->Position(), IsNear(start + Vector3(0.3f, 0, 0)));
    for (const Ref<BulletBase> bullet : made) {
        const Vector2 out = Vector2(bullet->GetTransform()->Position() - start);
        EXPECT_NEAR(glm::length(out), 0.3f, 0.001f);
        EXPECT_THAT(bullet->Direct(), IsWithin(Normalized(out), 0.001f));
        EXPECT_FLOAT_EQ(bullet->Speed(), 1.5f);
    }

    // Beside a wall, the points in it make nothing.
    MakeWall({5.4f, 5}, {0.1f, 2});
    Step();
    Cast("jumpShoot_Normal");
    // The first ring's 40 bullets are still in the list, so the ring beside the wall made between
    // 21 and 39: some points were blocked, but not all.
    EXPECT_GT(made.size(), 60u);
    EXPECT_LT(made.size(), 80u);
}

TEST_F(BossWeaponTest, TheAngryLandingThrowsFiveJitteredRings) {
    Cast("jumpShoot_Angry");
    ASSERT_EQ(made.size(), 400u);
    for (const Ref<BulletBase> bullet : made) {
        // The jitter is random, so only the farthest reach is checked: 0.3 along both axes is
        // about 0.42 away, and 0.4 more gives about 0.82.
        EXPECT_LE(glm::distance(Vector2(bullet->GetTransform()->Position()), Vector2(start)),
                  0.3f * std::sqrt(2.0f) + 0.4f);
        EXPECT_FLOAT_EQ(bullet->Speed(), 2);
    }
}

TEST_F(BossWeaponTest, TheSpiralTurnsFromStraightDownInPairs) {
    Cast("skill2");
    ASSERT_EQ(made.size(), 2u) << "the first pair comes at once";
    const auto angleFromStart = [&](int index) { return AngleOf(made[index]->GetTransform()->Position() - start); };
    EXPECT_NEAR(angleFromStart(0), -100, 0.01f);
    EXPECT_NEAR(angleFromStart(1), -80, 0.01f);
    EXPECT_THAT(made[0]->Direct(), IsWithin(Vector2(0, -1), 0.001f));
    StepSeconds(1.2f);
    ASSERT_EQ(made.size(), 60u);
    // Bullets 58 and 59 are the 30th pair, 29 turns after the first. From -90 degrees, 29 turns of
    // 12 degrees end at 258.
    EXPECT_THAT(made[58]->Direct(), IsWithin(DirectionOf(258), 0.001f));
    EXPECT_FLOAT_EQ(made[58]->Speed(), 1.25f);
}

TEST_F(BossWeaponTest, TheSlamRingCreepsOutAndSpeedsUp) {
    Cast("skill1Down");
    ASSERT_EQ(made.size(), 60u);
    EXPECT_FLOAT_EQ(made.front()->Speed(), 0.625f);
    EXPECT_FLOAT_EQ(made.front()->AcceleratedVelocity(), 4);
}

TEST_F(BossWeaponTest, TheSeekerRisesThenChasesWhereTheTargetIs) {
    Cast("skill1Up");
    ASSERT_EQ(made.size(), 1u);
    const Ref<BulletFirBoss> seeker = made.front().As<BulletFirBoss>();
    ASSERT_TRUE(seeker);
    EXPECT_EQ(seeker->divideNum, 5);
    EXPECT_EQ(seeker->Speed(), 0);
    // The target was straight above at the cast and is now to the right. A seeker that kept its
    // first aim would still point up, so a direction along x shows that it aims after the rise.
    target->SetPosition({8, 5, 0});
    StepSeconds(0.7f);
    EXPECT_NEAR(seeker->GetTransform()->Position().x, 5, 0.05f);
    EXPECT_GT(seeker->GetTransform()->Position().y, 5.25f);
    EXPECT_FLOAT_EQ(seeker->Speed(), 0.5f);
    EXPECT_GT(seeker->Direct().x, 0.99f);
}

}  // namespace
