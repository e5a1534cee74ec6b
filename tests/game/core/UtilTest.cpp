/*
 * Checks the shared helpers: angles and screen points, searches for free ground, sprite outlines,
 * hit flashes, rolling text, overlays and coins. The searches run against a wall of known size, so
 * their results can be compared with its edge at x = 12. Many of them depend on the grid that
 * AStarMgr builds from the colliders, so the wall has to stand before GridInit01 is called. A
 * search that finds nothing answers with Util::noPosition or false.
 */
#include "engine/audio/SoundLog.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "game/AStar/AStarMgr.h"
#include "game/core/ColliderCalUtil.h"
#include "game/core/probes/Probes.h"
#include "game/core/screen/FitSolution.h"
#include "game/core/screen/PureColorRender.h"
#include "game/prosthesis/CoinEntity.h"
#include "support/GameTest.h"

namespace {

class UtilTest : public GameTest {
protected:
    // A path grid from (10, 10) to (14, 14), whose western half is a wall.
    void BuildHalfWalledRoom() {
        // Centred on (11, 12) with a size of 2 by 4, the box covers x from 10 to 12 over the full
        // height of the grid.
        Make(R"({"layer": 8, "position": [11, 12], "components": {"BoxCollider": {"size": [2, 4]}}})");
        AStarMgr::Instance().GridInit01({10, 10}, {14, 14});
    }
};

}  // namespace

