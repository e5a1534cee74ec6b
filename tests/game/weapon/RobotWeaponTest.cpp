/*
 * Tests two robot weapons, each built from JSON at (5, 5), by casting shots under the player's
 * tag. A cast sets out a whole figure of shots at once, and the shots wait, unlit or not yet
 * alive, until the weapon lets them fly about a second later. The tests therefore step the clock
 * to either side of that moment and compare. Shots are found again by searching the scene for the
 * tag, while two message records, open since the fixture was built, tell of shots and releases.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/bullet/ShootingRange.h"
#include "game/weapon/robots/Robo6SelfWeapon.h"
#include "game/weapon/robots/Robot8SelWeapon.h"

namespace {

constexpr const char* shotPath = "prefabs/bullet/enemyBullet_small";

class RobotWeaponTest : public ShootingRange {
protected:
    // The caster's weapon at (5, 5), with a triangle and a square round its fire point.
    Ref<Robot8SelWeapon> MakeCasterWeapon(int clip) {
        // The text goes through fmt::format, so the JSON's own braces are doubled; the two single
        // pairs take shotPath and clip, in that order.
        return Make(fmt::format(R"({{ "position": [5, 5], "components": {{ "Robot8SelWeapon": {{
            "bulletName": "{}", "bulletSpeed": 0.5, "bulletClipLimit": {}, "bulletArray": "triangle",
            "bulletArrayRect": "square" }} }},
            "children": {{
              "triangle": {{ "components": {{ "BulletArrayEntity": {{}} }}, "children": {{ "points": {{ "children": {{
                "0": {{ "position": [0, 0.5] }}, "1": {{ "position": [0.4, -0.3] }}, "2": {{ "position": [-0.4, -0.3] }} }} }} }} }},
              "square": {{ "components": {{ "BulletArrayEntity": {{}} }}, "children": {{ "points": {{ "children": {{
                "0": {{ "position": [-0.4, -0.4] }}, "1": {{ "position": [0.4, -0.4] }}, "2": {{ "position": [0.4, 0.4] }},
                "3": {{ "position": [-0.4, 0.4] }} }} }} }} }} }} }})",
                                shotPath, clip))
            ->GetComponent<Robot8SelWeapon>();
    }

    Ref<Robo6SelfWeapon> MakeDasherWeapon() {
        return Make(R"({ "position": [5, 5], "components": { "Robo6SelfWeapon": {
            "bulletName": "prefabs/bullet/dasherDart" } } })")
            ->GetComponent<Robo6SelfWeapon>();
    }

    // Searches the scene afresh on each call, so a shot that has been recycled or launched since
    // the last call changes the result. Every cast here must use PlayerTag, or its shots are left
    // out.
    static std::vector<Ref<BulletBase>> Made() {
        auto bullets = Scenes::FindAll<BulletBase>();
        std::erase_if(bullets, [](Ref<BulletBase> bullet) { return bullet->castTag != ConstDefine::PlayerTag; });
        return bullets;
    }

    // Of the bullets made, in whole degrees round (5, 5), sorted.
    static std::vector<int> Bearings() {
        std::vector<int> bearings;
        for (const auto bullet : Made()) {
            // Adding 360 before the remainder folds negative angles into 0 to 359: -50 becomes
            // 310, and 0 stays 0.
            bearings.push_back((std::lround(AngleOf(Vector2(bullet->GetMassCenter()) - Vector2(5, 5))) + 360) % 360);
        }
        std::ranges::sort(bearings);
        return bearings;
    }

    static float Alpha(Ref<BulletBase> bullet) { return bullet->render->GetColor().a; }

    // Item 4 of each BulletShoot message is the kind of shot, such as "none" or "last".
    const std::vector<std::string>& volleyKinds = RecordMessages<std::string>("BulletShoot", 4);
    const int& volleysReleased = CountMessages("WeaponShoot");
};

TEST_F(RobotWeaponTest, TheCastersRingLightsUpShotAfterShotAndFliesOffTogether) {
    const auto weapon = MakeCasterWeapon(30);
    weapon->ShootCast({9, 5, 0}, ConstDefine::PlayerTag);
    const auto ring = Made();
    ASSERT_EQ(ring.size(), 30u);
    const auto bearings = Bearings();
    // Thirty shots share the circle evenly, 360 / 30 = 12 degrees apart, so the sorted bearings
    // run 0, 12, 24 up to 348.
    for (size_t i = 0; i < bearings.size(); ++i) EXPECT_EQ(bearings[i], 12 * static_cast<int>(i));
    for (const auto bullet : ring) EXPECT_EQ(Alpha(bullet), 0);

    // A quarter of a second in, some shots must show but fewer than ten of the thirty, which tells
    // a gradual lighting from a sudden one.
    StepSeconds(0.25f);
    const auto lit = std::ranges::count_if(ring, [](auto bullet) { return Alpha(bullet) > 0; });
    EXPECT_GT(lit, 0);
    EXPECT_LT(lit, 10) << "the ring lights up at once";
    // This makes 1.1 seconds since the cast, still before the release; the next 0.15 brings it to
    // 1.25, just after. Changing the weapon's delay means changing these steps too.
    StepSeconds(0.85f);
    EXPECT_EQ(volleysReleased, 0);
    for (const auto bullet : ring) EXPECT_THAT(bullet->GetMassCenter(), IsWithin(Vector2(5, 5), 0.21f));

    StepSeconds(0.15f);
    EXPECT_EQ(volleysReleased, 1);
    for (const auto bullet : ring) {
        // The template's bulletSpeed of 0.5 is multiplied by 1.8 for the ring, giving 0.9.
        EXPECT_NEAR(bullet->Speed(), 0.5f * 1.8f, 0.001f);
        EXPECT_GT(Alpha(bullet), 0) << "a shot flies off unseen";
    }
    StepSeconds(0.5f);
    for (const auto bullet : ring) {
        // The waiting ring lay within 0.21 of the middle, so 0.3 can only be reached by flying.
        EXPECT_GT(glm::distance(Vector2(bullet->GetMassCenter()), Vector2(5, 5)), 0.3f);
        EXPECT_EQ(Alpha(bullet), 1);
    }
}

TEST_F(RobotWeaponTest, TheCastersFiguresTakeTurnsAndOutlinesGrowAboutTheFirePoint) {
    const auto weapon = MakeCasterWeapon(30);
    const Vector3 target{9, 5, 0};
    // With a clip of 30 the ring has 30 shots, the triangle 3 sides of 10 and the square 4 sides
    // of 10. The fourth cast is the ring again, which shows that the turns start over.
    const std::vector<std::pair<size_t, std::string>> figures = {
        {30, "none"}, {3 * 10, "none"}, {4 * 10, "last"}, {30, "none"}};
    for (const auto& [count, kind] : figures) {
        SCOPED_TRACE(kind);
        // Shots of earlier casts may still be in the scene, so only the increase counts.
        const size_t before = Made().size();
        const size_t messagesBefore = volleyKinds.size();
        weapon->ShootCast(target, ConstDefine::PlayerTag);
        EXPECT_EQ(Made().size() - before, count);
        // One message is expected for each shot. The assertion also guards back() below, as count
        // is never zero.
        ASSERT_EQ(volleyKinds.size() - messagesBefore, count);
        EXPECT_EQ(volleyKinds.back(), kind);
        // Two seconds take this volley past its release before the next cast.
        StepSeconds(2);
    }

    // An outline keeps its shape as it grows: a shot twice as far out flies twice as fast, away from the middle.
    GameMgr::RecycleAllEntity();
    // The fifth cast comes after a ring, so it draws an outline.
    weapon->ShootCast(target, ConstDefine::PlayerTag);
    StepSeconds(1.5f);
    const auto outline = Made();
    ASSERT_FALSE(outline.empty());
    // Speed over distance is the same for every shot of an evenly growing figure: one at 0.2 with
    // speed 0.4 and one at 0.4 with speed 0.8 both give 2. The first shot's value serves as the
    // measure for the rest.
    const auto Growth = [](Ref<BulletBase> bullet) {
        return bullet->Speed() / glm::distance(Vector2(bullet->GetMassCenter()), Vector2(5, 5));
    };
    for (const auto bullet : outline) {
        EXPECT_NEAR(Growth(bullet) / Growth(outline.front()), 1, 0.01f);
        EXPECT_NEAR(glm::dot(Vector2(bullet->Direct()), Normalized(Vector2(bullet->GetMassCenter()) - Vector2(5, 5))),
                    1, 0.001f);
    }

    // The setter caps the limit at 50, so 80 comes back as 50.
    weapon->SetBulletClipLimit(80);
    EXPECT_EQ(weapon->BulletClipLimit(), 50);
}

TEST_F(RobotWeaponTest, AVolleyReleasesOnlyItsOwnFlightsAndDiesWithItsWeapon) {
    const auto weapon = MakeCasterWeapon(12);
    weapon->ShootCast({9, 5, 0}, ConstDefine::PlayerTag);
    const Ref<BulletBase> taken = Made().front();
    // Recycled while the volley still waits, this shot goes back to the pool, and the next launch
    // of the same kind gets the same object. The weapon must notice that it is no longer its own.
    taken->Recycle();
    const auto other = Launch({.kind = "enemyBullet_small", .from = {2, 2}, .speed = 0.2f});
    // Unless the pool hands back the same object, the speed check below proves nothing.
    ASSERT_EQ(other, taken) << "the pool gave another bullet";
    StepSeconds(1.3f);
    EXPECT_EQ(volleysReleased, 1);
    EXPECT_EQ(other->Speed(), 0.2f) << "the volley took over somebody else's shot";

    weapon->ShootCast({9, 5, 0}, ConstDefine::PlayerTag);
    StepSeconds(0.5f);
    // Disabled half a second in, before the release, the weapon must never send the second
    // WeaponShoot, so the count stays at 1.
    weapon->WeaponDisable();
    StepSeconds(2);
    EXPECT_EQ(volleysReleased, 1);
    // Shots of the first volley may still be flying, so a shot passes if it is free to move or no
    // longer alive; only one frozen in place fails.
    for (const auto bullet : Made()) EXPECT_TRUE(!bullet->IsAlive() || bullet->canMove) << "a shot hangs on";
}

TEST_F(RobotWeaponTest, TheDashersArcLightsUpAndFliesAlongItsSpokesInAnyDirection) {
    const auto weapon = MakeDasherWeapon();
    // The arc starts 50 degrees before the target's bearing and ends 40 past it, in steps of 10. A
    // target at 0 degrees gives 310 to 350 and then 0 to 40; one at 90 gives 40 to 130.
    for (const auto& [target, first] : {std::pair(Vector3(9, 5, 0), 310), {Vector3(5, 9, 0), 40}}) {
        SCOPED_TRACE(first);
        weapon->ShootCast(target, ConstDefine::PlayerTag);
        const auto bearings = Bearings();
        ASSERT_EQ(bearings.size(), 10u);
        std::vector<int> expected;
        for (int i = 0; i < 10; ++i) expected.push_back((first + 10 * i) % 360);
        // An arc that crosses 0 is built out of order, while Bearings() is sorted.
        std::ranges::sort(expected);
        EXPECT_EQ(bearings, expected);
        for (const auto dart : Made()) EXPECT_FALSE(dart->IsAlive()) << "a dart flies before the arc is lit";

        StepSeconds(0.5f);
        // The two paused seconds must not count: the darts have waited 0.5 seconds before the
        // pause and fly only after 0.45 more.
        GameMgr::SetGamePause();
        StepSeconds(2);
        GameMgr::SetGameResume();
        for (const auto dart : Made()) EXPECT_FALSE(dart->IsAlive()) << "the pause let the arc go";
        StepSeconds(0.45f);
        for (const auto dart : Made()) {
            EXPECT_TRUE(dart->IsAlive());
            EXPECT_EQ(dart->Speed(), 1);
            EXPECT_NEAR(glm::dot(Vector2(dart->Direct()), Normalized(Vector2(dart->GetMassCenter()) - Vector2(5, 5))),
                        1, 0.01f);
        }
        // Clears the field, so that the next direction again finds exactly ten darts.
        GameMgr::RecycleAllEntity();
        Step();
    }

    // A dasher that falls mid-arc takes its darts back unfired.
    weapon->ShootCast({9, 5, 0}, ConstDefine::PlayerTag);
    StepSeconds(0.3f);
    weapon->StopShoot();
    StepSeconds(1);
    EXPECT_TRUE(Made().empty());
    // Three casts of ten leave only ten darts in the pool, so the later casts reused those of the
    // first.
    EXPECT_EQ(ObjPool::CountInPool("prefabs/bullet/dasherDart"), 10);
}

}  // namespace
