/*
 * Flies the dog's rocket and the laser past dummies and into walls, and checks their course, their
 * hits and their return to the pool. The rocket is steered by a target and leaves smoke clips,
 * which Puffs counts. The laser's growth is read from its material through Clip. Both are launched
 * a second time to see whether the first flight left anything behind.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/bullet/ShootingRange.h"
#include "game/bullet/kinds/DogRocketBullet.h"
#include "game/bullet/kinds/LaserLightBullet.h"
#include "game/roles/animation/GFrameAnimaController.h"

namespace {

class RobotShotsTest : public ShootingRange {
protected:
    // As the dog launches it: at its muzzle, on a heading, homing on `target`.
    Ref<DogRocketBullet> LaunchRocket(Vector2 from, Vector2 heading, Ref<Transform> target) {
        // The rocket does not go through Shoot: position, side, target and heading are set first,
        // and FollowTarget comes last, when all of them are in place.
        const auto rocket = BulletBase::Take("prefabs/bullet/dogRocket").As<DogRocketBullet>();
        rocket->GetTransform()->SetPosition({from, 0});
        rocket->SetCastTag("Enemy");
        rocket->SetTarget(target);
        rocket->SetDir({heading, 0});
        rocket->FollowTarget();
        return rocket;
    }

    static int Puffs() {
        // Looks through the whole scene, but a puff counts only while its clip plays, so the
        // number falls to 0 once the smoke has faded.
        return static_cast<int>(std::ranges::count_if(Scenes::FindAll<GFrameAnimaController>(), [](auto clips) {
            return clips->PlayingType() == "flySmoke" && clips->IsPlaying();
        }));
    }

    static float Clip(Ref<BulletBase> laser) { return laser->render->GetMaterial()->GetFloat("_ClipLeft"); }
};

TEST_F(RobotShotsTest, TheRocketTurnsGraduallyHitsAndFliesOnUntilAWallAndGoesBackFresh) {
    const auto dummy = MakeDummy({2, 0});
    MakeWall({4, 0}, {0.2f, 4});
    const auto rocket = LaunchRocket({0, 0}, {0, 1}, dummy->GetTransform());
    EXPECT_TRUE(rocket->IsAlive()) << "a won room would not pop it";

    StepSeconds(0.5f);
    // The dummy lies to the right and the rocket starts upwards, so a rocket that turned at once
    // would have a y near 0 by now.
    EXPECT_GT(rocket->m_Dir.y, 0.5f) << "it turned at once";
    EXPECT_NEAR(glm::length(Vector2(rocket->GetTransform()->Position())), 0.3f, 0.05f) << "0.6 units a second";
    EXPECT_GT(Puffs(), 0) << "no trail";

    ASSERT_TRUE(StepUntil([&] { return !dummy->damages.empty(); }, 20));
    EXPECT_EQ(dummy->damages.front(), 1);
    EXPECT_TRUE(rocket->IsAlive()) << "a hit ends it";

    ASSERT_TRUE(StepUntil([&] { return !rocket->ActiveInHierarchy(); }, 20)) << "the wall does not end it";
    EXPECT_EQ(ObjPool::CountInPool("prefabs/bullet/dogRocket"), 1);
    EXPECT_FALSE(rocket->targetTran) << "it keeps its last target";

    // Waits until the old smoke is gone; otherwise it would satisfy the check for a trail on the
    // second flight.
    StepSeconds(1);
    ASSERT_EQ(Puffs(), 0);

    // From the pool again, it flies and trails as a new one does.
    const auto again = LaunchRocket({0, 0}, {1, 0}, dummy->GetTransform());
    EXPECT_EQ(again, rocket);
    EXPECT_TRUE(again->IsAlive());
    StepSeconds(0.5f);
    EXPECT_GT(Puffs(), 0);
}

TEST_F(RobotShotsTest, TheRocketStandsStillWhileTimeDoes) {
    const auto dummy = MakeDummy({2, 0});
    const auto rocket = LaunchRocket({0, 0}, {0, 1}, dummy->GetTransform());
    Step(5);
    GameMgr::SetGamePause();
    const Vector3 held = rocket->GetTransform()->Position();
    const Vector3 heading = rocket->m_Dir;
    StepSeconds(1);
    EXPECT_EQ(rocket->GetTransform()->Position(), held);
    EXPECT_EQ(rocket->m_Dir, heading);
    GameMgr::SetGameResume();
}

TEST_F(RobotShotsTest, TheLaserGrowsFromWhereItWasFiredAndStopsDeadAtAWall) {
    MakeWall({3.2f, 0}, {0.2f, 4});
    const auto laser = Launch({.kind = "laser", .speed = 2});
    EXPECT_FLOAT_EQ(Clip(laser), 0.07f);
    ASSERT_TRUE(StepUntil([&] { return laser->GetTransform()->Position().x >= 2; }, 2));
    // The laser started at x = 0, so its position is also the way flown: at x = 2 the clip value
    // should be 1.08 * 2 + 0.07 = 2.23.
    EXPECT_NEAR(Clip(laser), 1.08f * laser->GetTransform()->Position().x + 0.07f, 0.001f);

    // Without the wall, two more seconds at speed 2 would carry it to about x = 6. The wall's near
    // face is at 3.2 - 0.1 = 3.1.
    StepSeconds(2);
    EXPECT_TRUE(laser->ActiveInHierarchy());
    EXPECT_EQ(laser->Speed(), 0) << "a beam without bounces stands at its wall";
    EXPECT_NEAR(laser->GetTransform()->Position().x, 3.05f, 0.06f);
}

// A bullet that can be shot down has no numbers to ask for; the beam hits it as other bullets do.
TEST_F(RobotShotsTest, TheLaserHitsOnceWhatItPassesThroughAndGoesBackFreshWhenItStops) {
    const auto dummy = MakeDummy({1, 0});
    const auto piercing = Launch({.kind = "laser", .speed = 2});
    piercing->canPenetrate = true;
    StepSeconds(1);
    // By now the beam has flown on to about x = 2 and through the dummy, yet the overlap may count
    // only once.
    EXPECT_EQ(dummy->damages.size(), 1u);
    EXPECT_GT(dummy->push.x, 0);
    piercing->BulletDisappear();

    const auto stopped = Launch({.kind = "laser", .speed = 2});
    stopped->hitSlowSec = 1;
    StepSeconds(1);
    // The dummy's notes add up over both shots: one damage from each, but a slowdown from the
    // second alone.
    EXPECT_EQ(dummy->damages.size(), 2u);
    EXPECT_EQ(dummy->slowedFor.size(), 1u);
    EXPECT_FALSE(stopped->ActiveInHierarchy());
    EXPECT_EQ(ObjPool::CountInPool("prefabs/bullet/laser"), 1);
    // Read while the bullet lies in its pool, so the reset must happen on the way in, not at the
    // next launch.
    EXPECT_EQ(stopped->hitSlowSec, 0) << "it went back to its pool without its reset";
}

}  // namespace