TEST_F(UtilTest, AnglesDepthsAndScreenPointsAtTheirEdges) {
    // Each row gives an angle, its value from Get360Angle and its signed one. Note the edges: 720
    // becomes 0 but -360 becomes 360, and a half turn is +180 from either side.
    for (const auto& [angle, full, signedAngle] :
         {std::array<float, 3>{-90, 270, -90}, {720, 0, 0}, {-360, 360, 0}, {181, 181, -179}, {-180, 180, 180}}) {
        EXPECT_EQ(Util::Get360Angle(angle), full) << angle;
        EXPECT_EQ(Util::GetSignedAngle(angle), signedAngle) << angle;
    }
    // The depth comes from y alone, cut toward zero to three decimals and divided by 100: 1.23456
    // gives 1.234 and then 0.01234. The z passed in is ignored.
    EXPECT_FLOAT_EQ(Util::WorldPosTranslateZ({0, 1.23456f, 9}).z, 0.01234f);
    EXPECT_FLOAT_EQ(Util::WorldPosTranslateZ({0, -2.5009f, 9}).z, -0.025f);
    // A range without width gives 0 instead of a division by zero.
    EXPECT_EQ(Util::ClampRatio01(2, 2, 2), 0);

    // The view is 4 units high, so its upper right corner lies at y = 2 and x = 2 * 1920 / 1080 =
    // 3.5556.
    EXPECT_THAT(FitSolution::ScreenToWorldPoint({1920, 1080}), IsNear({3.5556f, 2}));
    EXPECT_THAT(FitSolution::WorldPointToScreen({0, -2}), IsNear({960, 0}));
    EXPECT_NEAR(FitSolution::Vector2ToAngle({-1, 1}, {}), -45, 0.001f);

    const Vector2 square[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // A point on the left edge counts as inside and one on the right edge does not.
    EXPECT_TRUE(cccclo::isPolygonContainsPoint(square, {0, 0.5f}));
    EXPECT_FALSE(cccclo::isPolygonContainsPoint(square, {1, 0.5f}));
}

TEST_F(UtilTest, SearchesFindOnlyFreeGroundInTheirRange) {
    const Vector3 center{12, 12, 0};
    EXPECT_EQ(Util::GetRandomNoBarrierPositionCircleByAStar(center, 2, 1), Util::noPosition) << "no grid yet";
    BuildHalfWalledRoom();

    // The places found can differ from call to call, so each search is tried many times.
    for (int i = 0; i < 30; ++i) {
        const Vector3 cell = Util::GetRandomNoBarrierPositionCircleByAStar(center, 1.5f, 1);
        EXPECT_GT(cell.x, 12);
        // This is the ring from 1 to 1.5 around the centre, written as its middle with half its
        // width as tolerance.
        EXPECT_NEAR(Util::DistanceReal(cell, center), 1.25f, 0.25f);

        Vector3 stand;
        ASSERT_TRUE(ColliderCalUtil::FindAttackPos(stand, center, 1.5f, 1, 0.8f));
        // The wall ends at x = 12, and a place to stand keeps 0.8 away from it.
        EXPECT_GE(stand.x, 12.8f);

        EXPECT_GT(Util::GetLineRayRandomPos({12.1f, 12, 0}, 1, ConstDefine::BarrierLayer).x, 12);
        EXPECT_NEAR(ColliderCalUtil::CalRectColliderIsBarrierBy9Dir({11.5f, 12, 0}, 0.1f, 0.4f, 3).x, 12.3f, 0.001f);
    }

    // The wall is 1.5 away, which is within the square of 1.3 but not within 1.3.
    EXPECT_TRUE(Util::IsNoBarrierListPositionCircleByAStar({13.5f, 12, 0}, 1.3f));
    EXPECT_FALSE(Util::IsNoBarrierListPositionCircleByAStar({13.5f, 12, 0}, 1.7f));
}

TEST_F(UtilTest, TheNearestOpenPlaceStepsOutOfAWallWithOrWithoutAPathGrid) {
    const Vector2 footprint{0.26f, 0.3f};
    // The pass without a grid must come first: it builds the wall, which still stands when the
    // second pass makes its grid.
    for (const bool grid : {false, true}) {
        SCOPED_TRACE(grid ? "with a grid" : "without one");
        if (grid) {
            AStarMgr::Instance().GridInit01({10, 10}, {14, 14});
        } else {
            Make(R"({"layer": 8, "position": [11, 12], "components": {"BoxCollider": {"size": [2, 4]}}})");
            Step();
        }
        EXPECT_THAT(Util::GetNearestOpenPosition({11.9f, 12, 3}, footprint, 0.11f, 0.8f), IsNear({12.2f, 12}));
        // The search moves within the plane and hands back the z it was given.
        EXPECT_EQ(Util::GetNearestOpenPosition({11.9f, 12, 3}, footprint, 0.11f, 0.8f).z, 3);
        EXPECT_EQ(Util::GetNearestOpenPosition({13, 12, 3}, footprint, 0.11f, 0.8f), Vector3(13, 12, 3));
        // The middle of the wall is 1 away from its open side, more than the 0.8 passed in.
        EXPECT_EQ(Util::GetNearestOpenPosition({11, 12, 0}, footprint, 0.11f, 0.8f), Util::noPosition);
    }
}

TEST_F(UtilTest, SearchesThatFindNothingSaySo) {
    BuildHalfWalledRoom();
    const Vector3 inWall{11, 12, 0};
    // Starts at 1 so that the zero below proves the failed search has written to it.
    Vector3 stand{1};
    EXPECT_FALSE(ColliderCalUtil::FindAttackPos(stand, inWall, 1.5f, 1, 0.8f));
    EXPECT_EQ(stand, Vector3(0));
    EXPECT_EQ(Util::GetLineRayRandomPos(inWall, 0.5f, ConstDefine::BarrierLayer), Util::noPosition);
    EXPECT_EQ(ColliderCalUtil::CalRectColliderIsBarrierBy9Dir(inWall, 0.1f, 0.4f, 3), Util::noPosition);

    // An inner range equal to the outer one leaves no ring to search. Both calls refuse it and log
    // it.
    EXPECT_EQ(Util::GetRandomNoBarrierPositionCircleByAStar(inWall, 2, 2), Util::noPosition);
    EXPECT_EQ(Util::GetRandomNoBarrierPositionBoxByAStar(inWall, 2, 2), Util::noPosition);
    EXPECT_EQ(Logged("unlessRange must less than range"), 2);
}

TEST_F(UtilTest, PointsGatheredFromASpriteLieOnItsShape) {
    const auto renderer = Make(R"({"layer": 8, "position": [5, 5], "components": {
        "SpriteRenderer": {"sprite": "atlas/room:canister"}}})")
                              ->GetComponent<SpriteRenderer>();
    constexpr float spacing = 0.03f;
    const auto points = ColliderCalUtil::SpriteAddPolygonGatherInsidePoints(renderer, spacing, 1 << 8);
    EXPECT_GT(points.size(), 10u);
    for (const Vector3 point : points) {
        // Allows a point to lie up to one spacing outside the bounds of the sprite.
        EXPECT_TRUE(renderer->WorldBounds().Overlaps({Vector2(point) - spacing, Vector2(point) + spacing}));
    }
    // The object is on layer 8, so a mask for layer 9 gathers nothing, and neither does a spacing
    // of 0.
    EXPECT_TRUE(ColliderCalUtil::SpriteAddPolygonGatherInsidePoints(renderer, spacing, 1 << 9).empty());
    EXPECT_TRUE(ColliderCalUtil::SpriteAddPolygonGatherInsidePoints(renderer, 0, 1 << 8).empty());
}

