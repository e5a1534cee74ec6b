/*
 * Checks the small windows that explain things: the typed tip, the description box, and the tip
 * and card that stand in the world. Each is driven by a message whose values give the text and,
 * for most, the place, and some values may be left out. The checks cover that texts fit their
 * boxes, that values of an earlier message do not linger, and that open windows follow a change of
 * language. For such a change the language code is set first and "ChangeLanguage" sent after it.
 */
#include "engine/ui/Image.h"
#include "game/core/data/GAssetMgr.h"
#include "game/ui/inventory/InventoryNodes.h"
#include "game/ui/popups/TextDesStu.h"
#include "support/Screenshot.h"
#include "support/ViewTest.h"

using PopUpTest = ViewTest;

TEST_F(PopUpTest, ATipTypesItselfInAndClosesItselfDuringAPauseUnlessAnotherFollows) {
    // The tip must type and close while the game is paused, so its clock may not stop with the
    // pause.
    GameMgr::SetGamePause();
    const TextDesStu tip{.des = "一二三四五六七八九十", .showTime = 2};
    Send("ShowTextDesInfo", {tip});
    // Four of ten characters after 0.2 s means about 0.05 s for each. They take several bytes
    // apiece in UTF-8, so the text has to be cut by characters and not by bytes.
    StepSeconds(0.2f);
    EXPECT_EQ(TextOf("textDesInfo/main/content"), "一二三四");
    // 1.9 s have passed, just short of showTime, and the next 0.2 s lead to 2.1 s. The time for
    // typing is thus part of the 2 s.
    StepSeconds(1.7f);
    EXPECT_EQ(TextOf("textDesInfo/main/content"), tip.des);
    StepSeconds(0.2f);
    EXPECT_FALSE(Shown("textDesInfo/main"));

    Send("ShowTextDesInfo", {tip});
    // Replaces the first tip while that is still open. After 3 s the first one's 2 s are long
    // over, and its closing must not take the second with it.
    Send("ShowTextDesInfo", {TextDesStu{.des = "stays"}});
    StepSeconds(3);
    EXPECT_TRUE(Shown("textDesInfo/main"));
    EXPECT_EQ(TextOf("textDesInfo/main/content"), "stays");
}

TEST_F(PopUpTest, ADescriptionHoldsItsTextAndStaysOnTheScreen) {
    // With a place and a single text the message has no description, and the box stays closed.
    Send("ShowDesInfo", {Vector3(0), "no description"});
    EXPECT_FALSE(Shown("desInfo"));

    // 150 letters without a space offer no place for a break between words, so the text must break
    // within the word to stay inside the box.
    Send("ShowDesInfo", {Vector3(3.5f, -1.9f, 0), "Name", std::string(150, 'm'), std::vector<std::string>()});
    const Bounds back = RectOf("desInfo/back")->WorldBounds(), text = RectOf("desInfo/content")->WorldBounds();
    const Bounds screen = RectOf(".")->WorldBounds();
    EXPECT_TRUE(Shown("desInfo"));
    EXPECT_GT(text.Size().y, 1);
    // The bounds are upright boxes, so when two opposite corners lie inside, the whole box does.
    EXPECT_TRUE(back.Contains(text.min) && back.Contains(text.max));
    EXPECT_TRUE(screen.Contains(back.min) && screen.Contains(back.max));

    Send("CloseDesInfo");
    EXPECT_FALSE(Shown("desInfo"));
}

