/*
 * Checks how a bullet flies when nothing, or little, stands in its way: its range and what happens
 * at the end of it, its kinds of motion, its homing, the upright picture and the memory used by
 * each frame. Bullets are launched from the shared range, then given their special traits before
 * the first step. Unless told otherwise they start at the origin, head along x at 2 units a second
 * and do 4 points of damage.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/bullet/ShootingRange.h"
#include "game/bullet/SmallRoleContainer.h"
#include "support/AllocationCounter.h"

using testing::ElementsAre;
using Motion = BulletBase::MotionType;

using BulletFlightTest = ShootingRange;

TEST_F(BulletFlightTest, AtTheEndOfItsRangeItWaitsCirclesAndDisappearsOnce) {
    const int& disappeared = CountMessages("BulletDisappear");
    const auto bullet = Launch({.range = 1});
    bullet->stayWhenStopTime = 1;
    bullet->rotateAngleWhenStopLimit = 360;

    // The flight takes half a second, the wait lasts until 1.5 seconds, and the circle follows. A
    // quarter of a second in, half the range is done.
    StepSeconds(0.25f);
    EXPECT_NEAR(bullet->MoveProcess(), 0.5f, 0.01f);
    StepSeconds(1.2f);
    const Vector2 stop(bullet->GetMassCenter());
    EXPECT_THAT(stop, IsWithin(Vector2(1, 0), 0.04f));

    StepSeconds(0.7f);
    // Half way round it is one diameter from where it stopped, so the circle has a radius of 0.3.
    EXPECT_THAT(bullet->GetMassCenter(), IsWithin(stop + Vector2(0.6f, 0), 0.08f)) << "half way round";
    StepSeconds(0.8f);
    EXPECT_FALSE(bullet->ActiveSelf());
    // A second call on a bullet that has already gone must send no second message.
    bullet->BulletDisappear();
    EXPECT_EQ(disappeared, 1);
    // With a range of 0 the share flown cannot be had by division, and is given as 0.
    EXPECT_EQ(Launch({.range = 0})->MoveProcess(), 0);
}

TEST_F(BulletFlightTest, ItSplitsAtTheEndOfItsRangeIntoCopiesOfHalfTheDamage) {
    // The copies number one more than the field says and share the full circle evenly. An odd
    // number has one copy going straight on; an even number lies half a gap to each side, as 90
    // and 270 do for two.
    const std::pair<int, std::vector<int>> cases[] = {{1, {90, 270}}, {2, {0, 120, 240}}, {3, {45, 135, 225, 315}}};
    for (const auto& [extra, headings] : cases) {
        const auto bullet = Launch({.range = 0.5f});
        bullet->divideDisappearBulletNum = extra;
        ASSERT_TRUE(StepUntil([&] { return !bullet->IsAlive(); }));
        EXPECT_EQ(Headings(), headings);
        EXPECT_EQ(Flying().front()->Damage(), 2);
        // Clears the copies away, so that the next case counts only its own.
        GameMgr::RecycleAllEntity();
    }
}

TEST_F(BulletFlightTest, EachKindOfMotionFollowsItsPath) {
    const auto sine = Launch({.speed = 1}), cosine = Launch({.speed = 1}), circling = Launch({.speed = 1});
    const auto spiralling = Launch({.speed = 0}), quickening = Launch();
    sine->motionType = Motion::SNAKE_SIN;
    cosine->motionType = Motion::SNAKE_COS;
    circling->motionType = Motion::CIRCLE;
    circling->SetCircularMotionPos({0.5f, 0, 0});
    circling->angularSpeed = 180;
    spiralling->divideRotateBullet = true;
    quickening->SetAcceleratedVelocity(4);
    quickening->speedMax = 5;

    Step(30);
    // Half a second at 180 degrees a second is a quarter turn, clockwise from the left of the
    // centre to the point above it.
    EXPECT_THAT(circling->GetMassCenter(), IsNear({0.5f, 0.5f}));
    // From 2, half a second at 4 brings the speed to 4; a full second would bring it past 6, but
    // the limit holds it at 5.
    EXPECT_NEAR(quickening->Speed(), 4, 0.01f);
    Step();
    EXPECT_THAT(sine->GetMassCenter(), IsNear({0.3f, 0.2f}));
    EXPECT_THAT(cosine->GetMassCenter(), IsNear({0.3f, -0.2f}));
    Step(30);
    // It has turned 5 degrees clockwise in each of 61 frames, which makes 305, although its speed
    // is 0.
    EXPECT_THAT(spiralling->GetMassCenter(), IsNear(0.3f * DirectionOf(-305)));
    EXPECT_EQ(quickening->Speed(), 5);
}

TEST_F(BulletFlightTest, HomingTurnsToTheNearestTargetUntilItsTimeIsUp) {
    // The dummy tagged as a player is the nearest of the three, at 0.5, but on the wrong side, so
    // the choice falls on the one at about 1.6 and not on that at 2.5.
    const auto far = MakeDummy({0, -2.5f}), near = MakeDummy({0.5f, 1.5f});
    MakeDummy({0, -0.5f}, "Player");
    const auto homing = Launch(), tired = Launch();
    homing->traceType = tired->traceType = BulletBase::TraceType::FULLAUTO;
    tired->traceLimitTime = 0.03f;

    StepSeconds(2);
    EXPECT_EQ(near->damages.size(), 1u);
    EXPECT_TRUE(far->damages.empty());
    EXPECT_THAT(Flying(), ElementsAre(tired));
    EXPECT_EQ(tired->DirAngle(), 0) << "steering leaves it behind";
}

TEST_F(BulletFlightTest, ItsPictureIsUprightAgainInTheFrameAfterAnythingTurnsIt) {
    const auto bullet = Launch({.dir = {DirectionOf(30), 0}, .speed = 1});
    const Ref<Transform> body = bullet->GetTransform()->Child(0), picture = bullet->render->GetTransform();
    // The turns pile up on one bullet and are never undone, so each case starts from the tilt and
    // mirroring that the earlier ones left.
    const std::pair<const char*, std::function<void()>> turns[] = {
        {"the bullet", [&] { bullet->SetDirAngle(100); }},
        {"the picture by direction",
         [&] {
             bullet->RenderRotateByDir({0, 1, 0});
         }},
        {"the body", [&] { body->SetLocalRotation(45); }},
        {"a mirrored body",
         [&] {
             bullet->SetBulletScale({-1, 1, 1});
         }},
        {"a mirrored bullet",
         [&] {
             bullet->GetTransform()->SetLocalScale({1, -1, 1});
         }},
        {"the picture itself", [&] { picture->SetLocalRotation(20); }},
        {"nothing", [] {}},
    };
    Step();
    for (const auto& [what, turn] : turns) {
        turn();
        Step();
        EXPECT_NEAR(WrapAngle(picture->Rotation()), 0, 0.01f) << "after turning " << what;
    }
}

TEST_F(BulletFlightTest, AFrameOfFlightAllocatesNothing) {
    MakeWall({0, 5}, {10, 1});
    MakeDummy({0, 2.5f});
    SmallRoleContainer::AddRole(MakeDummy({0, -4})->GetTransform());
    for (int i = 0; i < 200; ++i) {
        const auto bullet = Launch({.dir = {DirectionOf(i * 1.8f), 0}, .speed = 1});
        // The remainders by 4, 3 and 5 share no factor, so every mix of motion, spiral and homing
        // occurs among the 200.
        bullet->motionType = static_cast<Motion>(i % 4);
        bullet->divideRotateBullet = i % 3 == 0;
        if (i % 5 == 0) bullet->traceType = BulletBase::TraceType::FULLAUTO;
    }
    // The first frames may still fill lists and are left out of the count.
    Step(3);

    const AllocationCounter allocations;
    for (int frame = 0; frame < 30; ++frame) engine->Step(Clock::fixedStep);
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(Flying().size(), 200u);
}

TEST_F(BulletFlightTest, StrikingAWallAllocatesNothingOnceItsEffectsAreBackInTheirPools) {
    MakeWall({1, 0}, {0.2f, 4});
    // Twenty abreast, from -1 to 0.9 in height, all within the wall, which spans -2 to 2.
    const auto volley = [] {
        for (int i = 0; i < 20; ++i) Launch({.from = {0, i * 0.1f - 1}});
    };
    // They strike within a quarter of a second, and their smoke and sparks are back in the pools after that. The
    // second round fills the lists that the pools and the frame keep.
    for (int round = 0; round < 2; ++round) {
        volley();
        StepSeconds(1);
    }

    // Launched before the counter starts, so that only flight, impact and the return to the pools
    // are measured.
    volley();
    const AllocationCounter allocations;
    StepSeconds(1);
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_TRUE(Flying().empty());
}
