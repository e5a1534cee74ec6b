/*
 * Times the shots of two stationary enemies, the turret and the snare, and follows what remains of
 * them after death. SetUp enters the hall and places the player; a test then brings a trap and
 * measures the gap to the next shot from the running total of enemy shots. Since that total is
 * shared by everything in the room, a test that brings several traps in turn compares with the
 * count before each.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/AI/EnemyRoomTest.h"
#include "game/core/data/GAssetMgr.h"
#include "game/prosthesis/GProsthesisAbs.h"

namespace {

// In the sorting hall, whose middle is open floor.
class TrapEnemyTest : public EnemyRoomTest {
protected:
    static constexpr int trapHallRows = 13;

    void SetUp() override {
        EnemyRoomTest::SetUp();
        EnterRoom("room_5");
        PlacePlayer(Cell(9, 4, trapHallRows));
    }

    static Vector2 Middle() { return Cell(9, 7, trapHallRows); }

    static Ref<SpriteRenderer> WarningRing(Ref<AIBehaviour> trap) {
        return trap->GetTransform()->Find("warning/ring")->GetComponent<SpriteRenderer>();
    }

    // Seconds until the next shot of an enemy, at most that long.
    float SecondsToNextShot(float longest) {
        // When no shot comes, the result is about `longest` and not an error. Callers tell the two
        // apart by the limit: below it a shot came, and close to it, as 5.9 of 6, none did.
        const int before = EnemyShots();
        const double start = Clock::Time();
        StepUntil([&] { return EnemyShots() > before; }, longest);
        return static_cast<float>(Clock::Time() - start);
    }
};

TEST_F(TrapEnemyTest, TheTurretWindsUpAndFiresARingEveryFiveSecondsAndDropsTheRoomsItem) {
    const Ref<AIBehaviour> turret = BringTrapEnemy("turret", Middle());
    const GAssetPrefabInfo& item = GAssetMgr::AssetPrefabJsonData().proInfos.front();
    RoomSpawnBase::GiveItem(turret->GetSceneObject(), item, RoomSpawnBase::ItemLook::Shown);

    ASSERT_LT(SecondsToNextShot(5), 5) << "it never finds the player";
    // Gives the whole ring time to leave before it is counted, and is taken off the five seconds
    // until the next one.
    StepSeconds(0.5f);
    const int ring = EnemyShots();
    EXPECT_EQ(ring % 12, 0) << "each of the twelve barrels fires alike";
    EXPECT_NEAR(SecondsToNextShot(6), 5 - 0.5f, 0.2f);

    // Eight rounds of five seconds, to show that the firing does not run out.
    StepSeconds(40);
    EXPECT_LT(SecondsToNextShot(6), 6) << "it falls silent";

    Kill(turret->GetRoleProperty());
    EXPECT_EQ(GGameState::CurrentRoomEnemySum(), 0);
    EXPECT_EQ(std::ranges::count(dead, turret->GetRoleProperty()), 1);
    StepSeconds(2);
    const auto items = Scenes::FindAll<GProsthesisAbs>();
    EXPECT_TRUE(std::ranges::any_of(
        items, [&](auto pro) { return pro->ID == item.nameID && pro->State() == GoodState::FREE; }));
    EXPECT_GT(SecondsToNextShot(6), 5.9f) << "a dead turret fires";
}

TEST_F(TrapEnemyTest, TheSnareWarnsUnderThePlayerAndFiresOnceThreeSecondsLater) {
    const Ref<AIBehaviour> snare = BringTrapEnemy("snare", PositionOf(Player()) + Vector2(2.5f, 0));
    StepSeconds(2);
    EXPECT_FALSE(WarningRing(snare)->Enabled()) << "it sees the player from afar";
    PlacePlayer(PositionOf(snare) + Vector2(0.5f, 0));

    ASSERT_TRUE(StepUntil([&] { return WarningRing(snare)->Enabled(); }, 1));
    const Vector2 shown = WarningRing(snare)->Size();
    StepSeconds(1.5f);
    EXPECT_GT(WarningRing(snare)->Size().x, shown.x) << "the warning does not grow";
    // Half of the three seconds went by while the ring grew, so 1.5 are left.
    EXPECT_NEAR(SecondsToNextShot(3), 1.5f, 0.1f);
    EXPECT_EQ(EnemyShots(), 1);

    StepSeconds(20);
    EXPECT_EQ(EnemyShots(), 1);
}

TEST_F(TrapEnemyTest, TheSnaresShotOutlivesItsDeathButNotItsRoom) {
    for (const bool roomDestroyed : {false, true}) {
        SCOPED_TRACE(roomDestroyed);
        const int shotsBefore = EnemyShots();
        const Ref<AIBehaviour> snare = BringTrapEnemy("snare", PositionOf(Player()) - Vector2(0, 0.5f));
        // The first bomb leaves the player untouchable for a while, and so unseen.
        ASSERT_TRUE(StepUntil([&] { return WarningRing(snare)->Enabled(); }, 4));
        // It dies with the warning showing and the shot still to come. Killed alone, it must still
        // give that one shot; with the room cleaned straight after, none.
        Kill(snare->GetRoleProperty());
        if (roomDestroyed) {
            GameMgr::CleanRoom();
            GameMgr::CleanAllEnemy();
        }
        StepSeconds(4);
        EXPECT_EQ(EnemyShots() - shotsBefore, roomDestroyed ? 0 : 1);
    }
}

}  // namespace
