/*
 * Plays the first floor through its doors, rooms and fights with the real scene loaded, and checks
 * what a run leaves behind at each stage. A test usually arms the player, crosses a door, clears
 * the room and then looks at the doors, items, camera, messages or sound. Crossing replaces the
 * room, so doors are fetched again after each crossing. The gun comes first wherever a door must
 * let the player through.
 */
#include <set>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundLog.h"
#include "game/AI/AIBehaviour.h"
#include "game/AStar/AStarMgr.h"
#include "game/core/ColliderCalUtil.h"
#include "game/core/data/GAssetMgr.h"
#include "game/levels/GCameraMotion.h"
#include "game/levels/GameCollectTool.h"
#include "game/prosthesis/BloodObj.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "support/LevelTest.h"

namespace {

class FloorTest : public LevelTest {
protected:
    // Each test starts from a freshly loaded floor, with the player in god mode so that the
    // enemies' hits don't end a long run.
    void SetUp() override {
        LoadScene("FirstFloor");
        Player()->SetGodMode(true);
    }

    static int CountDoors(GDoorType type) {
        return std::ranges::count_if(Doors(), [&](auto door) { return door->doorType == type; });
    }

    // Counts an item only in the FREE state, so that goods in another state, though present in the
    // scene, are left out.
    static std::vector<std::string> ItemsOnTheFloor() {
        std::vector<std::string> ids;
        for (const Ref<GProsthesisAbs> item : Scenes::FindAll<GProsthesisAbs>()) {
            if (item->State() == GoodState::FREE) ids.push_back(item->ID);
        }
        return ids;
    }

