// In every room that a door can lead to, a cleared room's doors stay shut to a player without a gun, however hard they
// push: the zone that crosses lies beyond the reach of anyone held back by the barrier.
#include "game/core/data/GAssetMgr.h"
#include "game/levels/GRoomMgr.h"
#include "game/weapon/GWeaponBase.h"
#include "support/LevelTest.h"

namespace {

class ShutDoorTest : public LevelTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        LoadScene("FirstFloor");
        Player()->SetGodMode(true);
    }

    // As a door would make it, but without darkening the screen.
    void EnterRoom(const std::string& name) {
        GameMgr::CleanRoom();
        const Ref<SceneObject> room = Templates::Spawn("prefabs/level1Room_rebuild/room_" + name);
        ASSERT_TRUE(room);
        const Ref<GRoomMgr> manager = room->GetComponent<GRoomMgr>();
        manager->InitRoom(GDoorDir::MIDDLE);
        manager->SetPlayerRole(Player()->GetTransform());
        StepSeconds(1);
    }
};

TEST_P(ShutDoorTest, NoDoorLetsAPlayerWithoutAGunThrough) {
    EnterRoom(GetParam());
    ASSERT_TRUE(ClearRoom());
    // A gun that a guard let fall would arm the player who walks over it on the way to a door.
    for (const Ref<GWeaponBase> gun : Scenes::FindAll<GWeaponBase>()) gun->GetSceneObject()->SetActive(false);
    const int& crossings = CountMessages("PlayerCrossDoor");

    const auto doors = Doors();
    ASSERT_FALSE(doors.empty());
    for (const Ref<GDoorCtr> door : doors) {
        SCOPED_TRACE(door->Path());
        PlacePlayer(PositionOf(door) - Vector2(0, 0.6f));
        HoldMove({0, 1});
        StepSeconds(1.5f);
        ReleaseMove();
        EXPECT_EQ(crossings, 0);
        EXPECT_FALSE(door->IsOpened());
        EXPECT_EQ(tip, GAssetMgr::GetIntStr("enterRoomNoGunTip"));
        PlacePlayer(PositionOf(door) - Vector2(0, 2));
        StepSeconds(0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, ShutDoorTest,
                         testing::Values("5", "7", "8", "9", "10", "11", "12", "15", "16", "18", "19", "20", "22", "24",
                                         "25", "26", "27", "28", "30", "fit"),
                         [](const auto& info) { return info.param; });

}  // namespace
