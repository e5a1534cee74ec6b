/*
 * Plays the whole life of an item through the views a player uses, twice over, to show that a
 * second run works like the first. An item is picked up, fitted in the role panel and taken off at
 * one machine, while another is bought at the vending machine and sold at the shredder. The steps
 * build on each other: the purchase leaves exactly one carried item, which is the one sold later,
 * and the coins from that sale are what the last checks count. The helpers act through touches and
 * walking, and the test reads the package and the display.
 */
#include "game/core/data/GAssetMgr.h"
#include "game/prosthesis/CoinEntity.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "game/prosthesis/machines/MachineBuild.h"
#include "game/prosthesis/machines/MachineDecompose.h"
#include "game/prosthesis/machines/MachineDismantle.h"
#include "game/ui/inventory/UIRoleInfo.h"
#include "support/ViewTest.h"

namespace {

class InventoryViewsTest : public ViewTest {
protected:
    // Lays it on the floor beside the player, and walks over it.
    void PickUp(const std::string& id) {
        const auto item = Templates::Spawn("prefabs/prosthesis/" + id);
        // Made part of the room before it is placed, as an item dropped there would be.
        GameMgr::AddEntityToRoom(item);
        const Vector2 spot = PositionOf(Player()) + Vector2(0.6f, 0);
        item->GetTransform()->SetPosition(Util::WorldPosTranslateZ({spot, 0}));
        StepSeconds(0.5f);
        // Counted after the item has settled and just before the walk, so that only what the walk
        // picks up can end the wait.
        const std::size_t carried = PlayerPackage()->Prosthesis().size();
        WalkTo(spot);
        ASSERT_TRUE(StepUntil([&] { return PlayerPackage()->Prosthesis().size() > carried; }, 1)) << id;
    }

    void TapNode(std::string_view path) {
        ASSERT_TRUE(Shown(path)) << path;
        Tap(PixelOf(Node(path)));
        Step(2);
    }

    // Holds a finger on the node for that long.
    void Hold(std::string_view path, float seconds) {
        // Worked out once, so the finger lifts where it went down even if the node moves or hides
        // in the meantime.
        const Vector2 pixel = PixelOf(Node(path));
        MoveFinger(3, TouchPhase::Began, pixel);
        StepSeconds(seconds);
        MoveFinger(3, TouchPhase::Ended, pixel);
    }

    // In the open role panel, from the first carried item to the first free site.
    void DragFirstCarriedToFreeSite() {
        const auto panel = Scenes::Find<UIRoleInfo>();
        // The number of fitted items is also the index of the first free site, as long as the
        // sites fill from the front. With two fitted, sites 0 and 1 are taken and the drag goes to
        // 2.
        const int fitted = std::ssize(PlayerPackage()->EquipProsthesis());
        const Vector2 from = PixelOf(panel->GetProsthesisViewNode(0)->Find("appear/box"));
        const Vector2 to = PixelOf(panel->GetRoleEquipProBack(fitted)->Find("box/unEquip"));
        MoveFinger(4, TouchPhase::Began, from);
        // The steps between the moves give the panel frames in which to follow the finger.
        for (const float share : {0.3f, 0.6f, 1.0f}) {
            Step(3);
            MoveFinger(4, TouchPhase::Moved, Lerp(from, to, share));
        }
        Step(3);
        MoveFinger(4, TouchPhase::Ended, to);
        Step(5);
        ASSERT_EQ(std::ssize(PlayerPackage()->EquipProsthesis()), fitted + 1);
    }

