/*
 * Lays the item pop-up out from top to bottom when its message arrives. OnShow places the node,
 * fits the description, hangs the line below it, stacks the skill boxes under the line, stretches
 * the backdrop and finally shifts the whole onto the screen. Each step reads positions or heights
 * set by the one before, so the order matters. The boxes are all switched off before filling,
 * because the backdrop's height counts whichever are active.
 */
#include "game/ui/popups/UIDesInfo.h"

#include "engine/ui/Image.h"
#include "game/core/Core.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/data/GAtlasSpriteLoad.h"
#include "game/core/hub/Msg.h"
#include "game/ui/popups/PopUps.h"

REGISTER_COMPONENT(UIDesInfo);

namespace {

constexpr float gap = 40;  // Above the line, and below the lowest part.
constexpr float loneTextMargin = 100;
constexpr float skillGap = 20, skillBoxMargin = 80;
constexpr const char* skillIndent = "\u3000\u3000";  // Leaves room for the icon.

// Every part hangs from the pop-up's upper edge by its own.
float Bottom(const RectNode& part) {
    // Downwards is negative: a part at y -20 that is 100 high ends at -120.
    return part.AnchoredPosition().y - part.Height();
}

void SetTop(RectNode& part, float y) {
    part.SetAnchoredPosition({part.AnchoredPosition().x, y});
}

}  // namespace

void UIDesInfo::Describe(Fields<UIDesInfo>& fields) {
    fields.Add("content", &UIDesInfo::content)
        .Add("title", &UIDesInfo::title)
        .Add("backTrans", &UIDesInfo::backTrans)
        .Add("line", &UIDesInfo::line)
        .Add("blackTrans", &UIDesInfo::blackTrans)
        .Add("skillDesTrans", &UIDesInfo::skillDesTrans);
}

void UIDesInfo::OnFirstFrame() {
    GTransformExtensions::RegisterMsg(this, Msg::ShowDesInfo, &UIDesInfo::OnShow);
    GTransformExtensions::RegisterMsg(this, Msg::CloseDesInfo, &UIDesInfo::OnClose);
    SetInvisible();
}

void UIDesInfo::OnShow(const Payload& msg) {
    const auto& show = Msg::ShowDesInfo;
    // Position, name and description are required, and without them the pop-up stays as it is. The
    // skill ids are not checked for, since they may be left out.
    if (!show.Holds<0>(msg) || !show.Holds<1>(msg) || !show.Holds<2>(msg)) return;
    const auto [position, name, description, skills] = show.Read(msg);
    SetVisible(position);
    // The description goes first and the title second, the reverse of their order in the message.
    SetText(description, name);
    for (const auto box : skillDesTrans) box->SetActive(false);
    SetSkillDes(skills);
    UpdateBlackView();
    // Measures the backdrop, whose height is final only after UpdateBlackView.
    PopUps::KeepOnScreen(*GetTransform(), *blackTrans);
}

void UIDesInfo::OnClose() {
    for (const auto box : skillDesTrans) box->SetActive(false);
    SetInvisible();
}

void UIDesInfo::SetVisible(Vector3 pos) {
    GetTransform()->SetPosition(pos);
    SetActive(true);
}

// For a text without title or line: the margin is added to the label's own height, so a text 60
// high gets a label of 160.
void UIDesInfo::SetText(const std::string& str) {
    if (str.empty()) return;
    content->SetText(str);
    content->Rect()->SetHeight(content->PreferredHeight() + loneTextMargin);
}

void UIDesInfo::SetText(const std::string& str, const std::string& titleStr) {
    if (str.empty()) return;
    title->SetText(titleStr);
    content->SetText(str);
    PopUps::FitHeight(*content);
    // A description at y -60 that is 100 high ends at -160, which puts the line at -200.
    SetTop(*line, Bottom(*content->Rect()) - gap);
}

void UIDesInfo::SetSkillDes(const std::vector<std::string>& ids) {
    // Ids beyond the number of boxes are dropped.
    for (std::size_t i = 0; i < std::min(ids.size(), skillDesTrans.size()); ++i) {
        if (ids[i].empty() || !GAssetMgr::GetProsthesisSkillInfo(ids[i])) continue;
        RectNode& box = *skillDesTrans[i];
        box.SetActive(true);
        const auto text = box.GetTransform()->Child(0)->GetComponent<Label>();
        text->SetText(skillIndent + GAssetMgr::GetIntStr("skill_" + ids[i] + "_des"));
        if (const Sprite* icon = GAtlasSpriteLoad::LoadAtlasSprite("atlas/uiSkill", ids[i]))
            box.GetTransform()->Find("Image")->GetComponent<Image>()->SetSprite(icon);
        box.SetHeight(PopUps::FitHeight(*text) + skillBoxMargin);
        // The first box hangs 20 below the line and a later one starts at the bottom of its
        // predecessor, so a box needs its height before the next is placed.
        SetTop(box, i == 0 ? line->AnchoredPosition().y - skillGap : Bottom(*skillDesTrans[i - 1]));
    }
}

void UIDesInfo::UpdateBlackView() {
    Ref<RectNode> lowest = line;
    for (const auto box : skillDesTrans) {
        if (box->ActiveSelf()) lowest = box;
    }
    // With the lowest part ending at -300 the backdrop becomes 340 high, which leaves 40 below it.
    blackTrans->SetHeight(gap - Bottom(*lowest));
}
