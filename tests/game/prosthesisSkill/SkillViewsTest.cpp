/*
 * Builds the skill views from inline JSON and checks what they show for given numbers. The box and
 * the row are fed through their own methods, while the strip finds the player's skills by the role
 * id written into its JSON. The expected texts, fills and positions follow from small sums, given
 * at the checks.
 */
#include "../roles/RolesTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "game/prosthesisSkill/GProsthesisSkillMgr.h"
#include "game/roles/RoleInfoMgr.h"
#include "game/ui/skills/UIRightSkill.h"
#include "game/ui/skills/UISkillItem.h"
#include "game/ui/skills/UISkillSel.h"
#include "game/ui/skills/UISkillSelItem.h"

namespace {

class SkillViewsTest : public RolesTest {
protected:
    SkillViewsTest() {
        SpawnPlayer();
        skills = RoleInfoMgr::GetProsthesisSkillMgr(player->GetRoleID());
    }

    // "count" and "shade" are the child nodes that the item's fields point to. The column test
    // pastes this text in as a child, so it must stay one complete JSON object.
    static constexpr const char* box = R"({ "components": { "RectNode": { "size": 160 },
        "UISkillSelItem": { "timeLabel": "count", "black": "shade" } },
      "children": { "count": { "components": { "Label": {} } }, "shade": { "components": { "Image": {} } } } })";

    Ref<GProsthesisSkillMgr> skills;
};

TEST_F(SkillViewsTest, ABoxCountsTheChargeUpToAHundredWhileItRefills) {
    const auto item = Make(box)->GetComponent<UISkillSelItem>();
    const auto label = item->GetTransform()->Find("count")->GetComponent<Label>();
    const auto shade = item->GetTransform()->Find("shade")->GetComponent<Image>();
    // Puts the box at rest first, so the data set next must not bring up the label.
    item->StopTimeing();
    item->SetTimeData(250, 500);
    EXPECT_FALSE(label->ActiveSelf()) << "nothing shows before the first cast";

    item->BeginTiming();
    // One reading of the box: `fill` is the part still shaded, 1 - charge / limit, and `text` is
    // the charged part in percent.
    struct Case {
        float charge, limit;
        std::string text;
        float fill;
    };
    // 250 of 500 gives "50" and 0.5. A charge of 700 is held at 100 percent and -5 at 0, and a
    // limit of 0 counts as full, which avoids a division by zero.
    for (const Case& c :
         std::vector<Case>{{250, 500, "50", 0.5f}, {700, 500, "100", 0}, {-5, 500, "0", 1}, {0, 0, "100", 0}}) {
        item->SetTimeData(c.charge, c.limit);
        EXPECT_EQ(label->Text(), c.text) << c.charge << " of " << c.limit;
        EXPECT_FLOAT_EQ(shade->FillAmount(), c.fill) << c.charge << " of " << c.limit;
    }
    item->StopTimeing();
    EXPECT_FALSE(shade->ActiveSelf());
}

TEST_F(SkillViewsTest, TheStripLaysOutABoxForEachSkillAndGivesThemBackOnClosing) {
    for (const char* id : {"1", "5", "7"}) skills->AddProsthesisSkill(id);
    // Doubled braces are fmt's way to write a single one; the lone {} takes the role id. The box
    // under "boxes" is inactive, as it is the pattern for the shown ones and not one of them.
    const auto strip = Make(fmt::format(R"({{ "components": {{ "UISkillSel": {{ "roleHashCode": {},
        "itemsParent": "row", "items": ["boxes/box"] }} }},
      "children": {{ "row": {{ "components": {{ "RectNode": {{}} }} }},
                    "boxes": {{ "children": {{ "box": {{ "active": false, "components": {{ "RectNode": {{ "size": 160 }} }} }} }} }} }} }})",
                                        player->GetRoleID()))
                           ->GetComponent<UISkillSel>();
    const Ref<Transform> row = strip->GetTransform()->Find("row");
    strip->Open();
    ASSERT_EQ(row->ChildCount(), 3u);
    std::vector<float> xs;
    for (const auto& shown : row->Children()) xs.push_back(RectNode::Of(*shown)->AnchoredPosition().x);
    // The positions are 180 apart, a 160 box and a gap of 20, and the first is 10 + 80 = 90. The
    // row's width counts the boxes alone: 3 * 160 = 480.
    EXPECT_THAT(xs, testing::ElementsAre(90, 270, 450));
    EXPECT_EQ(RectNode::Of(*row)->Width(), 480);
    strip->Close();
    EXPECT_EQ(row->ChildCount(), 0u);
    // Boxes leave the row on closing, but one can still be had from the strip for the next
    // opening.
    EXPECT_FALSE(strip->GetSkillItem() == nullptr);
}

TEST_F(SkillViewsTest, TheColumnMakesTwelveBoxesAndARowLightsItsLevels) {
    const auto column =
        Make(std::string(R"({ "components": { "UIRightSkill": { "copyItem": "box" } }, "children": { "box": )") + box +
             "} }")
            ->GetComponent<UIRightSkill>();
    // The boxes are counted after a frame has run. All twelve are there although this test adds no
    // skill.
    Step();
    EXPECT_EQ(column->SkillItems().size(), 12u);
    // "." makes the row its own processTran. No field names the "Text" child, so its name is part
    // of what the view relies on.
    const auto row =
        Make(R"({ "components": { "UISkillItem": { "processTran": ".", "iconRender": "icon", "levelItems": "marks" } },
      "children": { "icon": { "components": { "Image": {} } }, "Text": { "components": { "Label": {} } },
        "marks": { "children": { "a": { "components": { "Image": {} } }, "b": { "components": { "Image": {} } },
                                 "c": { "components": { "Image": {} } } } } } })")
            ->GetComponent<UISkillItem>();
    // Level 1 of 2, without a picture: the icon's Image is switched off instead of showing an
    // empty one.
    row->SetItemInfo("Aegis", 1, 2, nullptr);
    EXPECT_EQ(row->GetTransform()->Find("Text")->GetComponent<Label>()->Text(), "Aegis");
    EXPECT_FALSE(row->GetTransform()->Find("icon")->GetComponent<Image>()->Enabled());
    const auto marks = row->GetTransform()->Find("marks")->Children();
    EXPECT_EQ(marks[0]->GetComponent<Image>()->GetColor(), Color(1, 1, 1, 1));
    // Of three marks, the first is lit white, the second is dimmed as a level not yet reached, and
    // the third is hidden because the skill has just two.
    EXPECT_NEAR(marks[1]->GetComponent<Image>()->GetColor().r, 82 / 255.0f, 1e-5f);
    EXPECT_TRUE(marks[1]->ActiveSelf());
    EXPECT_FALSE(marks[2]->ActiveSelf());
}

}  // namespace
