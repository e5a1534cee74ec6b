/*
 * Kills an enemy of each gun and trap kind in the open hall and tests the wreck as an obstacle and
 * as a backdrop. SetUp does the killing and keeps the wreck's sprite, so the test body starts with
 * the wreck already lying at the spot. The hearts come first and are recycled one by one, and then
 * a shot and the player cross the same place.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/AI/EnemyKinds.h"
#include "game/AI/EnemyRoomTest.h"
#include "game/bullet/BulletBase.h"
#include "game/prosthesis/BloodObj.h"

namespace {

// What a dead robot leaves in the open hall: it lies there, and is in nobody's way.
class WreckTest : public EnemyRoomTest, public testing::WithParamInterface<EnemyKind> {
protected:
    static constexpr int openHallRows = 13;
    const Vector2 spot = Cell(9, 8, openHallRows);

    void SetUp() override {
        EnemyRoomTest::SetUp();
        EnterRoom("room_5");
        PlacePlayer(Cell(2, 2, openHallRows));
        Player()->SetGodMode(true);
        const auto enemy = BringTrapEnemy(GetParam().id, spot);
        // Set before the first step, so that it does not take up a fight before it is killed.
        enemy->lookOverDistance = 0;
        enemy->dropCoinWhenDead = false;
        Step();
        Kill(enemy->GetRoleProperty());
        StepSeconds(3);
        wreck = enemy->GetTransform()->Find("renderer")->GetComponent<SpriteRenderer>();
    }

    Ref<SpriteRenderer> wreck;
};

TEST_P(WreckTest, StopsNoShotAndBarsNoWayAndAHeartOnItShowsInFront) {
    // Drops hearts just below, just above and further above the spot, since the order of drawing
    // may turn on height.
    for (const float above : {-0.05f, 0.05f, 0.15f}) {
        Util::CreateBlood(Vector3(spot + Vector2(0.05f, above), 0), {0, 0.5f, 0});
        StepSeconds(2);
        const Ref<BloodObj> heart = Scenes::FindAll<BloodObj>().back();
        for (const char* part : {"render", "shadow"}) {
            const auto sprite = heart->GetTransform()->Find(part)->GetComponent<SpriteRenderer>();
            EXPECT_GT(sprite->GetDepth(), wreck->GetDepth()) << part << " of a heart " << above << " above";
        }
        // Put away so that the next round finds its own heart and not this one.
        heart->Recycle();
    }

    const BulletFlight shot = BulletBase::Take("prefabs/bullet/pistolBullet");
    shot->m_Owner = Player();
    shot->SetWorldPosition({spot + Vector2(-0.6f, 0.15f), 0});
    // Tagged to hit enemies, so a wreck that still counted as one would stop it. It starts 0.6 to
    // the left, and 0.6 seconds at speed 2 carry it 1.2, to 0.6 beyond the spot and past the 0.4
    // asked for.
    shot->SetCastTag(ConstDefine::EnemyTag);
    shot->Shoot({1, 0, 0}, 2, -1, 1);
    StepSeconds(0.6f);
    EXPECT_TRUE(shot && PositionOf(Ref<BulletBase>(shot)).x > spot.x + 0.4f) << "the wreck stopped the shot";

    // The walk leads from one side through the spot itself to the other.
    PlacePlayer(spot - Vector2(0.6f, 0));
    EXPECT_TRUE(WalkTo(spot + Vector2(0.6f, 0), 2)) << "the wreck bars the way";
}

INSTANTIATE_TEST_SUITE_P(Robots, WreckTest, testing::ValuesIn(EnemyKinds([](const EnemyKind& kind) {
                             return kind.family == EnemyFamily::Gun || kind.family == EnemyFamily::Trap;
                         })),
                         [](const auto& info) { return info.param.id; });

}  // namespace
