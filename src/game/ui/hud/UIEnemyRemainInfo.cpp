/*
 * Keeps a label in step with the enemy count that GGameState holds, redrawing it on enabling, on a
 * count update and on an enemy's death. It keeps no count of its own, so repeated redraws do no
 * harm.
 */
#include "game/ui/hud/UIEnemyRemainInfo.h"

#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/roles/RoleProperty.h"
#include "game/roles/animation/GFrameAnimaController.h"

REGISTER_COMPONENT(UIEnemyRemainInfo);

void UIEnemyRemainInfo::Describe(Fields<UIEnemyRemainInfo>& fields) {
    fields.Add("mainPanel", &UIEnemyRemainInfo::mainPanel)
        .Add("headIcon", &UIEnemyRemainInfo::headIcon)
        .Add("headImg", &UIEnemyRemainInfo::headImg)
        .Add("headSprite", &UIEnemyRemainInfo::headSprite)
        .Add("numLabel", &UIEnemyRemainInfo::numLabel)
        .Add("numTran", &UIEnemyRemainInfo::numTran);
}

void UIEnemyRemainInfo::OnCreate() {
    MessageCenter::RegisterResquest(Msg::RoleDie, {this, &UIEnemyRemainInfo::OnRoleDie});
    MessageCenter::RegisterResquest(Msg::CurrentRoomEnemySumUpdate, {this, &UIEnemyRemainInfo::Redraw});
    MessageCenter::RegisterResquest(Msg::BossRoomStart, {this, &UIEnemyRemainInfo::Hide});
    MessageCenter::RegisterOneResquest(Msg::ClearGameAsset, {this, &UIEnemyRemainInfo::Hide});
}

void UIEnemyRemainInfo::OnRoleDie(const Payload& msg) {
    const auto role = Msg::RoleDie.Get<0>(msg);
    if (!role || role->Tag() != ConstDefine::EnemyTag) return;
    // An error here must not keep the death from the listeners that come after.
    try {
        // The burst plays only while the head is visible. Its callback puts the resting sprite
        // back once the animation has run.
        if (headIcon->ActiveInHierarchy())
            headIcon->PlayFrameAnimaByTypeOnce("Disappear", [this] { headImg->SetSprite(headSprite); });
        Redraw();
    } catch (const std::exception& error) {
        Faults::Caught(Path(), error);
    }
}

void UIEnemyRemainInfo::Redraw() {
    const int sum = GGameState::CurrentRoomEnemySum();
    // A count of 0 does not hide the panel here; a positive one brings it back after Hide.
    if (sum > 0) GObjectExtensions::SetSelfActive(mainPanel, true);
    numLabel->SetText(std::to_string(std::max(0, sum)));
    // The width is measured after the text is set, because it depends on the digits shown.
    numTran->SetWidth(numLabel->PreferredWidth());
}

void UIEnemyRemainInfo::Hide() {
    mainPanel->SetActive(false);
}
