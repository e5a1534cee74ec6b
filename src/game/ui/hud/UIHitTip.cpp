/*
 * Opens or closes with the place the player enters, and sends the arrows it holds back to the pool
 * on reset.
 */
#include "game/ui/hud/UIHitTip.h"

#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/ui/hud/UIEnemyTipArrow.h"

REGISTER_COMPONENT(UIHitTip);

void UIHitTip::OnCreate() {
    UIBase::OnCreate();
    MessageCenter::RegisterOneResquest(Msg::ClearGameAsset, {this, &UIHitTip::RecycleArrows});
}

void UIHitTip::SceneEnter(UserViewSite viewSite) {
    if (viewSite == UserViewSite::TEACH || viewSite == UserViewSite::WARGAME) {
        Open();
    } else {
        Close();
    }
}

void UIHitTip::RecycleArrows() {
    // Inactive arrows are included because one whose enemy has disappeared is switched off but
    // still holds its target.
    for (const auto arrow : GetComponentsInChildren<UIEnemyTipArrow>(Inactive::Include)) arrow->Recycle();
}