    static Ref<GProsthesisAbs> Give(const std::string& id) { return GiveItem(id); }
};

TEST_F(InventoryViewsTest, ItemsAreFittedBoughtTakenOffAndSoldInTheFirstRunAndTheNext) {
    const auto& coinsShown = [] { return std::stoi(TextOf("hud/touchUI/main/status/coins/count")); };
    // The scene is loaded again in the same process, so anything the first run leaves behind shows
    // up in the second.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        LoadScene("FirstFloor");
        // Keeps enemies from ending a run that is about items only.
        Player()->SetGodMode(true);
        TakeGun();
        // Taken before anything is fitted, so that it can be compared once with the item on and
        // once after it is off.
        const float speed = Player()->MoveSpeed();

        // Picked up, fitted in the role panel, and at work.
        PickUp("springLegs");
        TapNode("hud/touchUI/main/role");
        ASSERT_TRUE(Shown("roleInfo/main"));
        EXPECT_TRUE(GameMgr::GamePause());
        DragFirstCarriedToFreeSite();
        TapNode("roleInfo/main/close");
        EXPECT_FALSE(Shown("roleInfo/main"));
        EXPECT_FALSE(GameMgr::GamePause());
        // Checked after the panel has closed: the fitted item adds 3 to the speed.
        EXPECT_EQ(Player()->MoveSpeed(), speed + 3);

        const Ref<GDoorCtr> door = Doors().front();
        door->SetSkill("fix");
        Cross(door);
        ASSERT_EQ(GameMgr::CurrentRoom()->Name(), "room_fit");
        StepSeconds(0.5f);

        // Bought with the pick button; refused without the coins.
        const auto vending = Scenes::Find<MachineBuild>();
        const auto shelf = vending->GetTransform()->Find("window/shelf");
        int place = 0;
        while (shelf->Child(place)->Name() == "blood-1") ++place;  // Not a heart, to be sold later.
        const std::string bought = shelf->Child(place)->Name();
        const int price = GAssetMgr::GetGoodsInfo(bought)->price;
        // Exactly the price, so the purchase leaves nothing and the second try must be refused.
        PlayerPackage()->SetMoney(price);
        MessageCenter::MessageDispatch("PlayerGetCoin", {price});  // As if they had been gathered.
        // Three pads serve all the places, so the pad is the remainder. Place 4 belongs to pad 1,
        // once the shelf has been moved on.
        const Vector2 pad = PositionOf(vending->GetTransform()->Find("touch/" + std::to_string(place % 3)));
        // Places from 3 on are not in front of the pads at first, so the shelf is moved on with
        // the pad at its right before buying.
        if (place >= 3) {
            PlacePlayer(PositionOf(vending->GetTransform()->Find("touchRight")) - Vector2(0, 0.06f));
            TapNode("hud/touchUI/main/pick");
            StepSeconds(1.2f);
        }
        PlacePlayer(pad - Vector2(0, 0.06f));
        StepSeconds(1);
        TapNode("hud/touchUI/main/pick");
        StepSeconds(2);
        EXPECT_EQ(PlayerPackage()->Money(), 0);
        EXPECT_EQ(coinsShown(), 0);
        // Any pad but the one just used, as the place there is now sold. Place 0 gives pad 1, and
        // place 4, on pad 1, gives pad 0.
        const int other = place % 3 == 0 ? 1 : 0;
        PlacePlayer(PositionOf(vending->GetTransform()->Find("touch/" + std::to_string(other))) - Vector2(0, 0.06f));
        StepSeconds(1);
        TapNode("hud/touchUI/main/pick");
        StepSeconds(2);
        // Adds the row back to the pad: for place 4 it is 0 + 4 / 3 * 3 = 3, with whole-number
        // division.
        EXPECT_TRUE(shelf->Child(other + place / 3 * 3)->ActiveSelf()) << "not sold";
        // The log is not emptied between the runs, so the refusals add up to 1 after the first and
        // 2 after the second.
        EXPECT_EQ(Logged("money is not enought"), run);

        // The bought item fell at the feet of the player, who took it.
        ASSERT_EQ(PlayerPackage()->Prosthesis().size(), 1u);
        EXPECT_EQ(PlayerPackage()->Prosthesis().front()->ID, bought);

        // Taken off at the gantry, which drops it on the floor.
        const auto gantry = Scenes::Find<MachineDismantle>();
        PlacePlayer(PositionOf(gantry) - Vector2(0, 0.1f));
        StepSeconds(0.5f);
        ASSERT_TRUE(Shown("dismantleMachine/main"));
        EXPECT_EQ(TextOf("dismantleMachine/main/title"), GAssetMgr::GetIntStr("ui_dismantle"));
        // Held a little longer than the second a hand-over takes.
        Hold("dismantleMachine/main/slots/slot0", 1.3f);
        StepSeconds(1);
        EXPECT_THAT(PlayerPackage()->EquipProsthesis(), testing::IsEmpty());
        EXPECT_EQ(Player()->MoveSpeed(), speed);

        // Sold at the shredder, which pays in coins that the player gathers.
        const auto shredder = Scenes::Find<MachineDecompose>();
        PlacePlayer(PositionOf(shredder) - Vector2(0, 0.1f));
        StepSeconds(0.5f);
        ASSERT_TRUE(Shown("dismantleMachine/main"));
        EXPECT_EQ(TextOf("dismantleMachine/main/title"), GAssetMgr::GetIntStr("ui_sell"));
        Hold("dismantleMachine/main/slots/slot0", 1.3f);
        StepSeconds(6);
        EXPECT_THAT(PlayerPackage()->Prosthesis(), testing::IsEmpty());
        WalkTo(PositionOf(Player()) - Vector2(1, 0.2f));  // Clear of the machine.
        // Walks to every coin that is still active. One that was gathered on the way to another is
        // passed over.
        for (const Ref<CoinEntity> coin : Scenes::FindAll<CoinEntity>()) {
            if (coin->ActiveInHierarchy()) WalkTo(PositionOf(coin));
        }
        StepSeconds(1);
        // Whole-number division, so an odd price loses the half: a price of 15 pays 7.
        EXPECT_EQ(PlayerPackage()->Money(), price / 2);
        EXPECT_EQ(coinsShown(), price / 2);
    }
}

}  // namespace
