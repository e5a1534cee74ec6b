/*
 * Checks for each listed kind that a bullet from its pool flies just as a new one does. Watch
 * first records the flight of a new bullet as lines of text. Then, for each ending, the range is
 * cleared, a bullet is launched, altered by Soil, ended and brought back to its pool, and the same
 * object is launched and watched again. The two recordings must match frame by frame, so a
 * leftover that changes what Watch records fails the test.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/bullet/ShootingRange.h"

namespace {

constexpr Vector3 wallAt{1.2f, 0, 0};
constexpr Vector3 bystanderAt{3, -3, 0};

// A plain function pointer holds the ending, so the lambdas in the table can capture nothing and
// work on the bullet alone.
struct Ending {
    const char* name;
    void (*end)(BulletBase&);
};

const Ending endings[] = {
    {"disappeared", [](BulletBase& bullet) { bullet.BulletDisappear(); }},
    {"died", [](BulletBase& bullet) { bullet.Die(); }},
    {"divided", [](BulletBase& bullet) { bullet.DivideBullet({}); }},
    {"ran out of range",
     [](BulletBase& bullet) {
         // Soil leaves canMove false. With movement back on and a range of 0.01, the shift of 0.1
         // below overruns the range.
         bullet.canMove = true;
         bullet.distance = 0.01f;
         // For a kind that its parent carries, and that measures its range from where it was put.
         bullet.GetTransform()->SetPosition(bullet.GetMassCenter() + Vector3(0.1f, 0, 0));
     }},
    {"struck a wall",
     [](BulletBase& bullet) {
         // Takes back the clinging that Soil switched on and leaves no bounce, so that touching
         // the wall can end the flight.
         bullet.adhereBarrier = false;
         bullet.bounceCount = 0;
         bullet.SetWorldPosition(wallAt);
     }},
    {"struck a role",
     [](BulletBase& bullet) {
         bullet.canPenetrate = false;
         bullet.SetWorldPosition(bystanderAt);
     }},
    {"cleared away", [](BulletBase&) { GameMgr::RecycleAllEntity(); }},
    {"cleared away while dying",
     [](BulletBase& bullet) {
         bullet.Die();
         GameMgr::RecycleAllEntity();
     }},
};

class BulletReuseTest : public ShootingRange, public testing::WithParamInterface<const char*> {
protected:
    // Bullets start at the origin between the two: the wall's near face is at x = 1.2 - 0.2 = 1,
    // and the dummy waits behind at -0.8 for what bounces back. The bystander stands clear of that
    // line.
    BulletReuseTest() {
        MakeWall(Vector2(wallAt), {0.4f, 1});
        target = MakeDummy({-0.8f, 0});
        MakeDummy(Vector2(bystanderAt));
    }

    // What can be seen of a flight, frame by frame: off the wall, back to the dummy, and beyond.
    std::vector<std::string> Watch(Ref<BulletBase> bullet) {
        target->damages.clear();
        bullet->bounceCount = 1;
        // Follows this one flight, not the object, which may be launched again. The limit of 400
        // frames below stops the watch for a kind whose flight does not end.
        const BulletFlight flight(bullet);
        std::vector<std::string> frames;
        while (flight && frames.size() < 400) {
            const Vector3 at = bullet->GetMassCenter();
            const auto parts = bullet->GetComponentsInChildren<Transform>();
            std::string& seen =
                frames.emplace_back(fmt::format("at {:.3f} {:.3f}, {} bounces, {} hits, {} parts", at.x, at.y,
                                                bullet->bounceCount, target->damages.size(), parts.size()));
            if (const auto picture = bullet->render) {
                seen += fmt::format(", {} of size {:.2f} and alpha {}", picture->GetSprite()->Name(),
                                    picture->GetTransform()->Scale().x, picture->GetColor().a);
            }
            Step();
        }
        return frames;
    }

    Ref<BulletBase> LaunchKind() {
        // The bomb takes its speed on another scale: at 0.05 it already lands about 1.2 away.
        const bool isLobbed = std::string_view(GetParam()) == "bomb";
        return Launch({.kind = GetParam(), .speed = isLobbed ? 0.02f : 2});
    }

    // Leaves all that weapons, items and a long flight can leave on a bullet.
    void Soil(BulletBase& bullet) {
        // Far from the wall and both dummies, so that nothing is struck during the ten frames
        // below.
        bullet.SetWorldPosition({5, 5, 0});
        bullet.SetOwner(target->GetComponent<RoleProperty>());
        bullet.motionType = BulletBase::MotionType::SNAKE_SIN;
        bullet.traceType = BulletBase::TraceType::SEMIAUTO;
        bullet.traceTarget = target->GetSceneObject();
        bullet.divideRotateBullet = bullet.canPenetrate = bullet.adhereBarrier = bullet.barrierGoodsPenetrate = true;
        bullet.SetAcceleratedVelocity(3);
        bullet.GetTransform()->SetLocalScale(Vector3(2));
        bullet.SetBulletScale(Vector3(3));
        bullet.SetRenderAlpha(0);
        bullet.BrightBulletAnima(2, 0);
        Step(10);
        bullet.PushEnemyCanHitDic(target->GetTransform());
        bullet.HitCoolDown();
        bullet.canMove = false;
        bullet.SetParam("mark", 1);
    }

    // The second lets deaths under way finish before the pool is emptied. The next launch then has
    // to build a new bullet, and a later pool count of 1 can only mean that one.
    void ClearRange() {
        GameMgr::RecycleAllEntity();
        StepSeconds(1);
        ObjPool::DestroyObjInPool(std::string("prefabs/bullet/") + GetParam());
    }

    Ref<Dummy> target;
};

TEST_P(BulletReuseTest, HoweverItsLastFlightEndedItFliesLikeANewOne) {
    const auto expected = Watch(LaunchKind());
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        ClearRange();
        const auto bullet = LaunchKind();
        const BulletFlight flight(bullet);
        Soil(*bullet);
        ending.end(*bullet);
        // Back in its pool, which should have ended the flight; a kind that is never launched stays out.
        const auto isBack = [&] { return ObjPool::IsExistInPool(bullet->recyclePath, bullet->GetSceneObject()); };
        if (!StepUntil(isBack, 1)) bullet->Recycle();
        ASSERT_EQ(ObjPool::CountInPool(bullet->recyclePath), 1);
        // Copies from a division are switched off, not recycled: in the pool they could be handed
        // out in place of the bullet under test, and in flight they could hit the dummy.
        for (const auto copy : Flying()) copy->SetActive(false);

        ASSERT_EQ(LaunchKind(), bullet);
        EXPECT_FALSE(flight);
        EXPECT_FALSE(bullet->GetParamByKey("mark").has_value());
        EXPECT_EQ(Watch(bullet), expected);
    }
}

// Each name serves as prefab name and as test name, so it must be unique and made of letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(EveryKind, BulletReuseTest,
                         testing::Values("pistolBullet", "sniperBullet", "HumanGunBullet_8mm", "bouncingBullet",
                                         "iceBullet", "skullBullet", "paralysingBullet", "poisonBullet",
                                         "markingBullet", "stunningBullet", "bomb", "linkBullet", "splittingBullet",
                                         "clusterBullet", "bubbleBullet", "fireproofBullet", "beam", "nozzle"),
                         [](const auto& info) { return info.param; });

}  // namespace
