/*
 * Drives the role panel through key presses, taps and finger drags, and judges it by the messages
 * it sends, the nodes it shows and what the player's package holds afterwards. SetUp loads the
 * floor and hands out the goods, then binds the recorders for opening and closing, so those lists
 * start with a test's first toggle. Drag takes its start from the panel's own nodes, so each test
 * toggles the panel open before dragging. The recorders keep growing through a test, which is why
 * later expectations repeat the earlier entries.
 */
#include "engine/ui/Image.h"
#include "game/core/data/GAssetMgr.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "game/ui/inventory/UIRoleInfo.h"
#include "support/ViewTest.h"

namespace {

// The role panel over the first room, with a gun and three carried items.
class RolePanelTest : public ViewTest {
protected:
    void SetUp() override {
        LoadScene("FirstFloor");
        Player()->SetGodMode(true);
        TakeGun();
        // The order matters: index 0 is pistonArm, 1 springLegs, 2 drumMag. Once an item is fitted
        // the rest move up, so index 0 then means springLegs.
        for (const char* id : {"pistonArm", "springLegs", "drumMag"}) Carry(id);
        Step();
        // From here on: entering the room has closed the panel once already.
        opened = &RecordMessages<bool>("UIRoleInfoOpen");
        viewsOpened = &RecordMessages<bool>("UIViewOpen");
        fullScreen = &RecordMessages<bool>("UIFullScreenViewOpen");
    }

    static Ref<GProsthesisAbs> Carry(const std::string& id) { return GiveItem(id); }

    static Ref<UIRoleInfo> Panel() { return Scenes::Find<UIRoleInfo>(); }

    void Toggle() {
        PressKey(KeyCode::Tab);
        Step(2);
    }

    // A finger from the carried item's icon to that point, in a few moves.
    void Drag(int carried, Vector2 to) {
        const Vector2 from = PixelOf(Panel()->GetProsthesisViewNode(carried)->Find("appear/box"));
        MoveFinger(5, TouchPhase::Began, from);
        // The last move already lies on the target, so lifting the finger there adds no further
        // movement.
        for (const float share : {0.3f, 0.6f, 1.0f}) MoveFinger(5, TouchPhase::Moved, Lerp(from, to, share));
        MoveFinger(5, TouchPhase::Ended, to);
        Step(2);
    }

    // The same node serves for a taken site, as only its position is needed.
    Vector2 SitePixel(int site) const { return PixelOf(Panel()->GetRoleEquipProBack(site)->Find("box/unEquip")); }

