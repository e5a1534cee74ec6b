/*
 * Lays out a role's skills as a strip of boxes drawn from a fixed pool. OnCreate fills the pool
 * from the first box, Open takes an inactive box for each skill and shifts the strip to the
 * selected one, and Close triggers that skill and returns the boxes. A box's active state is the
 * only record of its use, so Close belongs before the next Open.
 */
#include "game/ui/skills/UISkillSel.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "game/core/Core.h"
#include "game/core/data/GAssetMgr.h"
#include "game/prosthesisSkill/GProsthesisSkillMgr.h"
#include "game/roles/RoleInfoMgr.h"

REGISTER_COMPONENT(UISkillSel);

namespace {

constexpr int stripBoxes = 12;
constexpr float boxPitch = 180;  // Canvas units from one box to the next.

}  // namespace

void UISkillSel::Describe(Fields<UISkillSel>& fields) {
    fields.Add("roleHashCode", &UISkillSel::roleHashCode)
        .Add("itemsParent", &UISkillSel::itemsParent)
        .Add("items", &UISkillSel::items)
        .Add("titleLabel", &UISkillSel::titleLabel);
}

void UISkillSel::OnCreate() {
    if (items.empty() || !items[0]) return;
    items.resize(stripBoxes);
    const Ref<Transform> parent = items[0]->GetTransform()->Parent();
    for (int i = 1; i < stripBoxes; ++i) items[i] = items[0]->Clone(parent);
}

Ref<SceneObject> UISkillSel::GetSkillItem() const {
    for (const auto& item : items) {
        // Inactive means free, so the template box has to start inactive for its clones to be
        // usable.
        if (item && !item->ActiveSelf()) return item;
    }
    return {};
}

void UISkillSel::Open() {
    const auto skills = RoleInfoMgr::GetProsthesisSkillMgr(roleHashCode);
    if (!skills || !itemsParent) return;
    const auto selected = skills->GetDefaultSelPro();
    if (selected && GAssetMgr::GetProsthesisSkillInfo(selected->ID))
        SetTitleName(GAssetMgr::GetIntStr("skill_" + selected->ID + "_name"));

    float offset = -boxPitch / 2, width = 0;
    const auto& all = skills->GetAllProthesisSkills();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto box = GetSkillItem();
        // Skills beyond the twelve boxes get none and add nothing to the width.
        if (!box) continue;
        const auto rect = RectNode::Of(*box);
        width += rect->Width();
        box->GetTransform()->SetParent(itemsParent->GetTransform(), Keep::Local);
        // Activating the box also claims it; otherwise the next call of GetSkillItem would return
        // the same one.
        box->SetActive(true);
        rect->SetAnchoredPosition({boxPitch * static_cast<float>(i) + boxPitch / 2, 0});
        // Cancels the box's own position: for i = 2 the box stands at 450 and the strip at -450,
        // which brings it to 0.
        if (all[i] == selected) offset = -boxPitch * static_cast<float>(i) - boxPitch / 2;
    }
    itemsParent->SetAnchoredPosition({offset, 0});
    itemsParent->SetWidth(width);
}

void UISkillSel::Close() {
    const auto skills = RoleInfoMgr::GetProsthesisSkillMgr(roleHashCode);
    if (skills && skills->GetDefaultSelPro()) skills->GetDefaultSelPro()->SkillTrigger();
    SetSkillItemsFree();
}

void UISkillSel::SetSkillItemsFree() {
    for (const auto& item : items) {
        if (!item) continue;
        // Freed boxes leave the strip, so that the next Open starts with an empty parent.
        item->GetTransform()->SetParent(GetTransform(), Keep::Local);
        item->SetActive(false);
        RectNode::Of(*item)->SetAnchoredPosition({0, 0});
    }
}

void UISkillSel::SetTitleName(const std::string& text) {
    if (titleLabel) titleLabel->SetText(text);
}
