/*
 * Checks the screen shared by the two recycling machines without walking to either. The fixture
 * raises it with the message a machine sends and works its slots with a finger. What is handed
 * over is read from recorded messages, and the gauge and icons from the slot's images. One machine
 * lists carried items and the other worn ones, so each test first fills the list it needs.
 */
#include "engine/ui/Image.h"
#include "game/core/data/GAssetMgr.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "support/ViewTest.h"

namespace {

// The screen of the recycling machines, raised as a machine raises it, over the first room.
class MachineScreenTest : public ViewTest {
protected:
    void SetUp() override {
        LoadScene("FirstFloor");
        Player()->SetGodMode(true);
        TakeGun();
    }

    static Ref<GProsthesisAbs> Carry(const std::string& id) { return GiveItem(id); }

    // An item has to be carried before it can be fitted, so this goes through Carry first.
    static Ref<GProsthesisAbs> Wear(const std::string& id) {
        const auto item = Carry(id);
        PlayerPackage()->EquipPro(item);
        return item;
    }

    void Raise(const char* machine) {
        Send("CtrUIViewByName", {machine, true});
        Step();
    }

    static std::string Slot(int index) { return "dismantleMachine/main/slots/slot" + std::to_string(index); }
    static float Gauge(int slot) { return Node(Slot(slot) + "/process")->GetComponent<Image>()->FillAmount(); }
    static bool ShowsIcon(int slot) { return Node(Slot(slot) + "/icon")->GetComponent<Image>()->GetSprite(); }

    void Press(int slot) { MoveFinger(6, TouchPhase::Began, PixelOf(Node(Slot(slot)))); }
    void Lift(int slot) { MoveFinger(6, TouchPhase::Ended, PixelOf(Node(Slot(slot)))); }

    // Both recordings start when the fixture is constructed, before the scene loads, and go on
    // filling through the reference.
    const std::vector<Ref<GProsthesisAbs>>& dropped = RecordMessages<Ref<GProsthesisAbs>>("MachineTakeProsthesisDrop");
    const std::vector<Ref<GProsthesisAbs>>& removed =
        RecordMessages<Ref<GProsthesisAbs>>("MachineTakeProsthesisRemove");
};

TEST_F(MachineScreenTest, EachModeListsItsItemsUnderItsTitle) {
    for (int i = 0; i < 17; ++i) Carry("drumMag");
    Wear("pistonArm");
    Raise("decomposeMachine");
    EXPECT_EQ(TextOf("dismantleMachine/main/title"), GAssetMgr::GetIntStr("ui_sell"));
    EXPECT_TRUE(ShowsIcon(15)) << "as many of the 17 as there are slots";

    // Fitting refreshes the list, and keeps the title.
    PlayerPackage()->EquipPro(PlayerPackage()->Prosthesis().front());
    // The first fitting took the front item out of the carried list, so this takes the next one.
    // That leaves 15 of the 17, in slots 0 to 14, and slot 15 goes empty.
    PlayerPackage()->EquipPro(PlayerPackage()->Prosthesis().front());
    Step();
    EXPECT_EQ(TextOf("dismantleMachine/main/title"), GAssetMgr::GetIntStr("ui_sell"));
    EXPECT_FALSE(ShowsIcon(15));

    Send("CtrUIViewByName", {"decomposeMachine", false});
    Raise("dismantleMachine");
    EXPECT_EQ(TextOf("dismantleMachine/main/title"), GAssetMgr::GetIntStr("ui_dismantle"));
    // Three items are worn by now, the arm and the two fitted above, so they fill slots 0 to 2.
    EXPECT_TRUE(ShowsIcon(2));
    EXPECT_FALSE(ShowsIcon(3));
}

TEST_F(MachineScreenTest, AHoldOfASecondHandsTheItemOverAndAShorterOneRunsBack) {
    const auto worn = Wear("pistonArm");
    // Recorded from before the screen is raised, so the first entry comes from the raise itself.
    const auto& heldSticks = RecordMessages<bool>("UIViewOpen");
    Raise("dismantleMachine");

    Press(0);
    StepSeconds(0.5f);
    const float reached = Gauge(0);
    EXPECT_GT(reached, 0.3f);
    Lift(0);
    // Shorter than the way back, so the gauge is caught between empty and where it was let go.
    StepSeconds(0.25f);
    EXPECT_GT(Gauge(0), 0);
    EXPECT_LT(Gauge(0), reached) << "on its way back";
    Press(0);  // Starts nothing while it runs back.
    StepSeconds(0.3f);
    EXPECT_EQ(Gauge(0), 0);
    Lift(0);
    EXPECT_THAT(dropped, testing::IsEmpty());
    // One entry for the raise, then a true and a false for each press and lift, even for the press
    // that started no gauge.
    EXPECT_THAT(heldSticks, testing::ElementsAre(true, true, false, true, false));

    Press(0);
    // Just over the second that a full hold takes, so the item goes before the finger lifts.
    StepSeconds(1.1f);
    EXPECT_THAT(dropped, testing::ElementsAre(worn));
    EXPECT_FALSE(ShowsIcon(0));
    Lift(0);
    StepSeconds(0.5f);
    EXPECT_THAT(PlayerPackage()->EquipProsthesis(), testing::IsEmpty());
    EXPECT_EQ(worn->State(), GoodState::FREE);
    // Taking off a worn item goes out as a drop only. The remove message stays silent.
    EXPECT_THAT(removed, testing::IsEmpty());
}

TEST_F(MachineScreenTest, OfTwoWornCopiesTheLastFittedComesOff) {
    Wear("springLegs");
    const auto last = Wear("springLegs");
    Raise("dismantleMachine");
    Press(0);
    StepSeconds(1.1f);
    Lift(0);
    // The copies are of the same kind, so the test compares the object itself to tell which one
    // came off.
    EXPECT_THAT(dropped, testing::ElementsAre(last));
}

TEST_F(MachineScreenTest, AnItemHoldingTheLastHeartsStaysOn) {
    Wear("scrapPlating");
    // Leaves a single heart, so that taking off the item that adds hearts would leave none.
    Player()->SetHeart(1);
    Raise("dismantleMachine");
    Press(0);
    StepSeconds(1.1f);
    Lift(0);
    // The gauge stays at zero although the hold was long enough, so the refusal comes before it
    // fills.
    EXPECT_EQ(Gauge(0), 0);
    EXPECT_THAT(dropped, testing::IsEmpty());
}

}  // namespace
