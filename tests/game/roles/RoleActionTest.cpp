/*
 * Builds bodies from a JSON template on an empty walking grid and checks how they turn, walk, get
 * knocked back, slow down and die. MakeBody spawns a body and lets one frame pass; Follower then
 * gives it a way to move, without which a path would have nothing to carry it out. The tests act
 * first, step the frames and then read the result. The last case leaves the roles aside and drives
 * the motion component on its own.
 */
#include "RolesTest.h"
#include "engine/audio/SoundLog.h"
#include "game/AStar/AStarMgr.h"
#include "game/roles/action/RoleAction.h"
#include "game/roles/motion/GMoveMotionCom.h"

namespace {

class Bodies : public RolesTest {
protected:
    // The grid is built while no wall stands, so a test whose path must go round a wall has to
    // build it again after placing the wall.
    Bodies() { AStarMgr::Instance().GridInit01({-3, -3}, {3, 3}); }

    // `component` is the body's entry in the template.
    Ref<RoleAction> MakeBody(const std::string& component = R"("RoleAction": {})") {
        // The argument is pasted into the JSON as it is, so it must be a complete entry with its
        // quoted name. The body has one heart.
        const Ref<SceneObject> role = Make(R"({ "children": { "renderer": { "components": { "SpriteRenderer": {} } } },
            "components": { "EnemyRoleProperty": { "heartNum": 1, "heartNumMax": 1, "friction": 8 },
                "BoxCollider": { "size": 0.2 }, "GFrameAnimation": { "renderTrans": "renderer" },
                "GFrameAnimaController": { "FrameAnimaPath": "animaAtlas/player", "atlasAnimaName": "p",
                                           "gFrameAnimaStr": ["IDLE_*", "WALK_*", "DEAD_*=FLASH* 0.3"] }, )" +
                                           component + "} }");
        Step();
        // The lookup by the base type also finds the derived kinds, so a template with
        // GunRoleAction or DimRoleAction works here too.
        return role->GetComponent<RoleAction>();
    }

