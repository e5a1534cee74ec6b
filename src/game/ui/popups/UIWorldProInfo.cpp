/*
 * Fills the card for an item and sizes it to the description. OnControl shows or hides the canvas,
 * remembers the ids, clears the card and has SetDesInfo type in the name and the description.
 * Sizes pass outwards: the description sets its own block, then the top part, and that sets the
 * card. Since ids are remembered and not words, a change of language only needs the same item told
 * again.
 */
#include "game/ui/popups/UIWorldProInfo.h"

#include "engine/ui/Image.h"
#include "game/core/Core.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/data/GAtlasSpriteLoad.h"
#include "game/core/hub/Msg.h"
#include "game/ui/popups/PopUps.h"

REGISTER_COMPONENT(UIWorldProInfo);

namespace {

constexpr Vector2 emptySize{200, 80};
constexpr float headingHeight = 38;
constexpr float cardMargin = 20;  // Above and below together.

}  // namespace

void UIWorldProInfo::Describe(Fields<UIWorldProInfo>& fields) {
    fields.Inherit<UIBase>()
        .Add("canvasTrans", &UIWorldProInfo::canvasTrans)
        .Add("mainTrans", &UIWorldProInfo::mainTrans)
        .Add("topTrans", &UIWorldProInfo::topTrans)
        .Add("proDesText", &UIWorldProInfo::proDesText)
        .Add("proDesTran", &UIWorldProInfo::proDesTran)
        .Add("skillTrans", &UIWorldProInfo::skillTrans)
        .Add("skillDesText", &UIWorldProInfo::skillDesText)
        .Add("skillDesTran", &UIWorldProInfo::skillDesTran);
}

void UIWorldProInfo::OnFirstFrame() {
    MessageCenter::RegisterResquest(Msg::UIWorldProInfoCtr, {this, &UIWorldProInfo::OnControl});
    GTransformExtensions::RegisterMsg(this, Msg::ChangeLanguage, &UIWorldProInfo::FollowLanguage);
}

void UIWorldProInfo::OnControl(const Payload& msg) {
    const auto& control = Msg::UIWorldProInfoCtr;
    if (msg.Size() == 0) return;
    const auto [shown, item, skill, position] = control.Read(msg);
    canvasTrans->SetActive(shown);
    // Fewer than four values only show or hide the card, with its item and place kept.
    if (msg.Size() < 4) return;

    // Item and position are taken independently, but the item only when both ids are there.
    if (control.Holds<1>(msg) && control.Holds<2>(msg)) {
        shownItem = item;
        shownSkill = skill;
        ResetDesInfo();
        SetDesInfo(shownItem, shownSkill);
    }
    if (control.Holds<3>(msg)) GetTransform()->SetPosition(position);
}

void UIWorldProInfo::FollowLanguage() {
    // Before the first item there is nothing to tell again. A hidden card is refreshed too, so
    // that a later show alone brings it up in the right language.
    if (shownItem.empty()) return;
    ResetDesInfo();
    SetDesInfo(shownItem, shownSkill);
}

Ref<Label> UIWorldProInfo::NameLabel() const {
    // Looked up on each call, so the layout must keep a child of this name that carries a Label.
    return topTrans->GetTransform()->Find("proName")->GetComponent<Label>();
}

void UIWorldProInfo::ResetDesInfo() {
    // Ends the typing of both name and description, which would otherwise run on into the cleared
    // labels.
    GBehaviourExtension::TimeCorRemoveAndStopAll(this);
    SetMainSize(emptySize);
    NameLabel()->SetText("");
    proDesText->SetText("");
}

void UIWorldProInfo::SetDesInfo(const std::string& proid, const std::string& /*skillid*/) {
    // An id without goods data leaves the name and description blank, while the icon below is
    // looked up separately.
    if (GAssetMgr::GetGoodsInfo(proid)) {
        PopUps::RollIn(this, GAssetMgr::GetIntStr("goods_" + proid + "_name"), NameLabel());
        PopUps::RollIn(this, GAssetMgr::GetIntStr("goods_" + proid + "_des"), proDesText, [this] {
            // A description 60 high makes the top part 98 and the card 118. The top part must be
            // set before ResizeMainNode, which reads its height.
            const float height = proDesText->PreferredHeight();
            proDesTran->SetHeight(height);
            topTrans->SetHeight(height + headingHeight);
            ResizeMainNode();
        });
    }
    const GAssetPrefabInfo* asset = GAssetMgr::GetProAssetData(proid);
    if (const Sprite* sprite = asset ? GAtlasSpriteLoad::GetSpriteByName(asset->renderName) : nullptr) {
        const auto icon = topTrans->GetTransform()->Find("render")->GetComponent<Image>();
        icon->SetSprite(sprite);
        icon->SetColor(Color::White());
    }
}

void UIWorldProInfo::ResizeMainNode() {
    SetMainSize({emptySize.x, topTrans->Height() + cardMargin});
}
