/*
 * Checks the figure that bullets are arranged along: the points laid on its outline, its turning,
 * its placing clear of walls and its drift. The figure is built from a scene description whose
 * numbered children are the corners, so their order decides the order of the edges and of the
 * points.
 */
#include "game/bullet/BulletArrayEntity.h"
#include "game/bullet/ShootingRange.h"

namespace {

class BulletArrayTest : public ShootingRange {
protected:
    // A figure at `at` whose corners lie at these offsets from it.
    Ref<BulletArrayEntity> MakeFigure(Vector2 at, const std::vector<Vector2>& corners) {
        std::string children;
        for (size_t i = 0; i < corners.size(); ++i) {
            children +=
                fmt::format(R"({}"{}": {{ "position": [{}, {}] }})", i ? ", " : "", i, corners[i].x, corners[i].y);
        }
        return Make(fmt::format(R"({{ "position": [{}, {}], "components": {{ "BulletArrayEntity": {{
            "calCircleRadius": 0.3, "deltaDis": 0.2, "calRound": 4 }} }},
            "children": {{ "points": {{ "children": {{ {} }} }} }} }})",
                                at.x, at.y, children))
            ->GetComponent<BulletArrayEntity>();
    }

    Ref<BulletArrayEntity> MakeSquare(Vector2 at) { return MakeFigure(at, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}); }
};

TEST_F(BulletArrayTest, PointsRunAlongEachEdgeFromItsFirstCornerAndTurnWithTheFigure) {
    const auto square = MakeSquare({5, 5});
    const auto points = square->CreateLinePoint(5);
    ASSERT_TRUE(points);
    ASSERT_EQ(points->size(), 20u);
    for (size_t i = 0; i < points->size(); ++i) {
        // No two points coincide, so a corner shared by two edges is laid only once.
        for (size_t j = 0; j < i; ++j) EXPECT_GT(glm::distance((*points)[i], (*points)[j]), 0.1f) << i << " " << j;
    }
    EXPECT_THAT((*points)[0], IsNear({4, 4}));
    // An edge of length 2 cut in 5 gives steps of 0.4. Its end is left to the next edge, so point
    // 5 is the corner (6, 4), and point 19 stops one step short of the first corner.
    EXPECT_THAT((*points)[1], IsNear({4.4f, 4}));
    EXPECT_THAT((*points)[5], IsNear({6, 4}));
    EXPECT_THAT((*points)[19], IsNear({4, 4.4f}));

    square->SetRotation(45);
    const auto turned = square->CreateLinePoint(5);
    // The corner (-1, -1) lies the root of 2 from the middle, and a turn of 45 degrees brings it
    // straight below.
    EXPECT_THAT((*turned)[0], IsNear({5, 5 - std::sqrt(2.0f)}));

    EXPECT_TRUE(square->CreateLinePoint(0)->empty());
    // With a single corner the edge runs back to itself and its points all fall together; with no
    // corner there is no list, not even an empty one.
    const auto dot = MakeFigure({1, 1}, {{0.5f, 0}})->CreateLinePoint(3);
    ASSERT_EQ(dot->size(), 3u);
    for (const Vector3 point : *dot) EXPECT_THAT(point, IsNear({1.5f, 1}));
    EXPECT_FALSE(MakeFigure({1, 1}, {})->CreateLinePoint(3));
}

TEST_F(BulletArrayTest, ATurnIsBroughtIntoAHalfCircleEachWay) {
    const auto square = MakeSquare({0, 0});
    // The result lies above -180 and up to 180, so both half turns come out as 180.
    for (const auto& [asked, turned] : {std::pair(400.0f, 40.0f), {-190, 170}, {180, 180}, {-180, 180}}) {
        square->SetRotation(asked);
        EXPECT_NEAR(square->GetTransform()->Rotation(), turned, 0.01f) << asked;
    }
}

TEST_F(BulletArrayTest, ItMovesClearOfAWallOrStaysWhenThereIsNoRoom) {
    MakeWall({3, 3}, {0.4f, 0.4f});
    const auto square = MakeSquare({0, 0});
    square->SetArrayPos({3, 3, 0});
    const Vector3 moved = square->GetTransform()->Position();
    EXPECT_GT(glm::distance(Vector2(moved), Vector2(3, 3)), 0.45f);
    EXPECT_LT(glm::distance(Vector2(moved), Vector2(3, 3)), 1);

    // This wall reaches 2 to every side of the point asked for. With no clear spot found, the
    // figure keeps its last place and does not go to the blocked one.
    MakeWall({8, 8}, {4, 4});
    square->SetArrayPos({8, 8, 0});
    EXPECT_EQ(square->GetTransform()->Position(), moved);
}

TEST_F(BulletArrayTest, ItDriftsAndSpinsAtASteadyRateAndHoldsStillInAPause) {
    const auto square = MakeSquare({0, 0});
    Step();
    square->SetFlyTargetPos({3, 4, 0});
    StepSeconds(1);
    // The way to (3, 4) has the direction (0.6, 0.8), so one second at 1.2 units a second gives
    // (0.72, 0.96).
    EXPECT_THAT(square->GetTransform()->Position(), IsWithin(Vector2(0.72f, 0.96f), 0.03f));
    EXPECT_NEAR(square->GetTransform()->Rotation(), 60, 1.5f);

    GameMgr::SetGamePause();
    const Vector3 held = square->GetTransform()->Position();
    StepSeconds(1);
    EXPECT_EQ(square->GetTransform()->Position(), held);
    // The pause holds the whole game and not just this figure, so it is lifted before the test
    // ends.
    GameMgr::SetGameResume();
}

}  // namespace