TEST_F(PopUpTest, AWornItemsDescriptionShowsTheSkillItBringsBelowItsText) {
    for (const char* language : {"CN", "EN"}) {
        SCOPED_TRACE(language);
        GAssetMgr::SetIntCode(language);
        Send("ShowDesInfo", {Vector3(0), GAssetMgr::GetIntStr("goods_dampCoil_name"),
                             GAssetMgr::GetIntStr("goods_dampCoil_des"), InventoryNodes::SkillsOf("dampCoil")});
        ASSERT_TRUE(Shown("desInfo/skill"));
        // The skill's text is indented by two full-width spaces, which have to be part of the
        // expected string.
        EXPECT_EQ(TextOf("desInfo/skill/text"), "\u3000\u3000" + GAssetMgr::GetIntStr("skill_8_des"));
        EXPECT_EQ(Node("desInfo/skill/Image")->GetComponent<Image>()->GetSprite()->Name(), "8");
        const Bounds back = RectOf("desInfo/back")->WorldBounds(), box = RectOf("desInfo/skill")->WorldBounds();
        EXPECT_TRUE(back.Contains(box.min) && back.Contains(box.max));
        // y grows upwards, so "below" means that the top of the skill box is no higher than the
        // bottom of the text. The 0.01 allows for rounding.
        EXPECT_LT(box.max.y, RectOf("desInfo/content")->WorldBounds().min.y + 0.01f) << "below the text";
        // Pictures are written only when this variable names a folder. The checks do not depend on
        // them.
        if (const char* folder = std::getenv("SCRAPHEART_VIEW_PICTURES"))
            Screenshot(std::filesystem::path(folder) / (std::string("skillDescription_") + language + ".png"));
    }

    // The box is still open from the dampCoil, so its skill part must be hidden again and not
    // merely left unfilled.
    Send("ShowDesInfo", {Vector3(0), GAssetMgr::GetIntStr("goods_drumMag_name"),
                         GAssetMgr::GetIntStr("goods_drumMag_des"), InventoryNodes::SkillsOf("drumMag")});
    EXPECT_FALSE(Shown("desInfo/skill")) << "an item without a skill";
}

TEST_F(PopUpTest, TheWorldTipTakesItsPlaceAndShapeFromTheMessageInEveryScene) {
    const auto box = RectOf("worldDesInfo/canvas/box");
    // The box may be closed at this point, and a search without Include would pass over inactive
    // nodes.
    const auto text = box->GetComponentInChildren<Label>(Inactive::Include);
    Send("UIWorldDesInfoCtr", {true, "left", Vector3(12, 14, 5), Vector2(140, 40), 513});
    EXPECT_EQ(box->Width(), 140);
    EXPECT_EQ(text->Alignment(), TextAlignment::Left);

    Send("UserEnterViewSite", {UserViewSite::LAND});
    EXPECT_FALSE(box->ActiveInHierarchy());

    // No size or alignment is given this time. The width of 140 and the left alignment from before
    // must give way to a width of 100, centred text and a height that follows the text: 60 of text
    // would make 70.
    Send("UIWorldDesInfoCtr", {true, "A text that needs more than one line, and more than two", Vector3(20, 11, 0)});
    StepSeconds(0.6f);
    EXPECT_TRUE(box->ActiveInHierarchy());
    EXPECT_THAT(box->WorldBounds().Center(), IsNear({20, 11}));
    EXPECT_THAT(box->Size(), IsNear({100, text->PreferredHeight() + 10}));
    EXPECT_EQ(text->Alignment(), TextAlignment::Center);

    Send("UIWorldDesInfoCtr", {false});
    EXPECT_FALSE(box->ActiveInHierarchy());
}