    // The height of the camera above the player: about 1.6 while the player stands at a door that
    // asks for a gun, and about 0 once they have stepped away.
    static float CameraLead() { return GCameraMotion::GetCameraPos().y - PositionOf(Player()).y; }
};

TEST_F(FloorTest, LeadsThroughEightFightsToTheBoss) {
    SoundLog heard;
    // A reference, not a copy: it is read again in the last wait, after the boss has died.
    const int& victories = CountMessages("GameAllOver");
    TakeGun();

    std::set<std::string> rooms;
    for (int fight = 1; fight <= 8; ++fight) {
        const auto doors = Doors();
        // A door with a skill can lead to the machine room, which is no fight and would upset the
        // count, so one without a skill is chosen. The result is dereferenced unchecked, so each
        // room must offer such a door.
        const Ref<GDoorCtr> door = *std::ranges::find_if(doors, [](auto exit) { return exit->SkillID().empty(); });
        // Read before the crossing, because the door is gone afterwards. The same ID must be the
        // one item on the floor once the room is cleared.
        const std::string promised = door->ProsthesisID();
        Cross(door);
        SCOPED_TRACE(GameMgr::CurrentRoom()->Name());
        // The insertion fails for a name already in the set, so a room that comes up twice in the
        // eight fights is caught here.
        EXPECT_TRUE(rooms.insert(GameMgr::CurrentRoom()->Name()).second);
        EXPECT_EQ(GGameState::CurrentGameRoomIndex(), fight);
        EXPECT_FALSE(GameMgr::CanOpenDoor());

        // The player stands right at a door while enemies live, to show that nearness alone
        // doesn't open it.
        PlacePlayer(PositionOf(Doors().front()) - Vector2(0, 0.2f));
        EXPECT_FALSE(Doors().front()->IsOpened());

        ASSERT_TRUE(ClearRoom());
        EXPECT_EQ(GGameState::CurrentRoomEnemySum(), 0);
        EXPECT_THAT(ItemsOnTheFloor(), testing::ElementsAre(promised));
        EXPECT_EQ(CountDoors(GDoorType::BOSS), fight == 8 ? 1 : 0);
    }
    // Counted over all eight fights: the fight music starts once and isn't started again room by
    // room.
    EXPECT_EQ(heard.Count("music_fight"), 1);

    const auto doors = Doors();
    EXPECT_EQ(CountDoors(GDoorType::CLOSE), std::ssize(doors) - 1);
    Cross(*std::ranges::find_if(doors, [](auto door) { return door->doorType == GDoorType::BOSS; }));
    ASSERT_EQ(GameMgr::CurrentRoom()->Name(), "room_6");
    ASSERT_EQ(LivingEnemies().size(), 1u);
    const Ref<RoleProperty> boss = LivingEnemies().front();
    EXPECT_TRUE(StepUntil([] { return LivingEnemies().size() > 1; }, 30)) << "no escort comes";
    EXPECT_EQ(heard.Count("music_boss"), 1);

    Kill(boss);
    EXPECT_TRUE(StepUntil([&] { return victories == 1; }, 15));
    // Eight fights and the boss room make a depth of 9.
    EXPECT_EQ(GameCollectTool::GetCurrentGameCollectInfo().playerPlayGameTotalDepth, 9);
}

TEST_F(FloorTest, TheBossDoorOpensForAPlayerWhoWaitsAtItWhileTheRoomIsCleared) {
    TakeGun();
    // Skips ahead to one room before the end, so that a single crossing reaches the last room
    // before the boss.
    GGameState::SetCurrentGameRoomIndex(GGameState::CurrentRoomCount() - 1);
    Cross(Doors().front());
    ASSERT_TRUE(GGameState::IsRoomEnd());
    const auto doors = Doors();
    const Ref<GDoorCtr> boss =
        *std::ranges::find_if(doors, [](auto door) { return door->doorType == GDoorType::BOSS; });

    PlacePlayer(PositionOf(boss) - Vector2(0, 0.2f));
    StepSeconds(0.5f);
    EXPECT_FALSE(boss->IsOpened());
    ASSERT_TRUE(ClearRoom());
    PlacePlayer(PositionOf(boss) - Vector2(0, 0.2f));
    StepSeconds(1);
    EXPECT_TRUE(boss->IsOpened());
    Cross(boss);
    EXPECT_EQ(GameMgr::CurrentRoom()->Name(), "room_6");
}

TEST_F(FloorTest, ANewRunKeepsNothingOfTheLastRunsPathGrid) {
    TakeGun();
    Cross(Doors().front());
    ASSERT_GT(AStarMgr::GetStarBase().GridXSize(), 0);

    LoadScene("FirstFloor");
    EXPECT_EQ(AStarMgr::GetStarBase().GridXSize(), 0);
    // With a grid of size 0 there is no free cell to pick, and the search must answer with the "no
    // position" value.
    EXPECT_TRUE(Util::IsNoPosition(Util::GetRandomNoBarrierPosUnlessTargetPos(Vector3(PositionOf(Player()), 0), 0)));
}

TEST_F(FloorTest, TheTrapsEnemyIsAngeredOneRoomLaterThanTheWaves) {
    TakeGun();
    Cross(Doors().front());
    ASSERT_TRUE(ClearRoom());
    Cross(Doors().front());

    ASSERT_TRUE(StepUntil([] { return LivingEnemies().size() == 2; }));
    // Both levels are read in the second fight room, where they differ: the first enemy listed is
    // still at LOW while the last is already at MIDDLE. The check relies on the order of the list.
    EXPECT_EQ(LivingEnemies().front()->GetComponent<AIBehaviour>()->GetAngerLevel(), AngerLevel::LOW);
    EXPECT_EQ(LivingEnemies().back()->GetComponent<AIBehaviour>()->GetAngerLevel(), AngerLevel::MIDDLE);
}

TEST_F(FloorTest, ADoorAsksForAGunUntilThePlayerStepsAway) {
    const Ref<GDoorCtr> door = Doors().front();
    PlacePlayer(PositionOf(door) - Vector2(0, 0.5f));
    // The goal lies 0.3 beyond the door, so the walk can succeed only by passing through it.
    EXPECT_FALSE(WalkTo(PositionOf(door) + Vector2(0, 0.3f), 2));
    EXPECT_EQ(tip, GAssetMgr::GetIntStr("enterRoomNoGunTip"));
    EXPECT_NEAR(CameraLead(), 1.6f, 0.02f);

    PlacePlayer(PositionOf(door) - Vector2(0, 2));
    StepSeconds(2);
    EXPECT_EQ(tip, "");
    EXPECT_NEAR(CameraLead(), 0, 0.02f);
}

TEST_F(FloorTest, ADoorShutsAtOnceBehindAPlayerWhoStepsBack) {
    TakeGun();
    const Ref<GDoorCtr> door = Doors().front();
    // Probes a small circle 0.3 beyond the door's position, where the barrier stands while the
    // door is shut.
    const auto blocked = [&] {
        return ColliderCalUtil::IsBarrierInCircleCol({PositionOf(door) + Vector2(0, 0.3f), 0}, 0.05f);
    };

    // After 0.1 seconds the door is still shut, after a full second it is open. Stepping away must
    // leave it blocked in both cases, at once and a second later.
    for (const float secondsNear : {0.1f, 1.0f}) {
        PlacePlayer(PositionOf(door) - Vector2(0, 0.3f));
        StepSeconds(secondsNear);
        EXPECT_EQ(blocked(), secondsNear < 0.5f);
        PlacePlayer(PositionOf(door) - Vector2(0, 2));
        EXPECT_TRUE(blocked());
        StepSeconds(1);
        EXPECT_TRUE(blocked());
    }
}

TEST_F(FloorTest, TheItemCardClosesAtTheCrossingAndNoViewResumesPlay) {
    const auto& card = RecordMessages<bool>("UIWorldProInfoCtr");
    TakeGun();
    const Ref<GDoorCtr> door = Doors().front();
    PlacePlayer(PositionOf(door) - Vector2(0, 0.5f));
    StepSeconds(0.7f);
    EXPECT_THAT(card, testing::ElementsAre(true));
    EXPECT_EQ(tip, GAssetMgr::GetIntStr("teach_firstFightRoom"));

    // Stops partway through the crossing, while the game is still paused, so that the keys below
    // are pressed during it.
    StepInto(door);
    EXPECT_FALSE(card.back());
    // Each key comes twice, since a view that opened and closed again could resume play too early.
    for (const KeyCode key : {KeyCode::Tab, KeyCode::Tab, KeyCode::Escape, KeyCode::Escape}) {
        PressKey(key);
        EXPECT_TRUE(GameMgr::GamePause());
    }
    ASSERT_TRUE(StepUntil([] { return !GameMgr::GamePause(); }, 2));
    EXPECT_FALSE(door);
    EXPECT_FALSE(GameMgr::FirstFightRoom());

    PressKey(KeyCode::Tab);
    EXPECT_TRUE(GameMgr::GamePause()) << "the views stay locked";
}

TEST_F(FloorTest, TheMachineRoomIsNoFightAndIsEnteredOppositeTheDoor) {
    TakeGun();
    const Ref<GDoorCtr> door = Doors().front();
    // The direction decides the entrance: a door on the left brings the player in at the room's
    // right start position.
    door->doorDir = GDoorDir::LEFT;
    door->SetSkill("fix");
    Cross(door);

    const Ref<SceneObject> room = GameMgr::CurrentRoom();
    EXPECT_EQ(room->Name(), "room_fit");
    EXPECT_THAT(PositionOf(Player()), IsNear(PositionOf(room->GetTransform()->Find("startRightPos"))));
    EXPECT_EQ(GGameState::CurrentGameRoomIndex(), 0);
    EXPECT_NE(Doors().front()->ProsthesisID(), "");

    Cross(Doors().front());
    EXPECT_EQ(GGameState::CurrentGameRoomIndex(), 1);
    EXPECT_FALSE(GameMgr::FirstFitRoom());
}

// What the player takes must be heard through the din of a fight: the gun at work, hits, deaths and the music. A rise
// of 4 dB is one that a player notices without listening for it.
TEST_F(FloorTest, EachPickUpIsHeardOverAFight) {
    AudioDevice device(AudioDevice::Output::Loopback);
    // The mean power of what is heard while the game plays on, in decibels of full scale.
    const auto heardFor = [&](float seconds) {
        double sum = 0;
        int samples = 0;
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
            Step();
            for (const float sample : device.Listen(1.0f / 60)) sum += sample * sample, ++samples;
        }
        // Ten times the logarithm of the mean square, so a rise of 4 means about 2.5 times the
        // power.
        return 10 * std::log10(sum / samples);
    };
    TakeGun();
    Cross(Doors()[0]);
    ASSERT_TRUE(StepUntil([] { return !LivingEnemies().empty(); }));
    HoldAim();
    heardFor(1);

    const struct {
        const char* taken;
        const char* pool;
    } cases[]{{"an item", "prefabs/prosthesis/ammoPack"}, {"a heart", BloodObj::pool}, {"a gun", "prefabs/gun/pistol"}};
    for (const auto& [taken, pool] : cases) {
        // The fight is measured afresh before each item, because its loudness changes as it goes
        // on.
        const double fight = heardFor(1);
        const Ref<SceneObject> goods = ObjPool::Dequeue(pool);
        // Placed on the player before it is activated, so that the pick-up falls within the 0.3
        // seconds listened to.
        goods->GetTransform()->SetPosition(Player()->GetTransform()->Position());
        goods->SetActive(true);
        EXPECT_GT(heardFor(0.3f) - fight, 4) << taken << " is lost in the fight";
        ASSERT_FALSE(LivingEnemies().empty()) << "the fight is over before " << taken;
    }
}

}  // namespace
