/*
 * Shows one tip at a time, typed in step by step. The typing and the closing timer both belong to
 * this component, so a single stop call ends them together, both when a new tip arrives and when
 * the tip closes. OnShow remembers the words and their language, from which FollowLanguage can
 * type the tip again.
 */
#include "game/ui/popups/UITextDesInfo.h"

#include "game/core/Core.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/hub/Msg.h"
#include "game/ui/popups/PopUps.h"
#include "game/ui/popups/TextDesStu.h"

REGISTER_COMPONENT(UITextDesInfo);

namespace {

constexpr float margin = 100;  // Above and below the text together.
constexpr float emptyHeight = 150;

}  // namespace

void UITextDesInfo::Describe(Fields<UITextDesInfo>& fields) {
    fields.Add("content", &UITextDesInfo::content)
        .Add("blackNode", &UITextDesInfo::blackNode)
        .Add("mainNode", &UITextDesInfo::mainNode);
}

void UITextDesInfo::OnFirstFrame() {
    GTransformExtensions::RegisterMsg(this, Msg::ShowTextDesInfo, &UITextDesInfo::OnShow);
    GTransformExtensions::RegisterMsg(this, Msg::CloseTextDesInfo, &UITextDesInfo::CloseTextDesInfo);
    GTransformExtensions::RegisterMsg(this, Msg::ChangeLanguage, &UITextDesInfo::FollowLanguage);
}

void UITextDesInfo::OnShow(const Payload& msg) {
    // Otherwise the previous tip's timer would close this one: a tip of 3 seconds replaced after 2
    // would take the new one down 1 second later.
    GBehaviourExtension::TimeCorRemoveAndStopAll(this);
    const auto tip = Msg::ShowTextDesInfo.Get<0>(msg);
    SetVisible(tip.pos);
    // An empty text leaves the old words on the label, so the remembered ones must stay with them.
    if (!tip.des.empty()) {
        shownText = tip.des;
        shownLanguage = GAssetMgr::IntCode();
    }
    SetText(tip.des);
    GetTransform()->SetAsLastSibling();
    if (!tip.align.empty()) content->SetAlignment(tip.align == "middle" ? TextAlignment::Center : TextAlignment::Left);
    if (tip.showTime > 0) GBehaviourExtension::TimeCorCallAbsolute(this, tip.showTime, [this] { CloseTextDesInfo(); });
}

// Only while it is open: a closed tip is emptied, and the next one brings its own text.
void UITextDesInfo::FollowLanguage() {
    if (!mainNode->ActiveSelf()) return;
    if (GAssetMgr::FollowLanguage(shownText, shownLanguage)) SetText(shownText);
}

void UITextDesInfo::SetVisible(Vector3 pos) {
    mainNode->SetActive(true);
    GetTransform()->SetPosition(pos);
}

void UITextDesInfo::SetText(const std::string& str) {
    if (str.empty()) return;
    PopUps::RollIn(this, str, content, [this] {
        // The tip grows while it is typed, so every step fits the backdrop first and then moves
        // the tip by the new size. A text 60 high gives a backdrop of 160.
        blackNode->SetHeight(PopUps::FitHeight(*content) + margin);
        PopUps::KeepOnScreen(*GetTransform(), *blackNode);
    });
}

void UITextDesInfo::CloseTextDesInfo() {
    // Typing must stop before the label is emptied, or its next step would write into it again.
    GBehaviourExtension::TimeCorRemoveAndStopAll(this);
    content->SetText("");
    blackNode->SetHeight(emptyHeight);
    mainNode->SetActive(false);
}
