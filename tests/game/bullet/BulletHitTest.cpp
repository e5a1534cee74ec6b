/*
 * Checks what a bullet does to the things it meets and what becomes of it afterwards: roles of
 * either side, walls of several kinds, minions and effects. Targets are dummies that record the
 * damage, push and slowing they receive, while the bullet's own fate is read from what still flies
 * and in which direction. A hit can end the flight, turn it, split it or leave it alone, depending
 * on the bullet's flags and on the target's skin.
 */
#include "engine/audio/SoundLog.h"
#include "game/bullet/ShootingRange.h"
#include "game/bullet/SmallRoleContainer.h"

using testing::ElementsAre;
using testing::IsEmpty;

using BulletHitTest = ShootingRange;

TEST_F(BulletHitTest, AHitHurtsPushesAndSlowsItsTargetButNotItsOwnerOrTheOtherSide) {
    // Owner and player stand in the line of fire before the target, so the bullet has to pass
    // through both to reach it.
    const auto owner = MakeDummy({0, 0}), other = MakeDummy({0.5f, 0}, "Player"), target = MakeDummy({1, 0});
    const auto bullet = Launch();
    bullet->SetOwner(owner->GetComponent<RoleProperty>());
    bullet->thrust = 100;
    bullet->hitSlowSec = 9;

    StepSeconds(1);
    EXPECT_THAT(target->damages, ElementsAre(4));
    EXPECT_THAT(target->push, IsNear({0.4f, 0}));
    // The 9 seconds asked for are cut to 5.
    EXPECT_THAT(target->slowedFor, ElementsAre(5));
    EXPECT_THAT(owner->damages, IsEmpty());
    EXPECT_THAT(other->damages, IsEmpty());
    EXPECT_THAT(Flying(), IsEmpty());
}

TEST_F(BulletHitTest, WhatFollowsAHitDependsOnTheBulletAndTheSkin) {
    struct Case {
        const char* name;
        void (*prepare)(BulletBase&, Dummy&);
        // Where the bullets left over are heading: none if it ended, 0 if it flew on, 180 if it
        // was thrown back.
        std::vector<int> headings;
    };
    const Case cases[] = {
        {"plain", [](BulletBase&, Dummy&) {}, {}},
        {"piercing", [](BulletBase& b, Dummy&) { b.canPenetrate = true; }, {0}},
        {"lasting", [](BulletBase& b, Dummy&) { b.disappearWhenHitRole = false; }, {0}},
        {"bouncing", [](BulletBase& b, Dummy&) { b.hitRoleBodyBounce = 1; }, {180}},
        {"steel", [](BulletBase&, Dummy& d) { d.skin = RoleSkinType::STEEL; }, {180}},
    };
    for (const Case& c : cases) {
        const auto target = MakeDummy({1, 0});
        c.prepare(*Launch(), *target);
        StepSeconds(1);
        EXPECT_EQ(target->damages.size(), 1u) << c.name;
        EXPECT_EQ(Headings(), c.headings) << c.name;
        // Bullets and dummy are removed between cases, or the next shot would meet what the last
        // one left.
        GameMgr::RecycleAllEntity();
        target->SetActive(false);
    }
}

TEST_F(BulletHitTest, ADividingBulletLeavesTwoCopiesAndNoMessage) {
    const int& disappeared = CountMessages("BulletDisappear");
    const auto target = MakeDummy({1, 0});
    Launch()->canDivide = true;
    ASSERT_TRUE(StepUntil([&] { return !target->damages.empty(); }));
    // The copies leave at 45 degrees to either side of the old heading. The original goes without
    // the usual message, so listeners do not take a split for an end.
    EXPECT_THAT(Headings(), ElementsAre(45, 315));
    EXPECT_EQ(disappeared, 0);
}

TEST_F(BulletHitTest, ABulletThatStaysHitsTheSameRoleTwiceASecond) {
    const auto target = MakeDummy({0, 0});
    const auto bullet = Launch({.speed = 0});
    bullet->canPenetrate = true;
    bullet->slayPercent = 1000;
    StepSeconds(1.2f);
    // It strikes at once, after half a second and after a full second, which makes three hits in
    // 1.2 seconds.
    EXPECT_THAT(target->damages, ElementsAre(1000, 1000, 1000));
}

TEST_F(BulletHitTest, AHitStopsWhenItsTargetHasEndedTheFlight) {
    const auto target = MakeDummy({1, 0});
    const auto bullet = Launch();
    target->onHit = [&](const HitInfoStu&) {
        // The pool hands the same object straight back, so the bullet is already on a new flight
        // when the first hit returns from the target. Whatever that hit had left to do, such as
        // the push or ending the bullet, must then be dropped.
        bullet->BulletDisappear();
        ASSERT_EQ(Launch({.from = {0, 3}}), bullet);
    };
    StepSeconds(1);
    EXPECT_TRUE(bullet->IsAlive()) << "the next flight is not ended by the last one's hit";
    EXPECT_THAT(target->push, IsNear({0, 0}));
}

