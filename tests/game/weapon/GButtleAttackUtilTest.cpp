/*
 * Checks bullet patterns by their numbers: where the points of an arc lie, which headings fans and
 * rings take, and where led bullets are after some frames. The point functions are compared
 * directly, while the attacks launch bullets into the shooting range and are read back from there.
 */
#include "game/weapon/GButtleAttackUtil.h"

#include "game/bullet/ShootingRange.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using PatternTest = ShootingRange;
using Patterns = GButtleAttackUtil;

const std::string orb = "prefabs/bullet/enemyBullet";

TEST_F(PatternTest, PointsStopOneStepShortOfTheirArcsEnd) {
    // Four steps of 90 degrees, turned by the final 90, give 90, 180, 270 and 360 around (1, 0); a
    // fifth point would repeat the first.
    EXPECT_THAT(Patterns::GetCirclePosByRadius({1, 0, 0}, 2, 0, 360, 4, 90),
                ElementsAre(IsNear({1, 2}), IsNear({-1, 0}), IsNear({1, -2}), IsNear({3, 0})));
    EXPECT_THAT(Patterns::GetEllipsePosByRadiusRate({}, 1, 2, 90, 270, 2, 0),
                ElementsAre(IsNear({0, 0.5f}), IsNear({-2, 0})));
    // An arc without width gives no points, and neither does one that starts at -10.
    EXPECT_THAT(Patterns::GetCirclePosByRadius({}, 1, 90, 90, 4, 0), IsEmpty());
    EXPECT_THAT(Patterns::GetCirclePosByRadius({}, 1, -10, 90, 4, 0), IsEmpty());
}

TEST_F(PatternTest, FansAndRingsChangeSpeedOnlyForTheirOwnFlight) {
    Patterns::LineBulletAttack(right, {}, 20, orb, 4, 1, 3, 1, "Player");
    // Four bullets 20 degrees apart lie evenly about the aim, at -30, -10, 10 and 30. Halfway
    // through their second they fly at 2, midway between 1 and 3.
    EXPECT_THAT(Headings(), ElementsAre(10, 30, 330, 350));
    StepSeconds(0.5f);
    EXPECT_NEAR(Flying()[0]->Speed(), 2, 0.05f);
    GameMgr::RecycleAllEntity();

    Patterns::CircleLineBulletAttack({}, orb, 3);
    StepSeconds(1);
    EXPECT_THAT(Headings(), ElementsAre(0, 120, 240));
    EXPECT_EQ(Flying()[0]->Speed(), 2);
}

TEST_F(PatternTest, TheOrbitAndTheWaveLeadTheirBullets) {
    Patterns::CircleBulletAttack({1, 1, 0}, 0.5f, 1, orb);
    Patterns::SinBulletAttack({}, {}, orb);
    Step(16);
    const auto bullets = Scenes::FindAll<BulletBase>();
    EXPECT_THAT(bullets[0]->GetMassCenter(), IsNear({1, 1.5f}));
    EXPECT_THAT(bullets[1]->GetMassCenter(), IsNear({-0.2f, 0.32f}));
}

}  // namespace