TEST_F(UtilTest, ASecondHitFlashRunsItsWholeTimeAndEndsOff) {
    const auto material = MakeWith<SpriteRenderer>()->GetMaterial();
    Util::HitRedEffect(material);
    StepSeconds(0.1f);
    Util::HitWhiteEffect(material);
    EXPECT_EQ(material->GetColor("_ColorHit"), Color::White());
    StepSeconds(0.1f);
    // The red flash began 0.2 s ago and the white one 0.1 s ago. If the end of the first still
    // counted, the effect would already be off.
    EXPECT_TRUE(material->IsKeywordEnabled("HIT_EFFECT"));
    StepSeconds(0.1f);
    EXPECT_FALSE(material->IsKeywordEnabled("HIT_EFFECT"));
}

TEST_F(UtilTest, ATextIsRevealedByWholeCharactersAndANewOneTakesOver) {
    const auto label = MakeWith<Label>();
    GameMgr::SetGamePause();
    Util::UITextRollAnima(label, "an earlier and slower text", label, 0.9f);
    Util::UITextRollAnima(label, "一二三四五六七八九十", label, 0.5f);
    // Ten characters in 0.5 s make four after 0.2 s, even in the pause. Each takes three bytes in
    // UTF-8, so counting bytes would cut one apart. The slower roll started before would last 0.9
    // s and must no longer write to the label.
    StepSeconds(0.2f);
    EXPECT_EQ(label->Text(), "一二三四");
    StepSeconds(1);
    EXPECT_EQ(label->Text(), "一二三四五六七八九十");
}

TEST_F(UtilTest, AnOverlayGoesBackToItsPoolAfterItsTime) {
    bool back = false;
    const auto overlay = Util::RecycleObjCreateByTime(PureColorRender::prefabPath, 0.15f, [&] { back = true; });
    EXPECT_TRUE(overlay->GetComponent<SpriteRenderer>()->GetMaterial()->IsKeywordEnabled("HIT_EFFECT"));
    StepSeconds(0.2f);
    EXPECT_TRUE(back && ObjPool::IsExistInPool(PureColorRender::prefabPath, overlay));
}

TEST_F(UtilTest, ACoinBouncesEverMoreQuietlyAndCanBePickedUpOnceItHasLanded) {
    const SoundLog heard;
    const auto coin = Util::CreateCoin({12, 12, 0})->GetComponent<CoinEntity>();
    EXPECT_FALSE(coin->ColliderEnable());
    ASSERT_TRUE(StepUntil([&] { return coin->ColliderEnable(); }));
    ASSERT_GE(heard.Entries().size(), 2u);
    EXPECT_EQ(heard.Entries().front().volume, 1);
    // The first bounce sounds at full volume and the last one below 0.6.
    EXPECT_LT(heard.Entries().back().volume, 0.6f);

    // As the recycling machine leaves it.
    coin->posZUpdate = coin->fall->isCollider = false;
    GameMgr::RecycleAllEntity();
    // Getting the same object back shows that the coin comes from the pool, so the flags checked
    // next were restored by the reuse and not by a fresh clone.
    ASSERT_EQ(Util::CreateCoin({12, 12, 0}), coin->GetSceneObject());
    EXPECT_TRUE(coin->posZUpdate && coin->fall->isCollider);
}