TEST_F(PopUpTest, TheCardHoldsEveryItemInBothLanguages) {
    const auto card = RectOf("worldProInfo/canvas/card");
    const auto name = Node("worldProInfo/canvas/card/top/proName")->GetComponent<Label>();
    const auto description = Node("worldProInfo/canvas/card/top/proDes")->GetComponent<Label>();
    for (const char* language : {"CN", "EN"}) {
        GAssetMgr::SetIntCode(language);
        for (const GAssetPrefabInfo& item : GAssetMgr::AssetPrefabJsonData().proInfos) {
            SCOPED_TRACE(item.nameID);
            Send("UIWorldProInfoCtr", {true, item.nameID, "", Vector3(12, 14, -1)});
            StepSeconds(0.6f);
            EXPECT_EQ(description->Text(), GAssetMgr::GetIntStr("goods_" + item.nameID + "_des"));
            // A description that is too long grows out at the bottom, so the lower corner is the
            // one to test.
            EXPECT_TRUE(card->WorldBounds().Contains(description->Rect()->WorldBounds().min));
            // A name that wraps onto another line would be drawn higher than its own field.
            EXPECT_LE(name->DrawnSize().y, name->Rect()->Height());
            EXPECT_TRUE(Node("worldProInfo/canvas/card/top/render")->GetComponent<Image>()->GetSprite());
        }
    }

    Send("UIWorldProInfoCtr", {true, "unknown", "", Vector3(0)});
    // Joined, the two are empty only if both are, so no text of the last item remains for an
    // unknown one.
    EXPECT_EQ(name->Text() + description->Text(), "");
    // Closing passes null where the texts would be, and the card must accept that.
    Send("UIWorldProInfoCtr", {false, nullptr, nullptr});
    EXPECT_FALSE(card->ActiveInHierarchy());
}

TEST_F(PopUpTest, TheWorldTipAndTheCardFollowAChangeOfLanguageAndFreeWordsStay) {
    const auto box = RectOf("worldDesInfo/canvas/box");
    const auto tip = box->GetComponentInChildren<Label>(Inactive::Include);
    const auto name = Node("worldProInfo/canvas/card/top/proName")->GetComponent<Label>();
    const std::string item = GAssetMgr::AssetPrefabJsonData().proInfos.front().nameID;
    const auto change = [this](const char* language) {
        // The code goes first, because a window that looks up its text on the message would
        // otherwise find the old language again.
        GAssetMgr::SetIntCode(language);
        Send("ChangeLanguage", {language});
        StepSeconds(0.6f);
    };

    GAssetMgr::SetIntCode("CN");
    Send("UIWorldDesInfoCtr",
         {true, GAssetMgr::GetIntStr("enterRoomNoGunTip"), Vector3(12, 14, -1), Vector2(140, 40), 513});
    Send("UIWorldProInfoCtr", {true, item, "", Vector3(12, 15, -1)});
    change("EN");
    EXPECT_EQ(tip->Text(), GAssetMgr::GetIntStr("enterRoomNoGunTip"));
    // Only the words may change with the language. The size and alignment given by the message
    // have to survive it.
    EXPECT_EQ(box->Width(), 140);
    EXPECT_EQ(tip->Alignment(), TextAlignment::Left);
    EXPECT_EQ(name->Text(), GAssetMgr::GetIntStr("goods_" + item + "_name"));

    Send("UIWorldDesInfoCtr", {false});
    change("CN");
    // Reopened without a text, the tip shows its last one, and in the language that was chosen
    // while it was closed.
    Send("UIWorldDesInfoCtr", {true});
    EXPECT_EQ(tip->Text(), GAssetMgr::GetIntStr("enterRoomNoGunTip"));

    // This text comes from no language entry, so there is nothing to translate and it must stay as
    // it is.
    Send("UIWorldDesInfoCtr", {true, "3 / 5", Vector3(12, 14, -1)});
    change("EN");
    EXPECT_EQ(tip->Text(), "3 / 5");
}

TEST_F(PopUpTest, AnOpenTextTipFollowsAChangeOfLanguage) {
    GameMgr::SetGamePause();
    GAssetMgr::SetIntCode("CN");
    Send("ShowTextDesInfo", {TextDesStu{.des = GAssetMgr::GetIntStr("teach_shootWall"), .showTime = 3}});
    StepSeconds(1);
    GAssetMgr::SetIntCode("EN");
    Send("ChangeLanguage", {"EN"});
    // 2 s in all: the change came after 1 s, and by now the new text must be complete. The last
    // 1.1 s lead past showTime at 3.1 s, so the change did not start the clock again.
    StepSeconds(1);
    EXPECT_EQ(TextOf("textDesInfo/main/content"), GAssetMgr::GetIntStr("teach_shootWall"));
    StepSeconds(1.1f);
    EXPECT_FALSE(Shown("textDesInfo/main")) << "it still closes in its own time";
}