    // Pointers, because these three are bound in SetUp after the room has loaded. The two
    // references below are bound as the fixture is built and therefore hear the loading too.
    const std::vector<bool>* opened = nullptr;
    const std::vector<bool>* viewsOpened = nullptr;
    const std::vector<bool>* fullScreen = nullptr;
    const std::vector<bool>& verdicts = RecordMessages<bool>("UIPackagePanelSetUp");
    const std::vector<std::string>& described = RecordMessages<std::string>("ShowDesInfo", 1);
};

TEST_F(RolePanelTest, OpensPausedListsTheInventoryInTwoColumnsAndClosesEveryWay) {
    Toggle();
    EXPECT_TRUE(GameMgr::GamePause());
    EXPECT_THAT(*opened, testing::ElementsAre(true));
    EXPECT_THAT(*viewsOpened, testing::ElementsAre(true));
    EXPECT_THAT(*fullScreen, testing::ElementsAre(true));
    EXPECT_EQ(TextOf("roleInfo/main/name"), GAssetMgr::GetIntStr("role_player_nickname"));
    for (int i = 0; i < 3; ++i) {
        const auto node = Panel()->GetProsthesisViewNode(i);
        EXPECT_EQ(node->Name(), PlayerPackage()->Prosthesis()[i]->ID);
        // Columns are 570 apart and rows 206, filled row by row: items 0, 1 and 2 stand at (0, 0),
        // (570, 0) and (0, -206).
        EXPECT_THAT(RectNode::Of(*node)->AnchoredPosition(), IsNear(Vector2(570 * (i % 2), -206 * (i / 2))));
        EXPECT_EQ(node->Find("appear/Text")->GetComponent<Label>()->Text(),
                  GAssetMgr::GetIntStr("goods_" + node->Name() + "_name"));
    }
    // An index past the last carried item gives an empty reference.
    EXPECT_FALSE(Panel()->GetProsthesisViewNode(3));
    EXPECT_EQ(Node("roleInfo/main/weapons")->ChildCount(), 1);

    // By the close button, by the key, and by entering the first room.
    Tap(PixelOf(Node("roleInfo/main/close")));
    Step(2);
    // After the close button the three toggles open, close and open the panel again, so that the
    // message below finds it open.
    Toggle();
    Toggle();
    Toggle();
    Send("UserEnterViewSite", {UserViewSite::LAND});
    Step();
    EXPECT_FALSE(Shown("roleInfo/main"));
    EXPECT_FALSE(GameMgr::GamePause());
    EXPECT_THAT(*opened, testing::ElementsAre(true, false, true, false, true, false));
    // Other full-screen views also close as the room is entered.
    EXPECT_EQ(std::ranges::count(*fullScreen, true), 3);
    EXPECT_EQ(fullScreen->back(), false);

    // Its lists were handed back, and fill again in the next run, after the pools were forgotten.
    Send("GameOneRoundClear");
    LoadScene("FirstFloor");
    TakeGun();
    for (const char* id : {"pistonArm", "springLegs", "drumMag"}) Carry(id);
    Toggle();
    EXPECT_EQ(Node("roleInfo/main/carried")->ChildCount(), 3);
    EXPECT_EQ(Node("roleInfo/main/weapons")->ChildCount(), 1);
}

TEST_F(RolePanelTest, ADropOnAFreeSiteFitsAndAnythingElseIsRefused) {
    Toggle();
    const int& selected = CountMessages("UIRoleRanelBoxSelDown");

    // A press that stays within 30 pixels lifts nothing.
    const Vector2 icon = PixelOf(Panel()->GetProsthesisViewNode(0)->Find("appear/box"));
    MoveFinger(5, TouchPhase::Began, icon);
    MoveFinger(5, TouchPhase::Moved, icon + Vector2(20, 0));
    EXPECT_FALSE(Shown("roleInfo/selectItem"));
    MoveFinger(5, TouchPhase::Ended, icon + Vector2(20, 0));
    EXPECT_EQ(selected, 1);
    // A press that lifted nothing still ends with a verdict, so every later list begins with this
    // false.
    EXPECT_THAT(verdicts, testing::ElementsAre(false));

    // Away from every site.
    Drag(0, PixelOf(Node("roleInfo/main/hint")));
    EXPECT_THAT(verdicts, testing::ElementsAre(false, false));
    // The refused item shows its picture in the list again.
    EXPECT_TRUE(Panel()->GetProsthesisViewNode(0)->Find("appear/box/render")->ActiveSelf());

    // Onto site 3.
    Drag(0, SitePixel(3));
    EXPECT_THAT(verdicts, testing::ElementsAre(false, false, true));
    ASSERT_EQ(PlayerPackage()->EquipProsthesis().size(), 1u);
    const auto fitted = PlayerPackage()->EquipProsthesis().front();
    EXPECT_EQ(fitted->ID, "pistonArm");
    EXPECT_EQ(fitted->SiteIndex(), 3);
    // A filled site takes the item's ID as its node name.
    EXPECT_EQ(Panel()->GetRoleEquipProBack(3)->Name(), "pistonArm");
    EXPECT_TRUE(Panel()->GetRoleEquipProBack(3)->Find("box/equip")->ActiveSelf());
    EXPECT_EQ(Node("roleInfo/main/carried")->ChildCount(), 2);

    // Onto the same site, which is taken.
    Drag(0, SitePixel(3));
    EXPECT_EQ(verdicts.back(), false);
    EXPECT_EQ(PlayerPackage()->EquipProsthesis().size(), 1u);

    // A broken item gives up its site.
    fitted->SetHardness(1);
    fitted->Hit();
    Drag(0, SitePixel(3));
    EXPECT_EQ(verdicts.back(), true);
    EXPECT_EQ(PlayerPackage()->GetEquipProBySite(3)->ID, "springLegs");
    // Just drumMag remains: the broken pistonArm did not return to the carried list.
    EXPECT_EQ(Node("roleInfo/main/carried")->ChildCount(), 1);
}

TEST_F(RolePanelTest, PressesDescribeUnlessTheTutorialHasLockedThem) {
    // No site is given here, and the item is then found on site 0. That makes springLegs the first
    // carried item.
    PlayerPackage()->EquipPro(PlayerPackage()->Prosthesis().front());
    Toggle();
    const auto worn = Panel()->GetRoleEquipProBack(0);
    Tap(PixelOf(worn->Find("box/equip")));
    Tap(PixelOf(Panel()->GetProsthesisViewNode(0)->Find("appear/box")));
    EXPECT_THAT(described, testing::ElementsAre(GAssetMgr::GetIntStr("goods_pistonArm_name"),
                                                GAssetMgr::GetIntStr("goods_springLegs_name")));
    EXPECT_TRUE(Shown("roleInfo/main/close"));

    Send("UIViewTouchEnable", {false});
    Step();
    EXPECT_FALSE(Shown("roleInfo/main/close"));
    Tap(PixelOf(worn->Find("box/equip")));
    Tap(PixelOf(Panel()->GetProsthesisViewNode(0)->Find("appear/box")));
    // Both taps went unanswered: the two names are those from before the lock.
    EXPECT_EQ(described.size(), 2u);
    Drag(0, SitePixel(1));
    // pistonArm on site 0 and springLegs, just dropped on site 1.
    EXPECT_EQ(PlayerPackage()->EquipProsthesis().size(), 2u) << "fitting still works";
}

}  // namespace
