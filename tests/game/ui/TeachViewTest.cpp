/*
 * Follows the tutorial's guide for fitting a first item. Once an item is in the package, opening
 * the panel brings up a moving hand and keeps the panel open until the item is fitted and the tips
 * that follow are clicked through. The test reads the hand's path from the screen and drags along
 * it, so it stays right if the layout moves.
 */
#include "game/ui/teach/UITeachView.h"

#include "game/core/data/GAssetMgr.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "game/ui/hud/UIManager.h"
#include "game/ui/inventory/UIRoleInfo.h"
#include "support/ViewTest.h"

class TeachViewTest : public ViewTest {
protected:
    // Every test starts in the tutorial scene, loaded afresh before its body runs.
    TeachViewTest() { LoadScene("TeachScene"); }

    static Ref<UIRoleInfo> Panel() { return UIManager::Instance()->roleInfo.As<UIRoleInfo>(); }
    // A closed tip counts as an empty text, so one comparison covers both whether it is shown and
    // what it says.
    static std::string Tip() { return Shown("textDesInfo/main") ? TextOf("textDesInfo/main/content") : ""; }

    void TakeFirstItem() {
        for (const auto item : Scenes::FindAll<GProsthesisAbs>()) {
            if (item->ID == "ghostRounds") PlacePlayer(PositionOf(item));
        }
        // The player is put on the item, and picking it up takes some frames.
        ASSERT_TRUE(StepUntil([] { return !PlayerPackage()->Prosthesis().empty(); }, 2));
    }

    // Where the hand's fingertip is.
    static Vector2 Hand() { return Canvas::WorldToScreen(Node("UITeachView/main/hand")->Position()); }
};

TEST_F(TeachViewTest, DoingWhatTheHandShowsFitsTheItemAndLeadsOutOfThePanel) {
    TakeFirstItem();
    PressKey(KeyCode::Tab);
    PressKey(KeyCode::Tab);
    ASSERT_TRUE(Panel()->IsDisplay()) << "the guide holds the panel open";
    ASSERT_TRUE(Shown("UITeachView/main/hand"));
    const Vector2 from = Hand();
    // The hand goes from the item to its slot and back. It is read at the far end here, and 2 s
    // later it must be at its start again.
    StepSeconds(2.3f);
    const Vector2 to = Hand();
    StepSeconds(2);
    EXPECT_THAT(Hand(), IsWithin(from, 0.1f));

    MoveFinger(0, TouchPhase::Began, from);
    MoveFinger(0, TouchPhase::Moved, (from + to) / 2.0f);
    MoveFinger(0, TouchPhase::Moved, to);
    MoveFinger(0, TouchPhase::Ended, to);
    ASSERT_EQ(PlayerPackage()->EquipProsthesis().size(), 1);
    StepSeconds(1.1f);
    EXPECT_EQ(Tip(), GAssetMgr::GetIntStr("teach_proIntro"));
    EXPECT_FALSE(Shown("UITeachView/main/hand"));
    EXPECT_EQ(Node("UITeachView/main")->GetComponent<UiGroup>()->Alpha(), 1);

    // Two fingers click the backdrop at once.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        // Finger 0 is fed without a step of its own, so that its touch arrives together with that
        // of finger 1.
        Input::FeedTouch(0, phase, {100, 100});
        MoveFinger(1, phase, {200, 100});
    }
    StepSeconds(1.1f);
    EXPECT_EQ(Tip(), GAssetMgr::GetIntStr("teach_tabClose"));
    PressKey(KeyCode::Tab);
    EXPECT_FALSE(Panel()->IsDisplay());
    EXPECT_EQ(Tip(), "");

    PressKey(KeyCode::Tab);
    EXPECT_TRUE(Panel()->IsDisplay());
    EXPECT_FALSE(Shown("UITeachView/main")) << "there is no second guide";
}

TEST_F(TeachViewTest, WithNothingToFitThePanelIsNotLocked) {
    Send("UIViewTouchEnable", {true});
    // Nothing was picked up, so there is no guide to hold the panel and the second Tab closes it.
    PressKey(KeyCode::Tab);
    EXPECT_TRUE(Panel()->IsDisplay());
    PressKey(KeyCode::Tab);
    EXPECT_FALSE(Panel()->IsDisplay());
}

TEST_F(TeachViewTest, TheTutorialHasOneOverlayAndOtherScenesNone) {
    // The constructor has loaded this scene already, so a second load would show an overlay left
    // over from the first.
    LoadScene("TeachScene");
    EXPECT_EQ(Scenes::FindAll<UITeachView>().size(), 1);
    LoadScene("FirstFloor");
    EXPECT_EQ(Scenes::FindAll<UITeachView>().size(), 0);
    EXPECT_TRUE(Shown("hud/touchUI/main/pause"));
}
