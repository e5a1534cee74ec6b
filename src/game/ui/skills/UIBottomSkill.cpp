/*
 * Keeps the skill button in step with the main player's prosthesis skills. Messages about fitted
 * or changed skills redraw the box, a cast starts its timing, readiness stops it, and clearing the
 * game's assets hides it. SkillItemsUpdate reads its state afresh from the skill manager, so it
 * can be called whenever something may have changed. A tap is passed on as MAGIC input, so the
 * button itself decides nothing about casting.
 */
#include "game/ui/skills/UIBottomSkill.h"

#include "engine/render/Atlas.h"
#include "engine/ui/Image.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/core/input/PlayerInputAdapter.h"
#include "game/prosthesisSkill/GProsthesisSkillMgr.h"
#include "game/roles/RoleInfoMgr.h"
#include "game/ui/skills/UISkillSelItem.h"

REGISTER_COMPONENT(UIBottomSkill);

namespace {

Ref<GProsthesisSkillMgr> PlayersSkills() {
    // Asked for at each use and not stored, and the caller has to expect null.
    return RoleInfoMgr::GetProsthesisSkillMgr(RoleInfoMgr::GetMainPlayerID());
}

}  // namespace

void UIBottomSkill::Describe(Fields<UIBottomSkill>& fields) {
    fields.Inherit<UIBase>()
        .Add("middleBox", &UIBottomSkill::middleBox)
        .Add("buttonEventClick", &UIBottomSkill::buttonEventClick)
        .Add("boxCopy", &UIBottomSkill::boxCopy)
        .Add("leftSkillsTrans", &UIBottomSkill::leftSkillsTrans)
        .Add("rightSkillsTrans", &UIBottomSkill::rightSkillsTrans)
        .Add("leftArror", &UIBottomSkill::leftArror)
        .Add("rightArror", &UIBottomSkill::rightArror);
}

void UIBottomSkill::OnFirstFrame() {
    GTransformExtensions::RegisterMsg(this, Msg::ProSkillFitUpToBody, &UIBottomSkill::SkillItemsUpdate);
    GTransformExtensions::RegisterMsg(this, Msg::PlayerSkillUpdate, &UIBottomSkill::SkillItemsUpdate);
    GTransformExtensions::RegisterMsg(this, Msg::PlayerSkillTrigger, &UIBottomSkill::OnTrigger);
    GTransformExtensions::RegisterMsg(this, Msg::PlayerSkillIsReady, &UIBottomSkill::OnReady);
    GTransformExtensions::RegisterMsg(this, Msg::ClearGameAsset, &UIBottomSkill::OnClear);

    // The button lies on the aiming half of the screen, so the aim rests while it is held, as at the other buttons.
    buttonEventClick->pointerDown = [this](const PointerEvent& event) {
        // Down and Up are called by hand because these handlers take their place. The two must
        // stay paired: the right touch is given back only when the button is released.
        PlayerInputAdapter::SetRightTouchEnable(false);
        Down(event);
    };
    buttonEventClick->pointerUp = [this](const PointerEvent& event) {
        PlayerInputAdapter::SetRightTouchEnable(true);
        Up(event);
    };
    buttonEventClick->pointerClick = [] { PlayerInputAdapter::Execute(PlayerInputAdapter::PlayerInputType::MAGIC); };
    // Catches up with skills fitted before the messages above were registered.
    SkillItemsUpdate();
}

void UIBottomSkill::SceneEnter(UserViewSite viewSite) {
    // The title screen announces LOBBY, so the button is closed there and opened at any other
    // site.
    if (viewSite == UserViewSite::LOBBY) return Close();
    Open();
    SkillItemsUpdate();
}

void UIBottomSkill::SkillItemsUpdate() {
    const auto skills = PlayersSkills();
    // Without a skill manager or a castable skill the box is hidden, and its icon and times stay
    // untouched.
    if (!skills || !skills->CanMagic()) return middleBox->SetActive(false);
    middleBox->SetTimeData(skills->CoolingSec(), skills->CoolingSecLimit());
    for (const auto& skill : skills->GetAllProthesisSkills()) {
        if (!skill->CanMagic()) continue;
        // A skill without an icon of its own keeps the box's.
        const Atlas* atlas = Atlas::Load("atlas/uiSkill");
        // Sprites in the atlas are found by skill id, so a new skill's icon has to be named after
        // it.
        const Sprite* icon = atlas ? atlas->Find(skill->ID) : nullptr;
        if (icon && middleBox->Icon()) middleBox->Icon()->SetSprite(icon);
        break;
    }
    middleBox->SetActive(true);
}

void UIBottomSkill::OnTrigger() {
    // The refresh after the start gives the box the manager's current charge and limit.
    middleBox->BeginTiming();
    SkillItemsUpdate();
}

void UIBottomSkill::OnReady() {
    middleBox->StopTimeing();
}

void UIBottomSkill::OnClear() {
    // Hidden directly, since SkillItemsUpdate would show the box again if the manager still
    // reported a castable skill.
    middleBox->SetActive(false);
    middleBox->StopTimeing();
}