    // A follower that moves this far in every frame.
    Ref<GFollowCom> Follower(Ref<RoleAction> body, float stride) {
        // The stride is a distance per call and not a speed per second, so a test sets directly
        // how far a body may overshoot a point of its path.
        body->FollowCom()->SetMoveCallBack(
            [=](Vector3 direction) { body->GetTransform()->Translate(direction * stride); });
        return body->FollowCom();
    }
};

TEST_F(Bodies, FacesItsTargetAndWalksOnlyWhileFollowing) {
    const Ref<RoleAction> body = MakeBody();
    body->attackObj = Enemy({-2, 1})->GetRoleProperty();
    // The WALK state alone must not start the walking clip: the next check still expects IDLE, and
    // the clip changes once a path is being followed.
    body->m_RoleState = RoleState::WALK;
    Step();
    EXPECT_EQ(body->GetAnimatingName(), "IDLE_BL");
    // The target stands at height 1 and the walk ends at height 2. On the way the body passes it,
    // so the target changes from above left to below left and the suffix from BL to FL.
    Follower(body, 0.02f)->GotoPosition({0, 2, 0});
    StepSeconds(1.3f);
    EXPECT_EQ(body->GetAnimatingName(), "WALK_FL");
    StepSeconds(1);
    EXPECT_EQ(body->GetAnimatingName(), "IDLE_FL");
}

TEST_F(Bodies, AKnockBackEndsAtAWall) {
    // The wall is 0.2 wide around x = 0.6, so its near face is at 0.5. A body 0.2 wide touches it
    // with its middle at 0.4, which the tolerance around 0.43 admits.
    Wall({0.6f, 0}, {0.2f, 2});
    const Ref<RoleAction> body = MakeBody();
    body->ThrustAction({0.15f, 0});
    StepSeconds(1);
    EXPECT_THAT(body->previousPos, IsWithin(Vector2(0.43f, 0), 0.04f));
}

TEST_F(Bodies, SlowDownsStackByIdAndEndWithTheirTimeOrTheRolesActivity) {
    const Ref<RoleAction> body = MakeBody();
    // A reference, so every check below reads the present speed.
    const float& clipSpeed = body->FrameAnimaController()->animaSpeed;
    body->SlowDown(1, 0.5f, "tar");
    body->SlowDown(1, 0.5f, "tar");
    body->SlowDown(5, 0.5f, "web");
    // Tar takes half of 10 and leaves 5, its repeat under the same id changes nothing, and web
    // takes half of the remaining 5.
    EXPECT_FLOAT_EQ(clipSpeed, 2.5f);
    StepSeconds(1.1f);
    // Tar has run out after its one second and gives back the 5 it took, so 2.5 becomes 7.5 while
    // web still holds its own 2.5.
    EXPECT_FLOAT_EQ(clipSpeed, 7.5f);

    body->SetActive(false);
    body->SetActive(true);
    EXPECT_FLOAT_EQ(clipSpeed, 10);
    EXPECT_FLOAT_EQ(body->moveSpeed, 0.3f);
    body->SlowDown(1, 0.5f, "web");
    EXPECT_FLOAT_EQ(clipSpeed, 5);
    // The first web would have ended within these five seconds. Its end must not give back speed a
    // second time, or the clip would run faster than 10.
    StepSeconds(5);
    EXPECT_FLOAT_EQ(clipSpeed, 10);
}

TEST_F(Bodies, EachKindDiesInItsOwnWay) {
    const SoundLog heard;
    const Ref<RoleAction> gunner = MakeBody(R"("GunRoleAction": { "headHitFloorClip": { "assetPath": "bite" } })");
    const Ref<RoleAction> dim = MakeBody(R"("DimRoleAction": { "dissappearWhenDied": true })");
    gunner->SetDirByPos({1, 1, 0});
    gunner->DiedAction();
    dim->DiedAction();
    StepSeconds(3);

    // The reference turns false once its object is gone. The gunner stays as a corpse, so its
    // state can still be read below.
    EXPECT_FALSE(dim);
    EXPECT_EQ(gunner->GetAnimatingName(), "DEAD_BR");
    EXPECT_EQ(heard.Count("bite"), 1);
    EXPECT_FALSE(gunner->GetComponent<Collider>()->Enabled());
    EXPECT_FALSE(gunner->HasGun());
    EXPECT_EQ(gunner->GetTransform()->Position().z, ConstDefine::roleCorpseZ);
    EXPECT_EQ(gunner->Property()->BodySprite()->GetColor(), Color::FromHex(0xb4b4b4));
}

TEST_F(Bodies, AFollowerOfAnySpeedGetsRoundAWallAndArrivesOnce) {
    Wall({1, 0}, {0.2f, 2});
    // Built again because the grid of the constructor knows nothing of this wall.
    AStarMgr::Instance().GridInit01({-3, -3}, {3, 3});
    const auto& arrived = RecordMessages<Ref<Transform>>("EnemyFollowFinish");
    for (const float stride : {0.02f, 0.09f, 0.13f}) {
        const Ref<RoleAction> body = MakeBody();
        Follower(body, stride)->GotoPosition({2, 0, 0});
        StepSeconds(8);
        EXPECT_EQ(std::ranges::count(arrived, body->GetTransform()), 1) << stride;
        // The tolerance lies just above the longest stride, 0.13, since a body may stop up to
        // about a stride away from the point.
        EXPECT_THAT(body->GetTransform()->Position(), IsWithin(Vector2(2, 0), 0.14f));
    }
}

TEST_F(Bodies, AFollowerSetsOutAgainWhenItsTargetHasMovedFarOrAfterAWait) {
    const Ref<Transform> target = SceneObject::Create("target")->GetTransform();
    target->SetPosition({1, 0, 0});
    const Ref<GFollowCom> follower = Follower(MakeBody(), 0.03f);
    const auto walks = [&](float seconds) { return StepUntil([&] { return follower->IsFollowing(); }, seconds); };
    const auto arrives = [&] { return StepUntil([&] { return !follower->IsFollowing(); }); };
    follower->FollowTarget(target);
    // The order matters: a follower that has not set out yet also counts as not following, so
    // arrives() alone would pass at once.
    ASSERT_TRUE(walks(0.1f) && arrives());

    target->Translate({0, 0.5f, 0});
    // A shift of 0.5 is followed after a wait of about two seconds: not within 1.9, but within the
    // next 0.3. The shift of 0.6 below is followed at once.
    EXPECT_FALSE(walks(1.9f));
    ASSERT_TRUE(walks(0.3f) && arrives());
    target->Translate({0, 0.6f, 0});
    EXPECT_TRUE(walks(0.1f));
}

TEST_F(Bodies, APathThatArrivesTooLateIsDropped) {
    const Ref<RoleAction> stopped = MakeBody(), dead = MakeBody(), destroyed = MakeBody();
    for (const auto body : {stopped, dead, destroyed}) Follower(body, 0.02f)->GotoPosition({2, 0, 0});
    // All three are interrupted before a frame passes, while their paths are still to come. The
    // destroyed body has no position left to check; for it, getting through the frames is the
    // test.
    stopped->FollowCom()->StopFollow();
    dead->Property()->SetHeart(0);
    destroyed->GetSceneObject()->Destroy();
    StepSeconds(1);
    EXPECT_THAT(stopped->GetTransform()->Position(), IsNear({}));
    EXPECT_THAT(dead->GetTransform()->Position(), IsNear({}));
}

TEST_F(Bodies, AFlyerGathersSpeedByFramesOrbitsAndHomes) {
    const Ref<GMoveMotionCom> flyer = MakeWith<GMoveMotionCom>();
    const auto place = [&] { return Vector2(flyer->GetTransform()->Position()); };
    flyer->moveTargetSpeed = 600;
    flyer->GotoDirection({5, 0, 0});
    Step(3);
    // After n frames the step is 1 - 0.9^n: 0.1, 0.19, 0.271. Each frame closes a tenth of the gap
    // to the full step of one unit.
    EXPECT_THAT(place(), IsNear({0.1f + 0.19f + 0.271f, 0}));

    flyer->SetWorldPosition({2, 0, 0});
    flyer->SetCenterPos({});
    flyer->SetAngularSpeed(90);
    flyer->GotoDirection({});
    StepSeconds(1);
    // A quarter turn at 90 degrees a second takes (2, 0) to (0, 2) around the origin, with the
    // radius kept.
    EXPECT_THAT(place(), IsNear({0, 2}));

    flyer->SetActive(false);
    flyer->SetActive(true);
    flyer->moveTargetSpeed = 10;
    flyer->SetWorldPosition({3, 0, 0});
    flyer->GotoDirection({1, 0, 0});
    // The target stands at the origin while the flyer heads away from it. For exactly opposite
    // directions the cross product is zero, so a turn taken from that alone would never begin.
    flyer->SetFollowTarget(SceneObject::Create("straight behind")->GetTransform());
    EXPECT_TRUE(StepUntil([&] { return glm::length(place()) < 0.05f; }, 5));
}

}  // namespace
