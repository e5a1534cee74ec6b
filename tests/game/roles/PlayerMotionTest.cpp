/*
 * Measures how the player walks, dashes, turns and is pushed, with and without walls. Input is
 * held through the stick or key helpers, time is stepped, and then the place, the playing clip and
 * the collider are read. Held input stays in force across steps until it is released or replaced,
 * which some tests use to see what happens after a dash. Tolerances are small where motion should
 * be exact and wider where starting or dashing blurs it.
 */
#include "RolesTest.h"

namespace {

class PlayerMotion : public RolesTest {
protected:
    PlayerMotion() { SpawnPlayer(); }

    std::string Clip() const { return player->GetComponent<GFrameAnimaController>()->PlayingType(); }
    bool Solid() const { return player->GetComponent<Collider>()->Enabled(); }
    static void Dash() { PlayerInputAdapter::Execute(PlayerInputAdapter::PlayerInputType::JUMP); }

    // Gives the straight distance between start and end, not the length of the path, so it equals
    // the speed only for motion in one direction.
    float DistanceInASecond() {
        const Vector2 start = Place();
        StepSeconds(1);
        return glm::distance(start, Place());
    }
};

TEST_F(PlayerMotion, WalksByTouchRaisesSmokeAndStopsAtOnce) {
    const auto& walking = RecordMessages<bool>("PlayerIsWalk", 1);
    HoldMove({1, 1});
    // The diagonal is no faster than a straight walk: about 1.06 on each axis makes 1.5 in all.
    EXPECT_NEAR(DistanceInASecond(), 1.5f, 0.01f);
    EXPECT_NEAR(Place().x, Place().y, 0.001f);
    EXPECT_EQ(Clip(), "WALK_F") << "walking does not turn the body";
    EXPECT_TRUE(Scenes::FindObject("walkingSmoke"));

    Stats().SetMoveSpeed(40);
    // Even a speed set to 40 gives only 2.6 a second, so there is an upper limit.
    EXPECT_NEAR(DistanceInASecond(), 2.6f, 0.01f);

    ReleaseMove();
    EXPECT_EQ(DistanceInASecond(), 0);
    EXPECT_EQ(Clip(), "IDLE_F");
    // The message is sent on a change only, once at the start and once at the stop, and not on
    // each frame of walking.
    EXPECT_THAT(walking, testing::ElementsAre(true, false));
    EXPECT_FALSE(Scenes::FindObject("walkingSmoke"));
}

// The key stays down throughout. Walking left picks the front-left dash, and after 0.6 seconds the
// dash is over, so the last second is pure walking again.
TEST_F(PlayerMotion, WalksAndDashesByKeys) {
    Input::FeedKey(KeyCode::A, true);
    StepSeconds(1);
    EXPECT_THAT(Place(), IsWithin(Vector2(-1.5f, 0), 0.08f));
    PressKey(KeyCode::Space);
    EXPECT_EQ(Clip(), "FLASH_FL");
    StepSeconds(0.6f);
    const float afterDash = Place().x;
    StepSeconds(1);
    EXPECT_NEAR(Place().x, afterDash - 1.5f, 0.08f) << "the held key walks on after the dash";
}

// The border between front and back lies about 10 degrees above the horizontal on both sides: 9
// still faces front and 11 back, and on the left 171 and 169 do the same.
TEST_F(PlayerMotion, FacesTheAimStick) {
    const std::pair<float, const char*> cases[] = {{9, "IDLE_FR"},   {11, "IDLE_BR"},  {90, "IDLE_B"},
                                                   {169, "IDLE_BL"}, {171, "IDLE_FL"}, {-130, "IDLE_FL"},
                                                   {-90, "IDLE_F"},  {-59, "IDLE_FR"}};
    for (const auto& [degrees, clip] : cases) {
        HoldAim(DirectionOf(degrees));
        Step();
        EXPECT_EQ(Clip(), clip) << degrees;
    }
}

TEST_F(PlayerMotion, AStandingDashFollowsTheFacingAndCannotBeSteeredOrRepeated) {
    const auto& dashes = RecordMessages<std::string>("RoleJumpStart", 1);
    HoldAim({-1, 1});
    Dash();
    HoldMove({1, 0});
    Dash();
    StepSeconds(0.3f);
    EXPECT_FALSE(Solid());
    // Let go while the dash still runs, so that no walking adds to the final place about 1 away.
    ReleaseMove();
    StepSeconds(0.5f);

    EXPECT_THAT(dashes, testing::ElementsAre("FLASH_BL"));
    EXPECT_THAT(Place(), IsWithin(Normalized(Vector2(-1, 1)), 0.1f));
    EXPECT_TRUE(Solid());
    EXPECT_EQ(Clip(), "IDLE_BL");
}

// The collider is off for two reasons that overlap, and it may return only when both have ended.
// At 0.8 seconds the first dash is over but the hit still protects. At 1.2 the protection has
// passed and the second dash, begun at 0.8, keeps it off until before 1.5.
TEST_F(PlayerMotion, ADashAndTheTimeAfterAHitDoNotCutEachOtherShort) {
    player->Hitted({.damage = 1});
    Dash();
    StepSeconds(0.8f);
    EXPECT_FALSE(Solid()) << "still recovering";
    Dash();
    StepSeconds(0.4f);
    EXPECT_FALSE(Solid()) << "still dashing";
    StepSeconds(0.3f);
    EXPECT_TRUE(Solid());
}

TEST_F(PlayerMotion, SlidesAlongEveryWallAtFullSpeed) {
    for (const Vector2 toWall : {Vector2(1, 0), Vector2(-1, 0), Vector2(0, 1), Vector2(0, -1)}) {
        const Vector2 along{toWall.y, toWall.x};
        const Ref<SceneObject> wall = Wall(toWall * 0.6f, glm::abs(toWall) * 0.2f + glm::abs(along) * 20.0f);
        PlaceAt({});
        HoldMove(toWall);
        Dash();
        StepSeconds(1);
        const Vector2 stop = Place();
        HoldMove(toWall + along);
        StepSeconds(1);
        // Pushing diagonally leaves the share along the wall, 1.5 * 0.707 = 1.06 in a second, and
        // the distance to the wall must not change.
        EXPECT_THAT(Place(), IsWithin(stop + along * 1.5f * std::sqrt(0.5f), 0.02f));
        wall->Destroy();
    }
}

TEST_F(PlayerMotion, NoDashOrKnockBackLeavesAThinWalledCell) {
    for (const float side : {-1.0f, 1.0f}) {
        // Each wall reaches 0.61 from the middle, half of 1.22, so the corners close without a
        // gap.
        Wall({side * 0.6f, 0}, {0.02f, 1.22f});
        Wall({0, side * 0.6f}, {1.22f, 0.02f});
    }
    Stats().SetMoveSpeed(26);
    // At 30 frames a second each step covers twice the distance, which makes it easier to jump
    // over a wall only 0.02 thick.
    for (const int frameRate : {60, 30}) {
        SetFrameRate(frameRate);
        for (int degrees = 0; degrees < 360; degrees += 15) {
            PlaceAt({});
            HoldMove(DirectionOf(degrees));
            Dash();
            player->Thrust(DirectionOf(degrees) * 20.0f);
            StepSeconds(1);
            // The limits are uneven because the body is not centred on its place. With the inner
            // faces at 0.59 it takes about 0.12 to each side, 0.24 above and 0.01 below.
            EXPECT_TRUE((Bounds{{-0.47f, -0.58f}, {0.47f, 0.35f}}.Contains(Place()))) << degrees << " at " << frameRate;
            EXPECT_GT(glm::length(Place()), 0.3f);
        }
    }
}

TEST_F(PlayerMotion, PassesAOneCellGapEitherWayAndIgnoresOtherLayers) {
    for (const Vector2 corner : {Vector2(1, 1), Vector2(1, -1), Vector2(-1, 1), Vector2(-1, -1)}) {
        // The blocks leave a gap 0.4 wide in both directions. The shift of 0.1 upwards centres the
        // sideways gap on the body, which stands mostly above its place.
        Wall(corner * 0.4f + Vector2(0, 0.1f), Vector2(0.4f));
    }
    Box({}, Vector2(1), ConstDefine::AstarBarrierLayerIndex);
    for (const Vector2 way : {Vector2(1, 0), Vector2(0, 1)}) {
        HoldMove(way);
        PlaceAt(-way);
        EXPECT_NEAR(DistanceInASecond(), 1.5f, 0.01f);
    }
}

// The push of 2 moves the player only about 0.22, and the second after that shows that no drift is
// left.
TEST_F(PlayerMotion, AKnockBackIsOverInHalfASecond) {
    player->Thrust({2, 0});
    StepSeconds(0.5f);
    EXPECT_NEAR(Place().x, 0.22f, 0.04f);
    EXPECT_LT(DistanceInASecond(), 0.005f);
}

}  // namespace