TEST_F(BulletHitTest, ItBouncesAsOftenAsItMayHoweverDeepAStepTakesItIntoTheWall) {
    // The inner faces lie at 1 and -1. A bullet rising at 45 degrees strikes near x = 1, 3 and 5,
    // a little earlier for its own size; the first two strikes are bounces and the third ends it.
    MakeWall({0, 1.2f}, {40, 0.4f});
    MakeWall({0, -1.2f}, {40, 0.4f});
    // At 30 frames a second, speed 9 moves it 0.3 in a step, so it may be well inside the wall
    // when the strike is noticed.
    for (const int frameRate : {60, 30}) {
        for (const float speed : {2.0f, 9.0f}) {
            SetFrameRate(frameRate);
            const SoundLog heard;
            const auto bullet = Launch({.dir = {1, 1, 0}, .speed = speed});
            bullet->SetBounceCount(2);
            Vector3 last{};
            // The position is noted only while the bullet lives, so the last one kept is from just
            // before its end.
            ASSERT_TRUE(StepUntil([&] { return !bullet->IsAlive() || (last = bullet->GetMassCenter(), false); }));
            EXPECT_THAT(last, IsWithin(Vector2(4.7f, 0.9f), 0.7f)) << speed << " at " << frameRate;
            EXPECT_EQ(heard.Entries().size(), 1u);
        }
    }
}

TEST_F(BulletHitTest, EachKindOfBarrierStopsItsKindsOfBullet) {
    MakeWall({1, 0}, {0.2f, 1}, "Crate");
    MakeWall({2, 0}, {0.2f, 1});
    MakeWall({3, 0}, {0.2f, 1}, "Wall", 15);
    const auto endOf = [&](Ref<BulletBase> bullet) {
        // The result is not checked, because a bullet that sticks to the wall stays alive and lets
        // the 2 seconds run out.
        StepUntil([&] { return !bullet->IsAlive(); }, 2);
        return bullet->GetMassCenter().x;
    };
    // The near faces are at 0.9, 1.9 and 2.9, and the bullet's centre comes to rest about 0.02
    // before them.
    EXPECT_NEAR(endOf(Launch()), 0.88f, 0.03f);

    auto bullet = Launch({.dir = {1, 0.1f, 0}});
    bullet->barrierGoodsPenetrate = true;
    EXPECT_NEAR(endOf(bullet), 1.88f, 0.03f);

    bullet = Launch();
    // Passes the crate and the plain wall alike; only the wall on layer 15 still stops it.
    bullet->canHitBarrier = false;
    EXPECT_NEAR(endOf(bullet), 2.88f, 0.03f);

    bullet = Launch();
    bullet->adhereBarrier = true;
    EXPECT_NEAR(endOf(bullet), 0.88f, 0.03f);
    EXPECT_TRUE(bullet->IsAlive());
}

TEST_F(BulletHitTest, MinionsAreFoundByDistanceAndEffectsAreAnnounced) {
    const auto& touched = RecordMessages<Ref<Transform>>("BulletColliderEffect");
    const auto effect = MakeWall({0.5f, 0}, {0.1f, 0.1f}, "Effect", 0);
    const auto makeMinion = [&](Vector2 at, const char* tag) {
        const auto minion = MakeDummy(at, tag);
        // Without a collider a minion can be struck only through the container's list, by its
        // distance from the bullet.
        minion->GetComponent<Collider>()->SetEnabled(false);
        SmallRoleContainer::AddRole(minion->GetTransform());
        return minion;
    };
    // The bullet flies along y = 0 and reaches 0.2 to the side: a minion at 0.21 is spared, one at
    // 0.19 is hit.
    const auto friendly = makeMinion({1, 0}, "Player"), aside = makeMinion({1.5f, 0.21f}, "Enemy");
    const auto gone = makeMinion({2, 0}, "Enemy"), near = makeMinion({2.5f, 0.19f}, "Enemy");
    SmallRoleContainer::RemoveRole(gone->GetTransform());

    Launch();
    StepSeconds(2);
    for (const auto spared : {friendly, aside, gone}) EXPECT_THAT(spared->damages, IsEmpty());
    EXPECT_THAT(near->damages, ElementsAre(4));
    EXPECT_THAT(touched, testing::Contains(effect->GetTransform()));
}

TEST_F(BulletHitTest, ASkullBurstsOnTheSideThatItWasAimedAt) {
    // Both stand 0.3 from the point where the range ends, on opposite sides, so only the tag
    // decides who is hurt.
    const auto player = MakeDummy({1, 0.3f}, "Player"), enemy = MakeDummy({1, -0.3f});
    Launch({.kind = "skullBullet", .range = 1, .castTag = "Player"});
    StepSeconds(2);
    EXPECT_THAT(player->damages, ElementsAre(2));
    EXPECT_THAT(enemy->damages, IsEmpty());
    // The burst is back in its pool, so it has ended by itself.
    EXPECT_EQ(ObjPool::CountInPool("prefabs/bullet/skullBoom"), 1);
}
