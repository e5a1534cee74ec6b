/*
 * Checks what all views share: when they close by themselves, how buttons answer a finger, how the
 * curtain blocks the pointer and how pictures change with the language. The views and buttons are
 * built from short JSON descriptions, so no real menu is needed.
 */
#include "engine/audio/SoundLog.h"
#include "engine/ui/Image.h"
#include "game/core/data/GAssetMgr.h"
#include "game/ui/base/UIBase.h"
#include "game/ui/base/UIEventListenItem.h"
#include "support/ViewTest.h"

using ViewBaseTest = ViewTest;

TEST_F(ViewBaseTest, AViewClosesAtTheTitleAndInTheFirstRoomButKeepsListening) {
    const auto view = Make(R"({"components": {"UIBase": {}}, "children": {"main": {}}})")->GetComponent<UIBase>();
    using enum UserViewSite;
    for (const auto& [site, staysOpen] : {std::pair{LOBBY, false}, {TEACH, true}, {LAND, false}, {WARGAME, true}}) {
        view->Open();
        Send("UserEnterViewSite", {site});
        EXPECT_EQ(view->IsDisplay(), staysOpen) << EnumName(site);
        // IsDisplay tells whether the view is visible now, while IsOpened stays true after the
        // room has closed it.
        EXPECT_TRUE(view->IsOpened());
    }
}

TEST_F(ViewBaseTest, AButtonShrinksWhileHeldAndGrowsBackWhereverTheFingerLifts) {
    const auto object = Make(R"({"extends": "prefabs/ui/widgets/button", "components": {"UIBase": {}}})", Node("."));
    const auto view = object->GetComponent<UIBase>();
    const auto button = object->GetComponent<UIEventListenItem>();
    button->pointerDown = {view, &UIBase::Down};
    button->pointerUp = {view, &UIBase::Up};
    // Buttons are used in the pause view as well, so shrinking and growing must not depend on the
    // game's clock.
    GameMgr::SetGamePause();
    SoundLog heard;

    // The first lift is on the button and the second far away from it. Both must bring the size
    // back to 1, or a button could stay small.
    for (const Vector2 lift : {PixelOf(button), Vector2(5, 5)}) {
        MoveFinger(0, TouchPhase::Began, PixelOf(button));
        StepSeconds(0.2f);
        EXPECT_FLOAT_EQ(object->GetTransform()->LocalScale().x, 0.92f);
        MoveFinger(0, TouchPhase::Ended, lift);
        StepSeconds(0.2f);
        EXPECT_FLOAT_EQ(object->GetTransform()->LocalScale().x, 1);
    }
    // Two presses, but only one click is heard.
    EXPECT_EQ(heard.Count("click_1"), 1);
}

TEST_F(ViewBaseTest, TheCurtainTakesEveryPointerEvenFromViewsAddedLater) {
    const auto button = Make(R"({"extends": "prefabs/ui/widgets/button"})");
    // Added after the curtain was, so by order alone the button could come to lie on top of it.
    UICamera::AddChild(button->GetTransform());
    int clicks = 0;
    button->GetComponent<UIEventListenItem>()->pointerClick = [&] { ++clicks; };

    // Each round is a change of scene, which must leave the curtain usable.
    for (int round = 1; round <= 2; ++round) {
        Send("LoadingControl", {true});
        Tap(PixelOf(button));
        // The tap under the curtain adds nothing: the count is still that of the rounds before, 0
        // and then 1.
        EXPECT_EQ(clicks, round - 1);
        // Entering the lobby closes ordinary views. It is sent while the curtain is up, and the
        // second round shows that the curtain can still be raised.
        Send("UserEnterViewSite", {UserViewSite::LOBBY});
        Send("LoadingControl", {false});
        Tap(PixelOf(button));
        EXPECT_EQ(clicks, round);
    }
}

TEST_F(ViewBaseTest, APictureFollowsTheLanguage) {
    const auto object = Make(R"({"components": {"Image": {}, "LanguageImageChange": {
        "targetImage": ".", "cnSprite": "atlas/uiAtlas:coin", "enSprite": "atlas/uiAtlas:hand"}}})");
    Step();
    // The node takes the size of its picture, so the size tells which one is shown: about 96 by 96
    // for the coin and 240 by 280 for the hand.
    EXPECT_THAT(RectNode::Of(*object)->Size(), IsWithin(Vector2(96, 96), 3));
    GAssetMgr::SetIntCode("EN");
    Send("ChangeLanguage", {"EN"});
    EXPECT_THAT(RectNode::Of(*object)->Size(), IsWithin(Vector2(240, 280), 3));
}
